/*
 * Walks a font list for the printouts, pumping events, counting and drawing the selected entries
 * and handling documents around them. PrintFontPages prepares a printout and passes its page
 * drawer to PrintoutFontLoop, which wraps it as the draw step of PrintoutEntryLoop. The Cancel
 * flag in the shared run state is set from outside while events are pumped.
 */
#include "printing/printout_loop.h"

#include "system/printer_device.h"
#include "system/user_interaction.h"

namespace glyphora {

QString printedCounterText(QStringView counter, int count) {
    return counter.toString() + QStringLiteral(": ") + QString::number(count);
}

LoopEnd PrintoutEntryLoop(PrintRun& run, QStringView counter, FontDocuments documents,
                          FontLoopBounds bounds, const FontLoopSteps& steps) {
    const bool documentPerFont = documents == FontDocuments::OnePerFont;
    int count = 0;
    for (int index = 0; index < bounds.entryCount; ++index) {
        run.pump.pump();
        if (run.fontList.entrySelected(index)) {
            // A document may already be open when the loop starts, and the first selected font
            // then uses it.
            if (documentPerFont && !run.printer.Printing()) {
                run.printer.BeginDoc();
            }
            if (steps.take) {
                steps.take(index);
            }
            run.printer.MarkOutline(1, run.fontList.entryText(index));
            ++count;
            run.progress.setPrintedCaption(printedCounterText(counter, count));
            steps.draw(index);
            if (documentPerFont) {
                run.printer.EndDoc();
            }
        }
        // This test comes before the Cancel test, so a Cancel during the last selected font still
        // gives Finished. With a selected count of 0 and nothing selected, the loop leaves after
        // one entry.
        if (count == bounds.selectedCount) {
            break;
        }
        if (run.state.PrintCancelRequested) {
            run.printer.Abort();
            return LoopEnd::Cancelled;
        }
    }
    return LoopEnd::Finished;
}

LoopEnd PrintoutFontLoop(PrintRun& run, QStringView counter, FontDocuments documents,
                         const std::function<void(const QString& entryText)>& drawFont) {
    // The empty take step is skipped by the loop.
    const FontLoopSteps steps{{}, [&](int index) { drawFont(run.fontList.entryText(index)); }};
    return PrintoutEntryLoop(run, counter, documents, run.fontListBounds, steps);
}

void PrintFontPages(PrintRun& run, QStringView name, QStringView counter,
                    const FontPagePrintout& printout) {
    run.progress.setPrintedCaption(printedCounterText(counter, 0));
    run.printer.MarkOutline(0, name.toString());
    // The drawer is made once, before the first font, and serves the whole printout.
    const FontPageDrawer drawPage = printout();
    PrintoutFontLoop(run, counter, FontDocuments::OnePerFont,
                     [&](const QString& fontName) { drawPage(run.printer.Canvas(), fontName); });
}

}  // namespace glyphora
