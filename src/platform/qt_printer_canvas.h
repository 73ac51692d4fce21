#pragma once
// The printer canvas painting with QPainter on the printer's page. Face names are resolved
// through the font services (a family first, then a full name) and fonts are bound to the
// printer before they measure or draw, so sizes are printer pixels.

#include <QFont>
#include <QGlyphRun>
#include <QPoint>
#include <QRawFont>
#include <optional>

#include "system/font_services.h"
#include "system/printer_canvas.h"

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

    // The font asked for now, bound to the printer when one is attached; its face draws the
    // text, with the bold or italic made up that the face lacks.
    QFont currentFont() const;

  private:
    // The glyphs of a text in the current font: one for each character, the face's own glyph
    // for its code (its missing-glyph box when it has none), each after the advance of the one
    // before. Unlike text layout, this leaves out no character (controls, soft hyphens).
    struct Glyphs {
        QGlyphRun run;
        int width = 0;
    };

    // The bold and the italic asked for that the face drawn does not have (a family without
    // a bold or italic face): they are made up from it, as FreeType emboldens and obliques a
    // glyph. A made-up bold thickens every outline and widens every advance by
    // kMadeUpBoldShare of the em; a made-up italic slants the glyphs about the baseline.
    struct MadeUpStyle {
        bool bold = false;
        bool italic = false;
    };
    static constexpr double kMadeUpBoldShare = 1.0 / 24;
    static constexpr double kMadeUpSlant = 0x0366A / 65536.0;  // about 12 degrees

    const FaceLookup& lookup() const;
    // The current face and size in `style`, bound to the printer when one is attached.
    QFont fontInStyle(FontStyles style) const;
    QFontMetrics metrics() const;
    // The face drawn, without the made-up styles.
    const QRawFont& rawFont() const;
    const MadeUpStyle& madeUpStyle() const;
    // In pixels: the width a made-up bold adds to outlines and advances.
    double madeUpBoldWidth() const;
    Glyphs glyphsOf(const QString& text) const;
    // One line with its character cells filled white, the cells' top-left corner at (x, y).
    void drawCells(const QFontMetrics& metrics, int x, int y, const QString& text);
    // The glyphs at `origin` on the baseline, with the made-up bold and italic.
    void drawGlyphs(const QPointF& origin, const QGlyphRun& run);
    void forgetFont() {
        font_.reset();
        rawFont_.reset();
        madeUp_.reset();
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
    mutable std::optional<MadeUpStyle> madeUp_;
};

}  // namespace glyphora
