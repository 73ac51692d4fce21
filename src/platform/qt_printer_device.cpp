#include "platform/qt_printer_device.h"

#include <cups/cups.h>

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryFile>
#include <atomic>
#include <utility>

#include "platform/cups_printer_services.h"
#include "system/glyphora_error.h"
#include "system/pumped_work.h"

namespace glyphora {
namespace {

// The built-in printer's page: Letter with a quarter inch all round that it does not print,
// which leaves the 7.5 × 10.5 inches the printouts use, and more.
QPageLayout pdfPageLayout() {
    // Letter less these margins is 8 × 10.5 inches, so 2400 × 3150 pixels at kPdfResolution.
    return QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                       QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
}

QString quotedPrinter(const QString& name) {
    return QLatin1Char('"') + name + QLatin1Char('"');
}

}  // namespace

// namer_ has to read the folder from target_, since the parameter has been moved from; this works
// because target_ is declared, and so initialized, first.
QtPrinterDevice::QtPrinterDevice(const FontServices& fonts, PrinterTarget target)
    : target_(std::move(target)), namer_(target_.printsFolder), canvas_(fonts) {}

QtPrinterDevice::~QtPrinterDevice() {
    Abort();
    discardRun();
}

void QtPrinterDevice::BeginRun(const QString& title) {
    discardRun();
    if (target_.isPdf && target_.oneFile) {
        run_ = RunFile{true, title, QDateTime::currentDateTime(), {}, {}, 0, false};
        outputFile_.clear();
    }
}

void QtPrinterDevice::MarkOutline(int level, const QString& text) {
    if (run_.active) {
        run_.outline.append({level, text, run_.pagesEnded});
    }
}

QtPrinterDevice::RunFile QtPrinterDevice::takeRun(bool& written) {
    written = true;
    if (Printing()) {
        Abort();
    }
    RunFile run = std::exchange(run_, RunFile{});
    if (pdfWriter_) {
        written = painter_.end();
        pdfWriter_.reset();
    }
    return run;
}

void QtPrinterDevice::discardRun() {
    if (!run_.active) {
        return;
    }
    bool written = true;
    const RunFile run = takeRun(written);
    if (!run.hidden.path.isEmpty()) {
        QFile::remove(run.hidden.path);
    }
}

void QtPrinterDevice::EndRun(bool keep, MessagePump& pump, const bool& cancelled) {
    if (!run_.active) {
        return;
    }
    bool written = true;
    const RunFile run = takeRun(written);
    if (run.hidden.path.isEmpty()) {
        return;
    }
    if (!keep || run.discarded || run.pagesEnded == 0 || !written) {
        QFile::remove(run.hidden.path);
        if (keep && !written) {
            throw GlyphoraError(QStringLiteral("Unable to write to ") + run.hidden.path);
        }
        return;
    }
    HiddenPrintFile outlined;
    try {
        outlined = namer_.reserveHidden(run.began);
        // The outline takes about 30 ms a megabyte: the window keeps answering meanwhile, and a
        // Cancel clicked in the printing dialog stops it.
        std::atomic<bool> abort = false;
        PumpedWorker worker;
        worker.run(
            pump,
            [&run, &outlined, &abort] {
                writePdfWithOutline(run.hidden.path, outlined.path, run.outline, &abort);
            },
            [&cancelled, &abort] {
                if (cancelled) {
                    abort = true;
                }
            });
        QFile::remove(run.hidden.path);
        if (cancelled) {
            QFile::remove(outlined.path);
            return;
        }
        outputFile_ = namer_.publish(outlined.path, run.began);
    } catch (...) {
        QFile::remove(run.hidden.path);
        if (!outlined.path.isEmpty()) {
            QFile::remove(outlined.path);
        }
        if (cancelled) {
            return;  // the user ended the run: nothing of it stays, and no error is shown
        }
        throw;
    }
}

QPaintDevice& QtPrinterDevice::startRunPage() {
    if (pdfWriter_) {
        if (!pdfWriter_->newPage()) {
            throw GlyphoraError(QStringLiteral("Unable to write to ") + run_.hidden.path);
        }
        return *pdfWriter_;
    }
    run_.hidden = namer_.reserveHidden(run_.began);
    pdfWriter_ = makePdfWriter(run_.hidden.path);
    pdfWriter_->setTitle(run_.title);
    if (!painter_.begin(pdfWriter_.get())) {
        pdfWriter_.reset();
        throw GlyphoraError(QStringLiteral("Unable to write to ") + run_.hidden.path);
    }
    return *pdfWriter_;
}

// A writer of its own for every job. QPrinter is not used here: even set to PDF output it asks
// the print system for its default printer when it is made, which stalls while CUPS does not
// answer; QPdfWriter never talks to the print system.
std::unique_ptr<QPdfWriter> QtPrinterDevice::makePdfWriter(const QString& file) {
    auto writer = std::make_unique<QPdfWriter>(file);
    writer->setResolution(kPdfResolution);
    writer->setPageLayout(pdfPageLayout());
    writer->setCreator(QStringLiteral("Glyphora"));
    writer->setTitle(QString());
    return writer;
}

QPrinter& QtPrinterDevice::queuePrinter() {
    if (target_.queueName.isEmpty()) {
        throw GlyphoraError(QStringLiteral("No printer is installed."));
    }
    if (!printer_) {
        // Qt's printer asks CUPS about the queue on the window's thread and would wait minutes
        // on a server that does not answer.
        if (!cupsAnswers()) {
            throw GlyphoraError(CupsPrinterServices::notAnsweringMessage());
        }
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setPrinterName(target_.queueName);
        if (printer->outputFormat() != QPrinter::NativeFormat ||
            printer->printerName() != target_.queueName) {
            throw GlyphoraError(QStringLiteral("The printer ") + quotedPrinter(target_.queueName) +
                                QStringLiteral(" is not available."));
        }
        applyQueuePage(*printer);
        printer_ = std::move(printer);
    }
    return *printer_;
}

void QtPrinterDevice::applyQueuePage(QPrinter& printer) const {
    if (!target_.settings) {
        return;
    }
    const QueueSettings& chosen = *target_.settings;
    const QPageSize size(chosen.pageSizePoints, QPageSize::Point, chosen.pageSizeName);
    printer.setPageLayout(QPageLayout(size,
                                      chosen.landscape ? QPageLayout::Landscape
                                                       : QPageLayout::Portrait,
                                      chosen.marginsPoints, QPageLayout::Point));
}

QList<QPair<QByteArray, QByteArray>> QtPrinterDevice::queueJobOptions() const {
    QList<QPair<QByteArray, QByteArray>> options;
    if (!target_.settings) {
        return options;
    }
    const QueueSettings& chosen = *target_.settings;
    // The page is laid out on the chosen paper, turned as chosen; the queue is told the paper.
    const QString media = printer_ ? printer_->pageLayout().pageSize().key() : chosen.pageSizeKey;
    if (!media.isEmpty()) {
        options.append({"media", media.toUtf8()});
    }
    if (chosen.copies > 1) {
        options.append({"copies", QByteArray::number(chosen.copies)});
    }
    for (qsizetype i = 0; i + 1 < chosen.jobOptions.size(); i += 2) {
        options.append({chosen.jobOptions.at(i).toUtf8(), chosen.jobOptions.at(i + 1).toUtf8()});
    }
    return options;
}

// A file for Qt's engine of the queue to write the job into. Its name must not end in .pdf,
// which would switch the printer to Qt's PDF output.
QString QtPrinterDevice::makeSpoolFile() const {
    QTemporaryFile file(QDir::temp().filePath(QStringLiteral("glyphora-job-XXXXXX.spool")));
    // The file has to outlive this local object, so the code that ends the job deletes it.
    file.setAutoRemove(false);
    if (!file.open()) {
        throw GlyphoraError(QStringLiteral("Unable to write to ") + QDir::tempPath());
    }
    return file.fileName();
}

PrinterDevice::Resolution QtPrinterDevice::startJob() {
    if (run_.active) {
        QPaintDevice& device = startRunPage();
        // Every page begins in the painter's first state, as a file of its own would.
        painter_.save();
        painter_.setClipRect(QRect(0, 0, device.width(), device.height()));
        const Resolution resolution{device.logicalDpiX(), device.logicalDpiY()};
        canvas_.attach(&painter_, resolution.y);
        return resolution;
    }
    QPaintDevice* device = nullptr;
    QString file;
    if (target_.isPdf) {
        file = namer_.reserveNext(QDateTime::currentDateTime());
        outputFile_ = file;
        pdfWriter_ = makePdfWriter(file);
        device = pdfWriter_.get();
    } else {
        QPrinter& printer = queuePrinter();
        file = makeSpoolFile();
        spoolFile_ = file;
        printer.setDocName(QString());
        printer.setOutputFileName(file);
        device = &printer;
    }
    if (!painter_.begin(device)) {
        pdfWriter_.reset();
        QFile::remove(file);
        spoolFile_.clear();
        if (target_.isPdf) {
            throw GlyphoraError(QStringLiteral("Unable to write to ") + file);
        }
        throw GlyphoraError(QStringLiteral("The printer ") + quotedPrinter(target_.queueName) +
                            QStringLiteral(" cannot start a print job."));
    }
    // Nothing reaches past the printable area, where a printer would clip it, and where the
    // PDF printer would otherwise put ink on to the paper's edge.
    painter_.setClipRect(QRect(0, 0, device->width(), device->height()));
    const Resolution resolution{device->logicalDpiX(), device->logicalDpiY()};
    canvas_.attach(&painter_, resolution.y);
    return resolution;
}

bool QtPrinterDevice::closePage() {
    canvas_.detach();
    if (run_.active) {
        painter_.restore();
        return true;
    }
    const bool ended = painter_.end();
    if (target_.isPdf) {
        pdfWriter_.reset();
        return ended;
    }
    return ended && printer_->printerState() != QPrinter::Error;
}

void QtPrinterDevice::finishJob() {
    const bool written = closePage();
    if (run_.active) {
        ++run_.pagesEnded;
        return;
    }
    if (!written) {
        const QString file = std::exchange(target_.isPdf ? outputFile_ : spoolFile_, QString());
        QFile::remove(file);
        throw GlyphoraError(QStringLiteral("Unable to write to ") + file);
    }
    if (!target_.isPdf) {
        submitSpoolFile();
    }
}

void QtPrinterDevice::submitSpoolFile() {
    const QString spool = std::exchange(spoolFile_, QString());
    const QByteArray queue = target_.queueName.toLocal8Bit();
    cups_option_t* options = nullptr;
    int optionCount = 0;
    for (const auto& [name, value] : queueJobOptions()) {
        optionCount = cupsAddOption(name.constData(), value.constData(), optionCount, &options);
    }
    const int job = cupsPrintFile(queue.constData(), QFile::encodeName(spool).constData(), "",
                                  optionCount, options);
    cupsFreeOptions(optionCount, options);
    QFile::remove(spool);
    if (job == 0) {
        throw GlyphoraError(QStringLiteral("The printer ") + quotedPrinter(target_.queueName) +
                            QStringLiteral(" did not accept the print job: ") +
                            QString::fromUtf8(cupsLastErrorString()));
    }
}

void QtPrinterDevice::discardJob() {
    closePage();
    if (run_.active) {
        run_.discarded = true;
        return;
    }
    const QString file = std::exchange(target_.isPdf ? outputFile_ : spoolFile_, QString());
    QFile::remove(file);
}

}  // namespace glyphora
