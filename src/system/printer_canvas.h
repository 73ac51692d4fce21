#pragma once
// The drawing surface of a printed page: exactly the operations the printouts use. Positions and
// lengths are device pixels from the top-left corner of the printable area; font sizes are points
// (whole or half), turned into pixels with the canvas's PixelsPerInch.

#include <QByteArray>
#include <QFlags>
#include <QRect>
#include <QString>

namespace glyphora {

enum FontStyleFlag { fsBold = 0x1, fsItalic = 0x2 };
Q_DECLARE_FLAGS(FontStyles, FontStyleFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(FontStyles)

// Flag of DrawText: break lines between words so that every line fits the rectangle's width.
inline constexpr int DT_WORDBREAK = 0x0010;

class PrinterCanvas {
  public:
    virtual ~PrinterCanvas() = default;

    // Selects the face for later text. An empty name leaves the face as it was; a longer name
    // than 31 characters is cut to 31 (see faceNameAfter).
    virtual void SetFontName(const QString& name) = 0;
    virtual QString FontName() const = 0;
    // Character size in points; half points are kept. The em height in pixels is
    // size × PixelsPerInch / 72, rounded.
    virtual void SetFontSize(double points) = 0;
    virtual double FontSize() const = 0;
    virtual void SetFontStyle(FontStyles style) = 0;
    virtual FontStyles FontStyle() const = 0;
    // The font's resolution: the printer's vertical resolution once a document has begun.
    virtual int PixelsPerInch() const = 0;
    // Whether the current face maps 8-bit codes through a symbol character map.
    virtual bool CurrentFontIsSymbol() const = 0;

    // Draws the text in black with the top-left corner of its first character cell at (x, y);
    // the character cells are filled white first.
    virtual void TextOut(int x, int y, const QString& text) = 0;
    // Width in pixels of the text in the current font.
    virtual int TextWidth(const QString& text) = 0;

    // Line width for LineTo; 0 is the thinnest line the device can draw.
    virtual void SetPenWidth(int pixels) = 0;
    virtual int PenWidth() const = 0;
    virtual void MoveTo(int x, int y) = 0;
    // A straight black line in the pen's width from the current point to (x, y), which becomes
    // the current point.
    virtual void LineTo(int x, int y) = 0;

    // Draws the text inside the rectangle from its top-left corner, clipped to it. A box from
    // (left, top) to (right, bottom) is QRect(left, top, right - left, bottom - top). Lines break
    // where the text has line breaks and, with DT_WORDBREAK in `flags`, also between words so
    // that every line fits the width. Returns the height of all the lines the text takes, those
    // clipped away included: lines × (ascent + descent).
    virtual int DrawText(const QString& text, const QRect& rect, int flags) = 0;
};

// What a new canvas holds before the first font is set: this face at 8 points, regular, and a
// pen 1 pixel wide.
inline constexpr char16_t kCanvasStartFace[] = u"MS Sans Serif";
inline constexpr double kCanvasStartSize = 8.0;
inline constexpr int kCanvasStartPenWidth = 1;

// The face a canvas holds after a face name is set: an empty name keeps `current`; a longer
// name than 31 characters is cut to 31.
QString faceNameAfter(const QString& current, const QString& requested);

// Draws a string of 8-bit character codes: Windows-1252 in an ordinary face, the face's own
// glyphs in a symbol face.
void TextOutCodes(PrinterCanvas& canvas, int x, int y, const QByteArray& codes);

}  // namespace glyphora
