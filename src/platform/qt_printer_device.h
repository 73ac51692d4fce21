#pragma once
// The printer object on Qt: the built-in PDF printer, which writes every print job as one PDF
// file into the prints folder, or a CUPS queue, which gets every job as one print job.
//
// The PDF printer never asks the print system anything, so it prints also while CUPS does not
// answer. A queue's page is laid out by Qt's own engine for that queue (its page size, printable area
// and resolution) into a spool file, which is handed to CUPS when the document ends, so that a
// refused job is reported and an aborted one never reaches the queue.

#include <QByteArray>
#include <QList>
#include <QPainter>
#include <QPair>
#include <QString>
#include <memory>
#include <optional>
#include <utility>

#include "platform/print_file_namer.h"
#include "platform/qt_printer_canvas.h"
#include "system/printer_device.h"
#include "system/printer_services.h"

class QPdfWriter;
class QPrinter;

namespace glyphora {

class FontServices;

// Which printer a device prints on.
struct PrinterTarget {
    // The built-in PDF printer writing into `printsFolder`.
    static PrinterTarget pdf(const QString& printsFolder) {
        return {true, QString(), printsFolder, std::nullopt};
    }
    // The CUPS queue of that name, printing with the settings chosen for it, else with its
    // defaults.
    static PrinterTarget queue(const QString& name, std::optional<QueueSettings> settings = {}) {
        return {false, name, QString(), std::move(settings)};
    }

    bool isPdf = true;
    QString queueName;
    QString printsFolder;
    std::optional<QueueSettings> settings;

    bool operator==(const PrinterTarget&) const = default;
};

class QtPrinterDevice : public PrinterDevice {
  public:
    // The PDF printer's resolution along both axes.
    static constexpr int kPdfResolution = 300;

    QtPrinterDevice(const FontServices& fonts, PrinterTarget target);
    ~QtPrinterDevice() override;

    QtPrinterCanvas& Canvas() override { return canvas_; }
    const PrinterTarget& target() const { return target_; }
    // The PDF file of the job in progress or of the last one that printed (the PDF printer
    // only); empty after an abort.
    const QString& outputFile() const { return outputFile_; }

  protected:
    Resolution startJob() override;
    void finishJob() override;
    void discardJob() override;

  private:
    static std::unique_ptr<QPdfWriter> makePdfWriter(const QString& file);
    QPrinter& queuePrinter();
    QString makeSpoolFile() const;
    // Ends the page; false when the printer engine failed it.
    bool closePage();
    void submitSpoolFile();
    // Sets the queue's printer to the page chosen for it.
    void applyQueuePage(QPrinter& printer) const;
    // The CUPS options of every job on the queue: the chosen copies, page and queue options.
    QList<QPair<QByteArray, QByteArray>> queueJobOptions() const;

    PrinterTarget target_;
    PrintFileNamer namer_;
    std::unique_ptr<QPrinter> printer_;       // a queue's, made at its first job
    std::unique_ptr<QPdfWriter> pdfWriter_;   // the PDF printer's job in progress
    QPainter painter_;
    QtPrinterCanvas canvas_;
    QString outputFile_;
    QString spoolFile_;
};

}  // namespace glyphora
