#pragma once
// Printers for tests: a list of named printers, each with its own fonts, the last of them the
// built-in PDF printer. Like the real printers, the font list is read once and kept until the
// printer index is set; the counters tell how often that happened.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "system/printer_services.h"

namespace glyphora::test {

struct FakePrinter {
    QString name;
    QStringList fonts;
};

class FakePrinterServices : public PrinterServices {
public:
    // `printers` must not be empty; the current printer starts at `current`.
    explicit FakePrinterServices(std::vector<FakePrinter> printers, int current = 0);

    QStringList printers() const override;
    int printerIndex() const override { return current_; }
    // Throws GlyphoraError for an index outside printers(), as the real printers do.
    void setPrinterIndex(int index) override;
    QStringList fonts() override;

    // Changes what printer `index` offers from now on (fonts installed, say); the stored list
    // shows it only after the printer index is set again.
    void setPrinterFonts(int index, const QStringList& fonts);

    // How often fonts() read a printer afresh, and how often the printer index was set.
    int fontReads() const { return fontReads_; }
    int indexWrites() const { return indexWrites_; }

private:
    std::vector<FakePrinter> printers_;
    int current_;
    std::optional<QStringList> fonts_;
    int fontReads_ = 0;
    int indexWrites_ = 0;
};

}  // namespace glyphora::test
