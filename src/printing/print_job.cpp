/*
 * Wraps a run's drawing in its opening and closing steps. ShowPrintProgress comes first, because
 * it clears the Cancel flag that RunPrintJob later reports to EndRun.
 */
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

QString printRunTitle(const QStringList& printouts, int fontCount) {
    return QStringLiteral("Glyphora: ") + printouts.join(QStringLiteral(", ")) +
           QStringLiteral(" \u2014 ") + QString::number(fontCount) +
           (fontCount == 1 ? QStringLiteral(" font") : QStringLiteral(" fonts"));
}

void RunPrintJob(PrintRun& run, const QString& title, const std::function<void()>& draw) {
    // Tells a failed BeginDoc, which leaves nothing of this run to abort, from a failure after it.
    bool begun = false;
    run.printer.BeginRun(title);
    try {
        run.printer.BeginDoc();
        begun = true;
        // Read before draw, because the page layout scales by these values.
        run.state.page.PrinterDpiX = run.printer.DpiX();
        run.state.page.PrinterDpiY = run.printer.DpiY();
        draw();
        // The drawing may already have ended its last document.
        if (run.printer.Printing()) {
            run.printer.EndDoc();
        }
        run.printer.EndRun(!run.state.PrintCancelRequested, run.pump,
                           run.state.PrintCancelRequested);
    } catch (...) {
        if (begun) {
            run.printer.Abort();
        }
        run.printer.EndRun(false, run.pump, run.state.PrintCancelRequested);
        run.progress.hideProgress();
        throw;
    }
    run.progress.hideProgress();
}

}  // namespace glyphora
