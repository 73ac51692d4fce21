#pragma once
// A printer canvas for tests: records every call with its arguments and the font it met, and
// measures text with a model the test sets (a fixed width per character, widths of whole texts
// from a table, a line height).

#include <QHash>
#include <QPoint>
#include <QRect>
#include <QSet>
#include <QStringList>
#include <vector>

#include "system/printer_canvas.h"

namespace glyphora::test {

struct CanvasCall {
    enum class Op {
        FontName,
        FontSize,
        FontStyle,
        TextOut,
        TextWidth,
        PenWidth,
        MoveTo,
        LineTo,
        DrawText,
        Document,  // BeginDoc, EndDoc or Abort of the printer that owns the canvas
    };
    Op op = Op::Document;
    int x = 0;
    int y = 0;
    QString text;  // text drawn or measured, face name asked for, or the document event
    double points = 0.0;
    FontStyles style;  // for FontStyle
    int pixels = 0;    // pen width
    QRect rect;
    int flags = 0;
    int result = 0;  // of TextWidth and DrawText
    // The font in force at a TextOut, TextWidth or DrawText.
    QString face;
    double size = 0.0;
    FontStyles fontStyle;
    // The pen width in force and, for a LineTo, the current point the line starts from.
    int penWidth = 0;
    QPoint from;

    // One line such as `TextOut(850, 90, "Arial")` or `Font.Size := 12`.
    QString describe() const;
};

// The font and position of one TextOut, for tables of expected text.
struct TextOutCall {
    int x = 0;
    int y = 0;
    QString text;
    QString face;
    double size = 0.0;
    FontStyles style;
    bool operator==(const TextOutCall&) const = default;
};

QString describeStyle(FontStyles style);
// The descriptions of the calls from `first` on, and their TextOut calls.
QStringList describeCalls(const std::vector<CanvasCall>& calls, size_t first = 0);
std::vector<TextOutCall> textOutsOf(const std::vector<CanvasCall>& calls, size_t first = 0);

class RecordingCanvas : public PrinterCanvas {
  public:
    RecordingCanvas() = default;

    void SetFontName(const QString& name) override;
    QString FontName() const override { return face_; }
    void SetFontSize(double points) override;
    double FontSize() const override { return size_; }
    void SetFontStyle(FontStyles style) override;
    FontStyles FontStyle() const override { return style_; }
    int PixelsPerInch() const override { return pixelsPerInch_; }
    bool CurrentFontIsSymbol() const override;
    void TextOut(int x, int y, const QString& text) override;
    int TextWidth(const QString& text) override;
    void SetPenWidth(int pixels) override;
    int PenWidth() const override { return penWidth_; }
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    int DrawText(const QString& text, const QRect& rect, int flags) override;

    // The model.
    void setPixelsPerInch(int pixelsPerInch) { pixelsPerInch_ = pixelsPerInch; }
    void setCharWidth(int pixels) { charWidth_ = pixels; }
    void setTextWidth(const QString& text, int pixels) { widths_.insert(text, pixels); }
    // Line height of DrawText; 0 (the start) takes the em height of the font size.
    void setLineHeight(int pixels) { lineHeight_ = pixels; }
    void setSymbolFaces(const QStringList& faces);
    // Width of a text without recording a call.
    int widthOf(const QString& text) const;
    int lineHeight() const;

    // Notes a document event of the printer (BeginDoc, EndDoc, Abort) in the log.
    void recordDocumentEvent(const QString& event);

    const std::vector<CanvasCall>& calls() const { return calls_; }
    QStringList log(size_t first = 0) const { return describeCalls(calls_, first); }
    std::vector<TextOutCall> textOuts(size_t first = 0) const { return textOutsOf(calls_, first); }
    void clearCalls() { calls_.clear(); }

  private:
    CanvasCall& record(CanvasCall::Op op);

    std::vector<CanvasCall> calls_;
    QString face_ = QString::fromUtf16(kCanvasStartFace);
    double size_ = kCanvasStartSize;
    FontStyles style_;
    int penWidth_ = kCanvasStartPenWidth;
    QPoint current_;
    int pixelsPerInch_ = 96;
    int charWidth_ = 10;
    int lineHeight_ = 0;
    QHash<QString, int> widths_;
    QSet<QString> symbolFaces_;  // lower case
};

}  // namespace glyphora::test
