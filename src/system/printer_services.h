#pragma once
// The printers the program can print on, the current one and its font list.

#include <QMarginsF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

namespace glyphora {

// What Print Setup chose for a print queue, for that queue's printer object to print every job
// with: the page (its size, orientation and margins), the copies, and the queue's own options
// (its PPD choices and CUPS job options, as name and value pairs).
struct QueueSettings {
    QString queue;
    QString pageSizeKey;     // the print system's name of the page size ("A5")
    QString pageSizeName;    // the name shown to the user ("A5", "Custom")
    QSizeF pageSizePoints;   // upright, in points
    bool landscape = false;
    QMarginsF marginsPoints;
    int copies = 1;
    QStringList jobOptions;  // name, value, name, value, ...

    bool operator==(const QueueSettings&) const = default;
};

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

    // The settings Print Setup last confirmed for the print queue `queue`; none when it was not
    // the queue confirmed last (its jobs then print with the queue's defaults).
    std::optional<QueueSettings> queueSettings(const QString& queue) const {
        if (queueSettings_ && queueSettings_->queue == queue) {
            return queueSettings_;
        }
        return std::nullopt;
    }
    // Keeps `settings` for the jobs on their queue, in place of those kept before.
    void setQueueSettings(QueueSettings settings) { queueSettings_ = std::move(settings); }

    // Whether the built-in PDF printer writes a whole print run into one file (the default),
    // rather than a file for every page.
    bool printRunOneFile() const { return printRunOneFile_; }
    void setPrintRunOneFile(bool oneFile) { printRunOneFile_ = oneFile; }

private:
    std::optional<QueueSettings> queueSettings_;
    bool printRunOneFile_ = true;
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
