#pragma once
// The printers of the print system: every CUPS queue, then the built-in PDF printer, whose jobs
// become PDF files in the prints folder. A printer's font list is the scalable families that
// fontconfig offers plus, for a queue with a PPD file, the fonts resident in that printer.

#include <QString>
#include <QStringList>
#include <optional>

#include "system/font_services.h"
#include "system/printer_services.h"

namespace glyphora {

class CupsPrinterServices : public PrinterServices {
public:
    // Reads the queues of the CUPS server (the one CUPS_SERVER names, else the system's) once;
    // a server that does not answer offers no queue.
    explicit CupsPrinterServices(const FontServices& fonts);

    // The name of the built-in PDF printer, the last entry of printers().
    static QString pdfPrinterName();

    QStringList printers() const override;
    int printerIndex() const override;
    // Throws GlyphoraError for an index outside printers().
    void setPrinterIndex(int index) override;
    QStringList fonts() override;

private:
    QStringList readFonts() const;

    const FontServices& fontServices_;
    QStringList queues_;
    int index_ = 0;
    std::optional<QStringList> fonts_;
};

}  // namespace glyphora
