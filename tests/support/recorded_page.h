#pragma once
// Questions to a recorded page: what texts were drawn where and in which font, which lines, which
// boxes of text, and the calls between two marks on the page. A test states what it expects of a
// page element (a heading, a rule, a row of labels) without counting calls, so that a call more
// or less elsewhere on the page does not move what it looks at.

#include <QPoint>
#include <QString>
#include <QStringList>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

#include "support/recording_canvas.h"

namespace glyphora::test {

// A straight line between two points in the pen's width at the time.
struct LineDrawn {
    QPoint from;
    QPoint to;
    int penWidth = 0;
    bool operator==(const LineDrawn&) const = default;
};

// A rectangle by its edges, as a DrawText box is written: (left, top) to (right, bottom).
struct PageBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const PageBox&) const = default;
};

// A text drawn in a box (DrawText): its flags, the height it gave and the font in force.
struct TextBoxDrawn {
    QString text;
    PageBox box;
    int flags = 0;
    int height = 0;
    QString face;
    double size = 0.0;
    FontStyles style;
    bool operator==(const TextBoxDrawn&) const = default;
};

// A text measured (TextWidth), the width it gave and the font it was measured in.
struct TextMeasured {
    QString text;
    int width = 0;
    QString face;
    double size = 0.0;
    FontStyles style;
    bool operator==(const TextMeasured&) const = default;
};

// The calls of a page (or of any stretch of recorded calls), in their order.
//
// A mark names a call on the page: the document event of that name ("BeginDoc", "EndDoc",
// "Abort"), or a TextOut or DrawText of that text. The first such call is the mark.
class RecordedPage {
  public:
    explicit RecordedPage(std::vector<CanvasCall> calls) : calls_(std::move(calls)) {}
    explicit RecordedPage(const RecordingCanvas& canvas) : calls_(canvas.calls()) {}

    const std::vector<CanvasCall>& calls() const { return calls_; }
    bool isEmpty() const { return calls_.empty(); }
    // The calls, one a line, as RecordingCanvas::log writes them.
    QStringList log() const { return describeCalls(calls_); }

    // Every TextOut, in the order drawn, with the font in force.
    std::vector<TextOutCall> textsDrawn() const;
    // The TextOuts whose top is at `y`, in the order drawn.
    std::vector<TextOutCall> textsAtHeight(int y) const;
    // The first TextOut at (x, y); none when nothing was drawn there.
    std::optional<TextOutCall> textAt(int x, int y) const;
    // The first TextOut of `text`; none when it was not drawn.
    std::optional<TextOutCall> firstTextOut(const QString& text) const;
    // Every DrawText, in the order drawn.
    std::vector<TextBoxDrawn> textBoxesDrawn() const;
    // Every TextWidth, in the order asked.
    std::vector<TextMeasured> textsMeasured() const;
    // Every LineTo as the line it drew.
    std::vector<LineDrawn> linesDrawn() const;
    // The document events of the printer, in their order.
    QStringList documentEvents() const;

    // Whether `mark` is on the page.
    bool has(const QString& mark) const;
    // The calls from `mark` (with it) to the end; empty when the mark is not on the page.
    RecordedPage from(const QString& mark) const;
    // The calls after `mark` to the end; empty when the mark is not on the page.
    RecordedPage after(const QString& mark) const;
    // The calls after `mark` and before the next `next` that follows it (neither included), to
    // the end when none follows; empty when `mark` is not on the page.
    RecordedPage between(const QString& mark, const QString& next) const;

  private:
    // What `make` gives for each call of kind `op` that `keep` takes, in their order.
    template <typename Keep, typename Make>
    auto collect(CanvasCall::Op op, Keep keep, Make make) const {
        std::vector<decltype(make(std::declval<const CanvasCall&>()))> items;
        for (const CanvasCall& call : calls_) {
            if (call.op == op && keep(call)) {
                items.push_back(make(call));
            }
        }
        return items;
    }
    // Index of the first call from `start` on that is `mark`, or the count of calls.
    size_t find(const QString& mark, size_t start = 0) const;
    RecordedPage slice(size_t first, size_t end) const;

    std::vector<CanvasCall> calls_;
};

// For GoogleTest's failure messages.
void PrintTo(const TextOutCall& text, std::ostream* out);
void PrintTo(const LineDrawn& line, std::ostream* out);
void PrintTo(const TextBoxDrawn& box, std::ostream* out);
void PrintTo(const TextMeasured& measured, std::ostream* out);

}  // namespace glyphora::test
