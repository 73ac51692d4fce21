#include "printing/print_run.h"

#include "printing/print_job.h"
#include "printing/sample_text_printout.h"
#include "system/printer_device.h"

namespace glyphora {
namespace {

bool anyPrintoutChosen(const PrintOptionControls& options) {
    for (PrintOption printout :
         {PrintOption::Sample, PrintOption::CharChart, PrintOption::FullPage, PrintOption::Para}) {
        if (options.isChecked(printout)) {
            return true;
        }
    }
    return false;
}

// Whether `printout` is chosen and Cancel has not been pressed.
bool due(const PrintRun& run, const PrintOptionControls& options, PrintOption printout) {
    return options.isChecked(printout) && !run.state.PrintCancelRequested;
}

// Copies the size boxes into the checked flags; true when any is set.
bool takeParaSizes(PrintState& state, const PrintOptionControls& options) {
    bool any = false;
    for (int entry = 0; entry < kParaSizeCount; ++entry) {
        const bool checked = options.paraSizeChecked(entry);
        state.ParaPointSizes[static_cast<std::size_t>(entry)].Checked = checked;
        any = any || checked;
    }
    return any;
}

void runPrintouts(PrintRun& run, const PrintOptionControls& options, MessageBoxes& messages,
                  const FontPagePrintouts& printouts) {
    if (due(run, options, PrintOption::Sample)) {
        PrintSampleText(run, options);
    }
    if (due(run, options, PrintOption::CharChart)) {
        PrintFontPages(run, kCharacterChartsPrinted, printouts.characterChart);
    }
    if (due(run, options, PrintOption::FullPage)) {
        PrintFontPages(run, kFullPagesPrinted, printouts.fullPage);
    }
    if (due(run, options, PrintOption::Para)) {
        if (takeParaSizes(run.state, options)) {
            PrintFontPages(run, kTextParagraphsPrinted, printouts.textParagraphs);
        } else {
            run.progress.hideProgress();
            messages.error(QString::fromUtf16(kNoParaSizesMessage));
            run.printer.Abort();
        }
    }
}

}  // namespace

QString StyleSuffix(bool bold, bool italic) {
    if (bold && italic) {
        return QStringLiteral(" - Bold Italic");
    }
    if (bold) {
        return QStringLiteral(" - Bold");
    }
    if (italic) {
        return QStringLiteral(" - Italic");
    }
    return QString();
}

void cmdPrintClick(PrintRun& run, const PrintOptionControls& options, MessageBoxes& messages,
                   const FontPagePrintouts& printouts) {
    if (!anyPrintoutChosen(options)) {
        messages.error(QString::fromUtf16(kNoPrintOptionsMessage));
        return;
    }
    ShowPrintProgress(run, run.fontListBounds.selectedCount);
    run.state.page.StyleSuffix =
        StyleSuffix(options.isChecked(PrintOption::Bold), options.isChecked(PrintOption::Italic));

    RunPrintJob(run, [&] { runPrintouts(run, options, messages, printouts); });
}

}  // namespace glyphora
