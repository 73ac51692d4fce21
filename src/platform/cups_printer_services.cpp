#include "platform/cups_printer_services.h"

#include <cups/cups.h>
#include <cups/ppd.h>
#include <unistd.h>

#include <QFile>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/ppd_fonts.h"
#include "system/glyphora_error.h"

namespace glyphora {
namespace {

// Runs `question` on a thread of its own and waits at most `deadline` for its answer. A question
// left unanswered goes on on its thread until libcups gives up, and its answer is dropped.
template <typename T>
std::optional<T> askWithDeadline(std::function<T()> question, std::chrono::milliseconds deadline) {
    struct Answer {
        std::mutex mutex;
        std::condition_variable given;
        std::optional<T> value;
    };
    auto answer = std::make_shared<Answer>();
    std::thread([answer, question = std::move(question)] {
        T value = question();
        const std::lock_guard lock(answer->mutex);
        answer->value = std::move(value);
        answer->given.notify_all();
    }).detach();
    std::unique_lock lock(answer->mutex);
    answer->given.wait_for(lock, deadline, [&] { return answer->value.has_value(); });
    return std::move(answer->value);
}

struct CupsQueues {
    QStringList names;
    int defaultIndex = -1;
};

// Every queue of the server, once each (user-defined instances of a queue are left out), and
// which of them is the default.
CupsQueues readCupsQueues() {
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    CupsQueues queues;
    for (int i = 0; i < count; ++i) {
        if (dests[i].instance != nullptr) {
            continue;
        }
        if (dests[i].is_default) {
            queues.defaultIndex = static_cast<int>(queues.names.size());
        }
        queues.names << QString::fromUtf8(dests[i].name);
    }
    cupsFreeDests(count, dests);
    return queues;
}

// The fonts resident in a queue's printer, as its PPD file lists them; none for a queue
// without a PPD file or a server that does not answer.
QStringList readResidentFonts(const QString& queue) {
    // The PPD file is the only place where CUPS tells which fonts a printer holds; the
    // attributes that replace PPD files do not.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    const char* ppdPath = cupsGetPPD2(CUPS_HTTP_DEFAULT, queue.toUtf8().constData());
#pragma GCC diagnostic pop
    if (ppdPath == nullptr) {
        return {};
    }
    const QByteArray path(ppdPath);  // libcups reuses the buffer it returned
    const QStringList fonts = residentFontsFromPpdFile(QFile::decodeName(path));
    ::unlink(path.constData());
    return fonts;
}

// `first`, then every name of `more` that `first` lacks, compared without regard to case.
QStringList mergeTypefaces(const QStringList& first, const QStringList& more) {
    QStringList merged = first;
    for (const QString& name : more) {
        if (!merged.contains(name, Qt::CaseInsensitive)) {
            merged << name;
        }
    }
    return merged;
}

}  // namespace

CupsPrinterServices::CupsPrinterServices(const FontServices& fonts, MessageBoxes* messages,
                                         std::chrono::milliseconds deadline)
    : fontServices_(fonts), messages_(messages), deadline_(deadline) {
    const std::optional<CupsQueues> queues =
        askWithDeadline<CupsQueues>(readCupsQueues, deadline_);
    noteAnswer(queues.has_value());
    if (queues) {
        queues_ = queues->names;
        // Without a default queue the first queue is current; without any queue the PDF
        // printer.
        index_ = queues->defaultIndex >= 0 ? queues->defaultIndex : 0;
    }
}

QString CupsPrinterServices::notAnsweringMessage() {
    return QStringLiteral(
        "The printing system does not answer; only Print to File (PDF) can be used now.");
}

void CupsPrinterServices::noteAnswer(bool answered, bool always) {
    const bool stopped = answering_ && !answered;
    answering_ = answered;
    if (messages_ != nullptr && !answered && (stopped || always)) {
        messages_->warning(notAnsweringMessage());
    }
}

bool CupsPrinterServices::readQueuesAgain() {
    const QString current = printers().value(index_);
    const std::optional<CupsQueues> queues =
        askWithDeadline<CupsQueues>(readCupsQueues, deadline_);
    noteAnswer(queues.has_value(), true);
    queues_ = queues ? queues->names : QStringList();
    const int kept = static_cast<int>(printers().indexOf(current));
    setPrinterIndex(kept >= 0 ? kept : static_cast<int>(queues_.size()));
    return queues.has_value();
}

QString CupsPrinterServices::pdfPrinterName() {
    return QStringLiteral("Glyphora PDF");
}

QStringList CupsPrinterServices::printers() const {
    return queues_ + QStringList{pdfPrinterName()};
}

int CupsPrinterServices::printerIndex() const {
    return index_;
}

void CupsPrinterServices::setPrinterIndex(int index) {
    if (index < 0 || index > queues_.size()) {
        throw GlyphoraError(QStringLiteral("Printer index out of range"));
    }
    index_ = index;
    fonts_.reset();
}

QStringList CupsPrinterServices::fonts() {
    if (!fonts_) {
        fonts_ = readFonts();
    }
    return *fonts_;
}

QStringList CupsPrinterServices::readFonts() {
    const QStringList scalable = fontServices_.scalableFamilies();
    if (isPdfPrinter(index_)) {
        return scalable;
    }
    const QString queue = queues_.at(index_);
    const std::optional<QStringList> resident =
        askWithDeadline<QStringList>([queue] { return readResidentFonts(queue); }, deadline_);
    noteAnswer(resident.has_value());
    return mergeTypefaces(scalable, resident.value_or(QStringList()));
}

bool cupsAnswers(std::chrono::milliseconds deadline) {
    return askWithDeadline<bool>(
               [] {
                   cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
                   cupsFreeDests(dest != nullptr ? 1 : 0, dest);
                   return true;
               },
               deadline)
        .has_value();
}

bool CupsPrintSetupDialog::execute(PrinterServices& printers) {
    if (!cups_.readQueuesAgain()) {
        return false;
    }
    return dialog_.execute(printers);
}

}  // namespace glyphora
