/*
 * Stands in for a drawing canvas by appending one entry to a list for every drawing, measuring or
 * state-setting call. Each entry is stamped with the font and pen width in force before the call,
 * and the setters update that state afterwards, so later entries show it. Text sizes come from
 * simple arithmetic or preset widths rather than from real fonts, which makes results repeatable.
 * The list can then be written out as text lines or reduced to its TextOuts.
 */
#include "support/recording_canvas.h"

#include <cmath>

#include "system/text_wrap.h"

namespace glyphora::test {
namespace {

QString quoted(const QString& text) {
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString point(int x, int y) {
    return QStringLiteral("%1, %2").arg(x).arg(y);
}

}  // namespace

// Bold comes before italic whatever order the flags were set in, so equal styles give equal text:
// "[fsBold, fsItalic]" for both, "[]" for neither.
QString describeStyle(FontStyles style) {
    QStringList members;
    if (style.testFlag(fsBold)) {
        members << QStringLiteral("fsBold");
    }
    if (style.testFlag(fsItalic)) {
        members << QStringLiteral("fsItalic");
    }
    return QLatin1Char('[') + members.join(QStringLiteral(", ")) + QLatin1Char(']');
}

// Starts at index `first`, so a caller can leave out calls recorded earlier. A `first` at or past
// the end gives an empty list.
QStringList describeCalls(const std::vector<CanvasCall>& calls, size_t first) {
    QStringList lines;
    for (size_t i = first; i < calls.size(); ++i) {
        lines << calls[i].describe();
    }
    return lines;
}

std::vector<TextOutCall> textOutsOf(const std::vector<CanvasCall>& calls, size_t first) {
    std::vector<TextOutCall> result;
    for (size_t i = first; i < calls.size(); ++i) {
        const CanvasCall& call = calls[i];
        if (call.op == CanvasCall::Op::TextOut) {
            result.push_back({call.x, call.y, call.text, call.face, call.size, call.fontStyle});
        }
    }
    return result;
}

QString CanvasCall::describe() const {
    switch (op) {
        case Op::FontName:
            return QStringLiteral("Font.Name := ") + quoted(text);
        case Op::FontSize:
            return QStringLiteral("Font.Size := ") + QString::number(points);
        case Op::FontStyle:
            return QStringLiteral("Font.Style := ") + describeStyle(style);
        case Op::TextOut:
            // Both strings go in through one arg call, so a "%1" or "%2" inside the drawn text is
            // left as it is.
            return QStringLiteral("TextOut(%1, %2)").arg(point(x, y), quoted(text));
        case Op::TextWidth:
            return QStringLiteral("TextWidth(%1) = %2").arg(quoted(text)).arg(result);
        case Op::PenWidth:
            return QStringLiteral("Pen.Width := %1").arg(pixels);
        case Op::MoveTo:
            return QStringLiteral("MoveTo(%1)").arg(point(x, y));
        case Op::LineTo:
            return QStringLiteral("LineTo(%1)").arg(point(x, y));
        case Op::DrawText:
            // The box is written by its edges, right and bottom being left + width and top +
            // height. QRect(10, 20, 100, 30) reads as 10, 20, 110, 50.
            return QStringLiteral("DrawText(%1, %2, %3, %4) = %5")
                .arg(quoted(text), point(rect.left(), rect.top()),
                     point(rect.left() + rect.width(), rect.top() + rect.height()))
                .arg(flags)
                .arg(result);
        case Op::Document:
            return text;
    }
    return QString();
}

// The returned reference points into calls_ and holds until the next record, which may move the
// entries. Callers fill in their own fields at once.
CanvasCall& RecordingCanvas::record(CanvasCall::Op op) {
    CanvasCall& call = calls_.emplace_back();
    call.op = op;
    call.face = face_;
    call.size = size_;
    call.fontStyle = style_;
    call.penWidth = penWidth_;
    return call;
}

void RecordingCanvas::SetFontName(const QString& name) {
    // Recorded before face_ changes, so the entry's face is still the old one while its text holds
    // the requested name. The size, style and pen setters keep the same order.
    record(CanvasCall::Op::FontName).text = name;
    face_ = faceNameAfter(face_, name);
}

void RecordingCanvas::SetFontSize(double points) {
    record(CanvasCall::Op::FontSize).points = points;
    size_ = points;
}

void RecordingCanvas::SetFontStyle(FontStyles style) {
    record(CanvasCall::Op::FontStyle).style = style;
    style_ = style;
}

bool RecordingCanvas::CurrentFontIsSymbol() const {
    // setSymbolFaces stores the names in lower case, so the face is lowered here too and the case
    // of either does not matter.
    return symbolFaces_.contains(face_.toLower());
}

void RecordingCanvas::TextOut(int x, int y, const QString& text) {
    CanvasCall& call = record(CanvasCall::Op::TextOut);
    call.x = x;
    call.y = y;
    call.text = text;
}

int RecordingCanvas::TextWidth(const QString& text) {
    CanvasCall& call = record(CanvasCall::Op::TextWidth);
    call.text = text;
    call.result = widthOf(text);
    return call.result;
}

void RecordingCanvas::SetPenWidth(int pixels) {
    record(CanvasCall::Op::PenWidth).pixels = pixels;
    penWidth_ = pixels;
}

void RecordingCanvas::MoveTo(int x, int y) {
    CanvasCall& call = record(CanvasCall::Op::MoveTo);
    call.x = x;
    call.y = y;
    current_ = QPoint(x, y);
}

void RecordingCanvas::LineTo(int x, int y) {
    CanvasCall& call = record(CanvasCall::Op::LineTo);
    call.x = x;
    call.y = y;
    // The start is taken before current_ moves to the end point, so lines chain. After MoveTo(10,
    // 10) and LineTo(50, 10), a LineTo(50, 40) is recorded as coming from (50, 10).
    call.from = current_;
    current_ = QPoint(x, y);
}

int RecordingCanvas::DrawText(const QString& text, const QRect& rect, int flags) {
    // Measures with widthOf rather than TextWidth, so wrapping adds no TextWidth entries to the
    // recording.
    const QStringList lines = wrapTextLines(text, rect.width(), (flags & DT_WORDBREAK) != 0,
                                            [this](const QString& t) { return widthOf(t); });
    CanvasCall& call = record(CanvasCall::Op::DrawText);
    call.text = text;
    call.rect = rect;
    call.flags = flags;
    // The height follows from the number of lines, not from the height of rect: three lines of 42
    // pixels give 126 even in a lower box.
    call.result = static_cast<int>(lines.size()) * lineHeight();
    return call.result;
}

void RecordingCanvas::setSymbolFaces(const QStringList& faces) {
    symbolFaces_.clear();
    for (const QString& face : faces) {
        symbolFaces_.insert(face.toLower());
    }
}

// A width preset for exactly this text wins. Otherwise each UTF-16 unit counts as charWidth_, so
// five letters at a charWidth_ of 10 measure 50 whatever the font size.
int RecordingCanvas::widthOf(const QString& text) const {
    const auto known = widths_.constFind(text);
    if (known != widths_.constEnd()) {
        return known.value();
    }
    return static_cast<int>(text.size()) * charWidth_;
}

int RecordingCanvas::lineHeight() const {
    if (lineHeight_ > 0) {
        return lineHeight_;
    }
    // A point is 1/72 inch, so 10 points at 300 pixels per inch is 41.67, rounded to 42. A
    // lineHeight_ above zero replaces this calculation.
    return static_cast<int>(std::lround(size_ * pixelsPerInch_ / 72.0));
}

// Kept in the same list as the drawing calls, so its place among them shows what was drawn before
// and after the event.
void RecordingCanvas::recordDocumentEvent(const QString& event) {
    record(CanvasCall::Op::Document).text = event;
}

}  // namespace glyphora::test
