/*
 * Prints the sample text blocks into shared documents. The page heading gives the first block's
 * position, the font loop draws the blocks from there, and the last document is ended here unless
 * the run was cancelled.
 */
#include "printing/sample_text_printout.h"

#include "printing/page_parts.h"
#include "system/printer_device.h"

namespace glyphora {

void PrintSampleText(PrintRun& run, const PrintOptionControls& options) {
    PrintState& state = run.state;
    PrinterDevice& printer = run.printer;
    run.progress.setPrintedCaption(printedCounterText(kSamplesPrinted, 0));
    printer.MarkOutline(0, QString::fromUtf16(kSampleTextName));
    const float p = static_cast<float>(options.sampleSize());
    const int sampleSize = SampleSizeOnCanvas(state.page, printer.Canvas(), p);
    // Set before the loop, because each block reads the whole SampleLines array.
    state.SampleLines[2] = options.sampleText();

    SamplePosition pos =
        DrawSamplePageHeading(state.page, printer.Canvas(), options.sampleTitle(), p);
    const LoopEnd end = PrintoutFontLoop(
        run, kSamplesPrinted, FontDocuments::Shared, [&](const QString& entryText) {
            DrawSampleBlock(state.page, state.SampleLines, printer, options.sampleTitle(), pos,
                            entryText, entryText, chosenStyle(options), sampleSize, p);
        });
    // After a cancel the loop has already aborted the document, so only a finished loop leaves one
    // to end.
    if (end == LoopEnd::Finished && printer.Printing()) {
        printer.EndDoc();
    }
}

}  // namespace glyphora
