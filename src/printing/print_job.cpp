#include "printing/print_job.h"

#include "system/printer_device.h"

namespace glyphora {

void ShowPrintProgress(PrintRun& run, int selectedCount) {
    run.progress.setSelectedCaption(QStringLiteral("Fonts Selected: ") +
                                    QString::number(selectedCount));
    if (!run.progress.progressShown()) {
        run.progress.showProgress();
    }
    run.state.PrintCancelRequested = false;
}

void RunPrintJob(PrintRun& run, const std::function<void()>& draw) {
    bool begun = false;
    try {
        run.printer.BeginDoc();
        begun = true;
        run.state.page.PrinterDpiX = run.printer.DpiX();
        run.state.page.PrinterDpiY = run.printer.DpiY();
        draw();
        if (run.printer.Printing()) {
            run.printer.EndDoc();
        }
    } catch (...) {
        if (begun) {
            run.printer.Abort();
        }
        run.progress.hideProgress();
        throw;
    }
    run.progress.hideProgress();
}

}  // namespace glyphora
