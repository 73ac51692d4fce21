/*
 * Answers questions about a recorded page by scanning its list of calls. The listing queries go
 * through collect with a kind of call, a filter and a function that builds the result, and the
 * single-text ones take the first item of such a list. The stretch queries turn a mark into an
 * index with find and copy a range of calls with slice into a new page. That page can be queried
 * alone, because each recorded call carries its own font, pen width and line start.
 */
#include "support/recorded_page.h"

#include <algorithm>

namespace glyphora::test {
namespace {

// A TextWidth of the same text is no mark, so measuring a heading before drawing it does not move
// the mark to the measurement. The comparison is exact, case included.
bool isMark(const CanvasCall& call, const QString& mark) {
    switch (call.op) {
        case CanvasCall::Op::TextOut:
        case CanvasCall::Op::DrawText:
        case CanvasCall::Op::Document:
            return call.text == mark;
        default:
            return false;
    }
}

TextOutCall textOutOf(const CanvasCall& call) {
    return {call.x, call.y, call.text, call.face, call.size, call.fontStyle};
}

bool anyCall(const CanvasCall&) {
    return true;
}

// Returns a copy of the first item, so the result outlives the temporary list its callers pass in.
template <typename T>
std::optional<T> firstOf(const std::vector<T>& items) {
    if (items.empty()) {
        return std::nullopt;
    }
    return items.front();
}

void printFont(const QString& face, double size, FontStyles style, std::ostream* out) {
    *out << '"' << face.toStdString() << "\" " << size << ' ' << describeStyle(style).toStdString();
}

}  // namespace

std::vector<TextOutCall> RecordedPage::textsDrawn() const {
    return textOutsOf(calls_);
}

std::vector<TextOutCall> RecordedPage::textsAtHeight(int y) const {
    return collect(
        CanvasCall::Op::TextOut, [y](const CanvasCall& call) { return call.y == y; }, textOutOf);
}

// Both coordinates must match exactly. Where two texts were drawn at one point, the earlier one is
// returned.
std::optional<TextOutCall> RecordedPage::textAt(int x, int y) const {
    return firstOf(collect(
        CanvasCall::Op::TextOut,
        [x, y](const CanvasCall& call) { return call.x == x && call.y == y; }, textOutOf));
}

std::optional<TextOutCall> RecordedPage::firstTextOut(const QString& text) const {
    return firstOf(collect(
        CanvasCall::Op::TextOut, [&text](const CanvasCall& call) { return call.text == text; },
        textOutOf));
}

std::vector<TextBoxDrawn> RecordedPage::textBoxesDrawn() const {
    return collect(CanvasCall::Op::DrawText, anyCall, [](const CanvasCall& call) {
        const QRect& r = call.rect;
        // QRect::right() is left + width - 1, so the edges are computed from width and height
        // instead. A rect at left 10 with width 100 gives right 110, where right() would say 109.
        const PageBox box{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
        return TextBoxDrawn{call.text, box,       call.flags,    call.result,
                            call.face, call.size, call.fontStyle};
    });
}

std::vector<TextMeasured> RecordedPage::textsMeasured() const {
    return collect(CanvasCall::Op::TextWidth, anyCall, [](const CanvasCall& call) {
        return TextMeasured{call.text, call.result, call.face, call.size, call.fontStyle};
    });
}

std::vector<LineDrawn> RecordedPage::linesDrawn() const {
    return collect(CanvasCall::Op::LineTo, anyCall, [](const CanvasCall& call) {
        // The start comes from the LineTo call itself, so a line keeps it even when the MoveTo
        // before it was cut off by from, after or between.
        return LineDrawn{call.from, QPoint(call.x, call.y), call.penWidth};
    });
}

QStringList RecordedPage::documentEvents() const {
    const std::vector<QString> events = collect(CanvasCall::Op::Document, anyCall,
                                                [](const CanvasCall& call) { return call.text; });
    return QStringList(events.begin(), events.end());
}

bool RecordedPage::has(const QString& mark) const {
    return find(mark) < calls_.size();
}

RecordedPage RecordedPage::from(const QString& mark) const {
    return slice(find(mark), calls_.size());
}

RecordedPage RecordedPage::after(const QString& mark) const {
    const size_t at = find(mark);
    // For a missing mark find gives the count of calls, and adding 1 would pass the end. With 5
    // calls, at is 5 and min(6, 5) gives an empty page.
    return slice(std::min(at + 1, calls_.size()), calls_.size());
}

RecordedPage RecordedPage::between(const QString& mark, const QString& next) const {
    const size_t at = find(mark);
    if (at == calls_.size()) {
        return slice(at, at);
    }
    // The search for next starts behind the mark, so the same text may be given for both and the
    // stretch then ends at its second occurrence. It also keeps the end from falling before the
    // start.
    return slice(at + 1, find(next, at + 1));
}

size_t RecordedPage::find(const QString& mark, size_t start) const {
    for (size_t i = start; i < calls_.size(); ++i) {
        if (isMark(calls_[i], mark)) {
            return i;
        }
    }
    return calls_.size();
}

// Needs first <= end <= calls_.size(), which callers ensure, as nothing is checked here. The calls
// are copied, so the new page does not depend on this one.
RecordedPage RecordedPage::slice(size_t first, size_t end) const {
    return RecordedPage(std::vector<CanvasCall>(calls_.begin() + static_cast<std::ptrdiff_t>(first),
                                                calls_.begin() + static_cast<std::ptrdiff_t>(end)));
}

void PrintTo(const TextOutCall& text, std::ostream* out) {
    *out << "TextOut(" << text.x << ", " << text.y << ", \"" << text.text.toStdString()
         << "\") in ";
    printFont(text.face, text.size, text.style, out);
}

void PrintTo(const LineDrawn& line, std::ostream* out) {
    *out << "line (" << line.from.x() << ", " << line.from.y() << ") to (" << line.to.x() << ", "
         << line.to.y() << "), pen " << line.penWidth;
}

void PrintTo(const TextBoxDrawn& box, std::ostream* out) {
    *out << "DrawText(\"" << box.text.toStdString() << "\", " << box.box.left << ", " << box.box.top
         << ", " << box.box.right << ", " << box.box.bottom << ", " << box.flags
         << ") = " << box.height << " in ";
    printFont(box.face, box.size, box.style, out);
}

void PrintTo(const TextMeasured& measured, std::ostream* out) {
    *out << "TextWidth(\"" << measured.text.toStdString() << "\") = " << measured.width << " in ";
    printFont(measured.face, measured.size, measured.style, out);
}

}  // namespace glyphora::test
