#pragma once
// The printer canvas painting with QPainter on the printer's page. Face names are resolved
// through the font services (a family first, then a full name) and fonts are bound to the
// printer before they measure or draw, so sizes are printer pixels.

#include <QFont>
#include <QGlyphRun>
#include <QPoint>
#include <QRawFont>
#include <optional>

#include "printing/printer_canvas.h"
#include "system/font_services.h"

class QFontMetrics;
class QPainter;

namespace glyphora {

class QtPrinterCanvas : public PrinterCanvas {
  public:
    explicit QtPrinterCanvas(const FontServices& fonts);

    // Draws on `painter`, active on the printer, from now on; the font resolution becomes
    // `pixelsPerInch`. Until then and after detach(), drawing does nothing and text is
    // measured without a device.
    void attach(QPainter* painter, int pixelsPerInch);
    void detach();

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
    void SetPenWidth(int pixels) override { penWidth_ = pixels; }
    int PenWidth() const override { return penWidth_; }
    void MoveTo(int x, int y) override { position_ = QPoint(x, y); }
    void LineTo(int x, int y) override;
    int DrawText(const QString& text, const QRect& rect, int flags) override;

    // The font text is drawn in now, bound to the printer when one is attached.
    QFont currentFont() const;

  private:
    // The glyphs of a text in the current font: one for each character, the face's own glyph
    // for its code (its missing-glyph box when it has none), each after the advance of the one
    // before. Unlike text layout, this leaves out no character (controls, soft hyphens).
    struct Glyphs {
        QGlyphRun run;
        int width = 0;
    };

    const FaceLookup& lookup() const;
    QFontMetrics metrics() const;
    const QRawFont& rawFont() const;
    Glyphs glyphsOf(const QString& text) const;
    // One line with its character cells filled white, the cells' top-left corner at (x, y).
    void drawCells(const QFontMetrics& metrics, int x, int y, const QString& text);
    void forgetFont() {
        font_.reset();
        rawFont_.reset();
    }

    const FontServices& fonts_;
    QPainter* painter_ = nullptr;
    int pixelsPerInch_ = 96;
    QString face_ = QString::fromUtf16(kCanvasStartFace);
    double size_ = kCanvasStartSize;
    FontStyles style_;
    int penWidth_ = kCanvasStartPenWidth;
    QPoint position_;
    mutable std::optional<FaceLookup> lookup_;
    mutable std::optional<QFont> font_;
    mutable std::optional<QRawFont> rawFont_;
};

}  // namespace glyphora
