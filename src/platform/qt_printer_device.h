#pragma once
// The printer object on Qt: the built-in PDF printer, which writes every print job as one PDF
// file into the prints folder (or, with "one file", every run as one file, each job a page of
// it, with the run's title and an outline), or a CUPS queue, which gets every job as one print
// job.
//
// The PDF printer never asks the print system anything, so it prints also while CUPS does not
// answer. A queue's page is laid out by Qt's own engine for that queue (its page size, printable area
// and resolution) into a spool file, which is handed to CUPS when the document ends, so that a
// refused job is reported and an aborted one never reaches the queue.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QPainter>
#include <QPair>
#include <QString>
#include <memory>
#include <optional>
#include <utility>

#include "platform/pdf_outline.h"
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
    // The built-in PDF printer writing into `printsFolder`: a file per job, or with `oneFile`
    // a file per run.
    static PrinterTarget pdf(const QString& printsFolder, bool oneFile = false) {
        return {true, QString(), printsFolder, std::nullopt, oneFile};
    }
    // The CUPS queue of that name, printing with the settings chosen for it, else with its
    // defaults.
    static PrinterTarget queue(const QString& name, std::optional<QueueSettings> settings = {}) {
        return {false, name, QString(), std::move(settings), false};
    }

    bool isPdf = true;
    QString queueName;
    QString printsFolder;
    std::optional<QueueSettings> settings;
    bool oneFile = false;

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
    // only); empty after an abort. In a run into one file, the run's file once it has ended,
    // empty until then and after a run that kept nothing.
    const QString& outputFile() const { return outputFile_; }

    // With a PDF target in one file: the run's file is begun at its first page, in the prints
    // folder under a hidden name, and ended by EndRun, which adds the outline on a thread of its
    // own while window messages run, and gives it its name; a run that is not kept, that was
    // cancelled while its outline was written, or that ended or discarded no page, leaves no
    // file.
    void BeginRun(const QString& title) override;
    void MarkOutline(int level, const QString& text) override;
    void EndRun(bool keep, MessagePump& pump, const bool& cancelled) override;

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
    // The next page of the run's file, which is begun with the first.
    QPaintDevice& startRunPage();
    // Ends the run in progress, if any, and its file, which stays under its hidden name;
    // `written` is false when the writer failed it.
    struct RunFile;
    RunFile takeRun(bool& written);
    // Ends the run in progress, if any, keeping nothing of it.
    void discardRun();

    // A run into one file while it lasts.
    struct RunFile {
        bool active = false;
        QString title;
        QDateTime began;
        HiddenPrintFile hidden;
        QList<PdfOutlineEntry> outline;
        int pagesEnded = 0;
        bool discarded = false;  // a page of it was discarded: it cannot be kept
    };
    RunFile run_;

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
