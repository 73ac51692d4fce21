#include "platform/qt_printer_device.h"

#include <cups/cups.h>

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryFile>
#include <utility>

#include "system/glyphora_error.h"

namespace glyphora {
namespace {

// The built-in printer's page: Letter with a quarter inch all round that it does not print,
// which leaves the 7.5 × 10.5 inches the printouts use, and more.
QPageLayout pdfPageLayout() {
    return QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                       QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
}

QString quotedPrinter(const QString& name) {
    return QLatin1Char('"') + name + QLatin1Char('"');
}

}  // namespace

QtPrinterDevice::QtPrinterDevice(const FontServices& fonts, PrinterTarget target)
    : target_(std::move(target)), namer_(target_.printsFolder), canvas_(fonts) {}

QtPrinterDevice::~QtPrinterDevice() {
    Abort();
}

QPrinter& QtPrinterDevice::pdfPrinter() {
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setResolution(kPdfResolution);
        printer_->setPageLayout(pdfPageLayout());
        printer_->setCreator(QStringLiteral("Glyphora"));
    }
    return *printer_;
}

QPrinter& QtPrinterDevice::queuePrinter() {
    if (target_.queueName.isEmpty()) {
        throw GlyphoraError(QStringLiteral("No printer is installed."));
    }
    if (!printer_) {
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
    file.setAutoRemove(false);
    if (!file.open()) {
        throw GlyphoraError(QStringLiteral("Unable to write to ") + QDir::tempPath());
    }
    return file.fileName();
}

PrinterDevice::Resolution QtPrinterDevice::startJob() {
    QPrinter& printer = target_.isPdf ? pdfPrinter() : queuePrinter();
    QString file;
    if (target_.isPdf) {
        file = namer_.reserveNext(QDateTime::currentDateTime());
        outputFile_ = file;
    } else {
        file = makeSpoolFile();
        spoolFile_ = file;
    }
    printer.setDocName(QString());
    printer.setOutputFileName(file);
    if (!painter_.begin(&printer)) {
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
    painter_.setClipRect(QRect(0, 0, printer.width(), printer.height()));
    const Resolution resolution{printer.logicalDpiX(), printer.logicalDpiY()};
    canvas_.attach(&painter_, resolution.y);
    return resolution;
}

bool QtPrinterDevice::closePage() {
    canvas_.detach();
    return painter_.end() && printer_->printerState() != QPrinter::Error;
}

void QtPrinterDevice::finishJob() {
    const bool written = closePage();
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
    const QString file = std::exchange(target_.isPdf ? outputFile_ : spoolFile_, QString());
    QFile::remove(file);
}

}  // namespace glyphora
