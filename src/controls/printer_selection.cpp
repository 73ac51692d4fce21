#include "controls/printer_selection.h"

#include <QPageLayout>
#include <QPrintEngine>
#include <QPrinter>
#include <algorithm>

namespace glyphora {
namespace {

// The print engine property under which Qt's CUPS engine keeps the options that its print
// dialog sets (a list of name and value pairs); Qt names it PPK_CupsOptions.
constexpr auto kCupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// Options that each job gets from the settings themselves, or that only make sense for a job
// of many pages.
bool keptOut(const QString& name) {
    static const QStringList names{
        QStringLiteral("copies"),      QStringLiteral("Collate"),
        QStringLiteral("collate"),     QStringLiteral("media"),
        QStringLiteral("PageSize"),    QStringLiteral("PageRegion"),
        QStringLiteral("landscape"),   QStringLiteral("orientation-requested"),
        QStringLiteral("page-ranges"), QStringLiteral("page-set"),
        QStringLiteral("outputorder"), QStringLiteral("OutputOrder"),
        QStringLiteral("number-up"),   QStringLiteral("number-up-layout")};
    return names.contains(name);
}

}  // namespace

bool selectPrinter(QPrinter& printer, const PrinterServices& printers, int index) {
    if (printers.isPdfPrinter(index)) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        return printer.outputFormat() == QPrinter::PdfFormat;
    }
    const QString queue = printers.queueName(index);
    // An empty file name also leaves Qt's PDF output for the native format.
    printer.setOutputFileName(QString());
    printer.setPrinterName(queue);
    return !queue.isEmpty() && printer.outputFormat() == QPrinter::NativeFormat &&
           printer.printerName() == queue;
}

QueueSettings queueSettingsOf(const QPrinter& printer, const QString& queue) {
    QueueSettings settings;
    settings.queue = queue;
    const QPageLayout layout = printer.pageLayout();
    settings.pageSizeKey = layout.pageSize().key();
    settings.pageSizeName = layout.pageSize().name();
    settings.pageSizePoints = layout.pageSize().size(QPageSize::Point);
    settings.landscape = layout.orientation() == QPageLayout::Landscape;
    settings.marginsPoints = layout.margins(QPageLayout::Point);
    settings.copies = std::max(1, printer.copyCount());
    const QStringList options =
        printer.printEngine()->property(kCupsOptions).toStringList();
    for (qsizetype i = 0; i + 1 < options.size(); i += 2) {
        if (!keptOut(options.at(i))) {
            settings.jobOptions << options.at(i) << options.at(i + 1);
        }
    }
    return settings;
}

int printerIndexOf(const QPrinter& printer, const PrinterServices& printers) {
    const bool pdfOutput = printer.outputFormat() == QPrinter::PdfFormat;
    const QString name = printer.printerName();
    const QStringList entries = printers.printers();
    for (int i = 0; i < entries.size(); ++i) {
        if (printers.isPdfPrinter(i) ? (pdfOutput || name == entries.at(i))
                                     : (!pdfOutput && name == printers.queueName(i))) {
            return i;
        }
    }
    return -1;
}

}  // namespace glyphora
