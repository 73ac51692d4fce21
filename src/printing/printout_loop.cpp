#include "printing/printout_loop.h"

#include "platform/user_interaction.h"
#include "printing/printer_device.h"

namespace glyphora {

QString printedCounterText(QStringView counter, int count) {
    return counter.toString() + QStringLiteral(": ") + QString::number(count);
}

LoopEnd PrintoutFontLoop(PrintRun& run, QStringView counter, FontDocuments documents,
                         const std::function<void(const QString& entryText)>& drawFont) {
    const bool documentPerFont = documents == FontDocuments::OnePerFont;
    const int fontCount = run.state.FontCount;
    int count = 0;
    for (int index = 0; index < fontCount; ++index) {
        run.pump.pump();
        if (run.fontList.entrySelected(index)) {
            if (documentPerFont && !run.printer.Printing()) {
                run.printer.BeginDoc();
            }
            ++count;
            run.progress.setPrintedCaption(printedCounterText(counter, count));
            drawFont(run.fontList.entryText(index));
            if (documentPerFont) {
                run.printer.EndDoc();
            }
        }
        if (count == run.state.SelectedCount) {
            break;
        }
        if (run.state.PrintCancelRequested) {
            run.printer.Abort();
            return LoopEnd::Cancelled;
        }
    }
    return LoopEnd::Finished;
}

void PrintFontPages(PrintRun& run, QStringView counter, const FontPagePrintout& printout) {
    run.progress.setPrintedCaption(printedCounterText(counter, 0));
    const FontPageDrawer drawPage = printout();
    PrintoutFontLoop(run, counter, FontDocuments::OnePerFont,
                     [&](const QString& fontName) { drawPage(run.printer.Canvas(), fontName); });
}

}  // namespace glyphora
