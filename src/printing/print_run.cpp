/*
 * Turns the ticked print options into one run. cmdPrintClick checks that something is chosen,
 * prepares the dialog and the style suffix, and hands runPrintouts to RunPrintJob. Inside the run,
 * due is asked before each printout, so a Cancel during one skips those after it.
 */
#include "printing/print_run.h"

#include "printing/compare_fonts.h"
#include "printing/print_job.h"
#include "printing/sample_text_printout.h"
#include "system/printer_device.h"

namespace glyphora {
namespace {

// The table of these supplies the names for the run's title only. runPrintouts spells out its own
// sequence, so a new printout or a changed order must be entered in both places.
struct PrintoutName {
    PrintOption option;
    const char16_t* name;
};

// The printouts in the order they run.
constexpr PrintoutName kPrintouts[] = {
    {PrintOption::Sample, kSampleTextName},       {PrintOption::Compare, kCompareFontsName},
    {PrintOption::CharChart, kCharacterChartName}, {PrintOption::FullPage, kFullPageName},
    {PrintOption::Para, kTextParagraphsName},
};

// The names of the chosen printouts, in their order.
QStringList chosenPrintouts(const PrintOptionControls& options) {
    QStringList names;
    for (const PrintoutName& printout : kPrintouts) {
        if (options.isChecked(printout.option)) {
            names << QString::fromUtf16(printout.name);
        }
    }
    return names;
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
        // Stored for each entry, cleared ones too, so no tick from an earlier run remains. The
        // loop therefore does not stop at the first checked box.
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
    if (due(run, options, PrintOption::Compare)) {
        // PrintCompareSheet needs an open document. The one RunPrintJob began is still open if
        // nothing ran before; otherwise the printout before may have ended it.
        if (!run.printer.Printing()) {
            run.printer.BeginDoc();
        }
        PrintCompareFonts(run, options);
    }
    if (due(run, options, PrintOption::CharChart)) {
        PrintFontPages(run, kCharacterChartName, kCharacterChartsPrinted,
                       printouts.characterChart);
    }
    if (due(run, options, PrintOption::FullPage)) {
        PrintFontPages(run, kFullPageName, kFullPagesPrinted, printouts.fullPage);
    }
    if (due(run, options, PrintOption::Para)) {
        // Copies the flags first, so they are up to date when the paragraph pages are drawn.
        if (takeParaSizes(run.state, options)) {
            PrintFontPages(run, kTextParagraphsName, kTextParagraphsPrinted,
                           printouts.textParagraphs);
        } else {
            run.progress.hideProgress();
            messages.error(QString::fromUtf16(kNoParaSizesMessage));
            run.printer.Abort();
        }
    }
}

}  // namespace

QString StyleSuffix(bool bold, bool italic) {
    // Tested first, because the single tests below would also match when both are set.
    if (bold && italic) {
        return QStringLiteral(" - Bold Italic");
    }
    if (bold) {
        return QStringLiteral(" - Bold");
    }
    if (italic) {
        return QStringLiteral(" - Italic");
    }
    // Regular style has no suffix. The others begin with exactly three characters, " - ", which
    // the sample page heading cuts off for its label.
    return QString();
}

void cmdPrintClick(PrintRun& run, const PrintOptionControls& options, MessageBoxes& messages,
                   const FontPagePrintouts& printouts) {
    const QStringList chosen = chosenPrintouts(options);
    // Leaves before the dialog is shown or the printer is touched.
    if (chosen.isEmpty()) {
        messages.error(QString::fromUtf16(kNoPrintOptionsMessage));
        return;
    }
    ShowPrintProgress(run, run.fontListBounds.selectedCount);
    // Set before the run starts, because the page headings read it from the shared page setup.
    run.state.page.StyleSuffix =
        StyleSuffix(options.isChecked(PrintOption::Bold), options.isChecked(PrintOption::Italic));

    RunPrintJob(run, printRunTitle(chosen, run.fontListBounds.selectedCount),
                [&] { runPrintouts(run, options, messages, printouts); });
}

}  // namespace glyphora
