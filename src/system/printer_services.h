#pragma once
// The printers the program can print on, the current one and its font list.

#include <QString>
#include <QStringList>

namespace glyphora {

class PrinterServices {
public:
    virtual ~PrinterServices() = default;

    // Every print queue, then the built-in PDF printer.
    virtual QStringList printers() const = 0;

    // Index of the current printer in printers(): the system's default queue at start, or the
    // built-in PDF printer when there is no queue.
    virtual int printerIndex() const = 0;

    // Chooses the current printer. Setting it, even to the same index, forgets the stored font
    // list, so the next fonts() reads the printer afresh.
    virtual void setPrinterIndex(int index) = 0;

    // The face names the current printer can use, one per typeface; kept until the printer
    // index is set again.
    virtual QStringList fonts() = 0;

    // Whether entry `index` of printers() is the built-in PDF printer (the last entry).
    virtual bool isPdfPrinter(int index) const {
        return index >= 0 && index == printers().size() - 1;
    }

    // The print queue behind entry `index`, to hand to the print system; empty for the built-in
    // PDF printer and for an index outside printers().
    virtual QString queueName(int index) const {
        return isPdfPrinter(index) ? QString() : printers().value(index);
    }
};

// Makes `index` the current printer unless it already is, so that confirming the printer that
// was current keeps the stored font list.
inline void choosePrinter(PrinterServices& printers, int index) {
    if (index != printers.printerIndex()) {
        printers.setPrinterIndex(index);
    }
}

// The Print Setup dialog: lets the user choose the current printer and its settings.
class PrintSetupDialog {
public:
    virtual ~PrintSetupDialog() = default;
    // Returns whether the user confirmed; the caller looks at the printer index instead.
    virtual bool execute(PrinterServices& printers) = 0;
};

}  // namespace glyphora
