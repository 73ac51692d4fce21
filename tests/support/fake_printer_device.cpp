/*
 * Runs jobs on one canvas whose calls pile up from job to job. startJob marks where a job begins,
 * and finishJob or discardJob copies the calls from that mark on into the printed or discarded
 * pages.
 */
#include "support/fake_printer_device.h"

#include "system/glyphora_error.h"

namespace glyphora::test {

FakePrinterDevice::FakePrinterDevice(int dpiX, int dpiY) : dpiX_(dpiX), dpiY_(dpiY) {}

void FakePrinterDevice::failBeginAt(int n, const QString& text) {
    failBeginAt_ = n;
    failBeginText_ = text;
}

void FakePrinterDevice::failEndAt(int n, const QString& text) {
    failEndAt_ = n;
    failEndText_ = text;
}

std::vector<TextOutCall> FakePrinterDevice::printedTextOuts(size_t page) const {
    return textOutsOf(printed_.at(page));
}

PrinterDevice::Resolution FakePrinterDevice::startJob() {
    // Counted before the check, so a failed begin uses up its number: after failBeginAt(1) the
    // second attempt succeeds. The initial 0 never matches.
    ++beginCount_;
    if (beginCount_ == failBeginAt_) {
        throw GlyphoraError(failBeginText_);
    }
    canvas_.setPixelsPerInch(dpiY_);
    canvas_.recordDocumentEvent(QStringLiteral("BeginDoc"));
    pageStart_ = canvas_.calls().size();
    return {dpiX_, dpiY_};
}

void FakePrinterDevice::finishJob() {
    ++endCount_;
    // Copied before EndDoc is recorded, which keeps that event out of the page.
    std::vector<CanvasCall> page = pageCalls();
    canvas_.recordDocumentEvent(QStringLiteral("EndDoc"));
    if (endCount_ == failEndAt_) {
        discarded_.push_back(std::move(page));
        throw GlyphoraError(failEndText_);
    }
    printed_.push_back(std::move(page));
}

void FakePrinterDevice::discardJob() {
    ++abortCount_;
    discarded_.push_back(pageCalls());
    canvas_.recordDocumentEvent(QStringLiteral("Abort"));
}

std::vector<CanvasCall> FakePrinterDevice::pageCalls() const {
    const std::vector<CanvasCall>& calls = canvas_.calls();
    // Should the log have become shorter than the mark, the page is empty instead of the range
    // running backwards.
    const size_t start = std::min(pageStart_, calls.size());
    return std::vector<CanvasCall>(calls.begin() + static_cast<std::ptrdiff_t>(start), calls.end());
}

}  // namespace glyphora::test
