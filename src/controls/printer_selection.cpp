#include "controls/printer_selection.h"

#include <QPrinter>

namespace glyphora {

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
