#pragma once
// A printer for tests at any resolution: draws on a RecordingCanvas, notes its document events
// in the canvas's log, keeps the calls of every page it printed or discarded, and can be told to
// fail a given begin or end.

#include <QString>
#include <vector>

#include "support/recorded_page.h"
#include "support/recording_canvas.h"
#include "system/printer_device.h"

namespace glyphora::test {

class FakePrinterDevice : public PrinterDevice {
  public:
    explicit FakePrinterDevice(int dpiX = 300, int dpiY = 300);

    RecordingCanvas& Canvas() override { return canvas_; }

    int beginCount() const { return beginCount_; }
    int endCount() const { return endCount_; }
    int abortCount() const { return abortCount_; }

    // The `n`th BeginDoc (1 for the first) fails with `text`, no job opening.
    void failBeginAt(int n, const QString& text = QStringLiteral("The printer is not ready."));
    // The `n`th EndDoc fails with `text`; its page does not print.
    void failEndAt(int n, const QString& text = QStringLiteral("The printer failed the job."));

    // The calls drawn on each page that printed, in order, and on each page that was discarded.
    const std::vector<std::vector<CanvasCall>>& printedPages() const { return printed_; }
    const std::vector<std::vector<CanvasCall>>& discardedPages() const { return discarded_; }
    // The TextOut calls of a printed page.
    std::vector<TextOutCall> printedTextOuts(size_t page) const;
    // A printed page, to ask what it holds.
    RecordedPage printedPage(size_t page) const { return RecordedPage(printed_.at(page)); }

    // A mark of the run's outline: its level and text, and the page it marks (the count of
    // pages printed before it).
    struct OutlineMark {
        int level = 0;
        QString text;
        size_t page = 0;
        bool operator==(const OutlineMark&) const = default;
    };
    void BeginRun(const QString& title) override { runTitles.push_back(title); }
    void MarkOutline(int level, const QString& text) override {
        outline.push_back({level, text, printed_.size()});
    }
    void EndRun(bool keep, MessagePump& pump, const bool& cancelled) override {
        (void)pump;
        (void)cancelled;
        runEnds.push_back(keep);
    }

    std::vector<QString> runTitles;
    std::vector<OutlineMark> outline;
    std::vector<bool> runEnds;  // the `keep` of each EndRun

  protected:
    Resolution startJob() override;
    void finishJob() override;
    void discardJob() override;

  private:
    std::vector<CanvasCall> pageCalls() const;

    RecordingCanvas canvas_;
    int dpiX_;
    int dpiY_;
    int beginCount_ = 0;
    int endCount_ = 0;
    int abortCount_ = 0;
    int failBeginAt_ = 0;
    int failEndAt_ = 0;
    QString failBeginText_;
    QString failEndText_;
    size_t pageStart_ = 0;
    std::vector<std::vector<CanvasCall>> printed_;
    std::vector<std::vector<CanvasCall>> discarded_;
};

}  // namespace glyphora::test
