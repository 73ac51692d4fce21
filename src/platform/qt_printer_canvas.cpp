#include "platform/qt_printer_canvas.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "platform/qfont_for_face.h"
#include "system/text_wrap.h"

namespace glyphora {
namespace {

// The font of a face name in the canvas's style, found as the rest of the program finds it.
// Glyphs come from that face alone, one per character, without kerning or ligatures.
QFont printerFont(const FontServices& fonts, const QString& faceName, FontStyles style) {
    QFont font = fontForFace(fonts, faceName, kCanvasStartSize, style.testFlag(fsBold),
                             style.testFlag(fsItalic));
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferNoShaping));
    font.setKerning(false);
    return font;
}

// The characters under which a symbol face's own map holds the codes of a text: U+F000 + c for
// the codes 0 to 255, so that no code reaches the face as a control or a blank, which would
// keep its glyph from showing.
QString symbolMapCodes(const QString& text) {
    QString codes = text;
    for (QChar& c : codes) {
        if (c.unicode() <= 0xFF) {
            c = QChar(static_cast<char16_t>(0xF000 | c.unicode()));
        }
    }
    return codes;
}

}  // namespace

QtPrinterCanvas::QtPrinterCanvas(const FontServices& fonts) : fonts_(fonts) {}

void QtPrinterCanvas::attach(QPainter* painter, int pixelsPerInch) {
    painter_ = painter;
    pixelsPerInch_ = pixelsPerInch;
    forgetFont();
}

void QtPrinterCanvas::detach() {
    painter_ = nullptr;
    forgetFont();
}

void QtPrinterCanvas::SetFontName(const QString& name) {
    const QString face = faceNameAfter(face_, name);
    if (face != face_) {
        face_ = face;
        lookup_.reset();
        forgetFont();
    }
}

void QtPrinterCanvas::SetFontSize(double points) {
    size_ = points;
    forgetFont();
}

void QtPrinterCanvas::SetFontStyle(FontStyles style) {
    style_ = style;
    forgetFont();
}

const FaceLookup& QtPrinterCanvas::lookup() const {
    if (!lookup_) {
        lookup_ = fonts_.lookupFace(face_);
    }
    return *lookup_;
}

bool QtPrinterCanvas::CurrentFontIsSymbol() const {
    return lookup().found && lookup().symbol;
}

QFont QtPrinterCanvas::fontInStyle(FontStyles style) const {
    QFont font = printerFont(fonts_, face_, style);
    if (painter_ != nullptr) {
        font = QFont(font, painter_->device());
    }
    const long emPixels = std::lround(size_ * pixelsPerInch_ / 72.0);
    font.setPixelSize(static_cast<int>(std::max(1L, emPixels)));
    return font;
}

QFont QtPrinterCanvas::currentFont() const {
    if (!font_) {
        font_ = fontInStyle(style_);
    }
    return *font_;
}

QFontMetrics QtPrinterCanvas::metrics() const {
    if (painter_ != nullptr) {
        return QFontMetrics(currentFont(), painter_->device());
    }
    return QFontMetrics(currentFont());
}

const QRawFont& QtPrinterCanvas::rawFont() const {
    if (!rawFont_) {
        // The raw font tells the face really chosen, not the style asked for.
        QRawFont chosen = QRawFont::fromFont(currentFont());
        MadeUpStyle madeUp;
        madeUp.bold = style_.testFlag(fsBold) && chosen.weight() < QFont::DemiBold;
        madeUp.italic = style_.testFlag(fsItalic) && chosen.style() == QFont::StyleNormal;
        if (madeUp.bold || madeUp.italic) {
            // The face drawn without the styles made up here, so that the engine adds none of
            // its own: its outlines are the face's, and so is the text in a PDF.
            FontStyles own = style_;
            own.setFlag(fsBold, !madeUp.bold && style_.testFlag(fsBold));
            own.setFlag(fsItalic, !madeUp.italic && style_.testFlag(fsItalic));
            chosen = QRawFont::fromFont(fontInStyle(own));
        }
        madeUp_ = madeUp;
        rawFont_ = chosen;
    }
    return *rawFont_;
}

const QtPrinterCanvas::MadeUpStyle& QtPrinterCanvas::madeUpStyle() const {
    rawFont();
    return *madeUp_;
}

double QtPrinterCanvas::madeUpBoldWidth() const {
    return madeUpStyle().bold ? currentFont().pixelSize() * kMadeUpBoldShare : 0.0;
}

QtPrinterCanvas::Glyphs QtPrinterCanvas::glyphsOf(const QString& text) const {
    Glyphs glyphs;
    const QRawFont& raw = rawFont();
    const QList<quint32> indexes =
        raw.glyphIndexesForString(CurrentFontIsSymbol() ? symbolMapCodes(text) : text);
    const QList<QPointF> advances = raw.advancesForGlyphIndexes(indexes);
    const QPointF boldening(madeUpBoldWidth(), 0);
    QList<QPointF> positions;
    positions.reserve(indexes.size());
    QPointF pen;
    for (const QPointF& advance : advances) {
        positions.append(pen);
        pen += advance.isNull() ? advance : advance + boldening;
    }
    glyphs.run.setRawFont(raw);
    glyphs.run.setGlyphIndexes(indexes);
    glyphs.run.setPositions(positions);
    glyphs.width = qRound(pen.x());
    return glyphs;
}

void QtPrinterCanvas::drawCells(const QFontMetrics& metrics, int x, int y, const QString& text) {
    const Glyphs glyphs = glyphsOf(text);
    const QRect cells(x, y, glyphs.width, metrics.ascent() + metrics.descent());
    painter_->fillRect(cells, Qt::white);
    painter_->setPen(Qt::black);
    drawGlyphs(QPointF(x, y + metrics.ascent()), glyphs.run);
}

void QtPrinterCanvas::drawGlyphs(const QPointF& origin, const QGlyphRun& run) {
    const MadeUpStyle& madeUp = madeUpStyle();
    if (!madeUp.bold && !madeUp.italic) {
        painter_->drawGlyphRun(origin, run);
        return;
    }
    painter_->save();
    painter_->translate(origin);
    if (madeUp.italic) {
        // Upwards is negative y: the top of a glyph leans to the right.
        painter_->setTransform(QTransform().shear(-kMadeUpSlant, 0), true);
    }
    painter_->drawGlyphRun(QPointF(), run);
    if (madeUp.bold) {
        // The outlines stroked over the glyphs, half the width on each side; the text stays
        // text, once.
        QPainterPath outlines;
        const QRawFont& raw = rawFont();
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < indexes.size(); ++i) {
            outlines.addPath(raw.pathForGlyph(indexes[i]).translated(positions[i]));
        }
        painter_->strokePath(outlines, QPen(Qt::black, madeUpBoldWidth(), Qt::SolidLine,
                                            Qt::RoundCap, Qt::RoundJoin));
    }
    painter_->restore();
}

void QtPrinterCanvas::TextOut(int x, int y, const QString& text) {
    if (painter_ == nullptr || text.isEmpty()) {
        return;
    }
    drawCells(metrics(), x, y, text);
}

int QtPrinterCanvas::TextWidth(const QString& text) {
    return glyphsOf(text).width;
}

void QtPrinterCanvas::LineTo(int x, int y) {
    const QPoint end(x, y);
    if (painter_ != nullptr) {
        // Width 0 is Qt's cosmetic pen, the thinnest line the device draws.
        QPen pen(Qt::black, penWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        painter_->setPen(pen);
        painter_->drawLine(position_, end);
    }
    position_ = end;
}

int QtPrinterCanvas::DrawText(const QString& text, const QRect& rect, int flags) {
    const QFontMetrics fm = metrics();
    const QStringList lines =
        wrapTextLines(text, rect.width(), (flags & DT_WORDBREAK) != 0,
                      [this](const QString& line) { return glyphsOf(line).width; });
    const int lineHeight = fm.ascent() + fm.descent();
    if (painter_ != nullptr) {
        painter_->save();
        painter_->setClipRect(rect, Qt::IntersectClip);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            drawCells(fm, rect.left(), rect.top() + static_cast<int>(i) * lineHeight, lines[i]);
        }
        painter_->restore();
    }
    return static_cast<int>(lines.size()) * lineHeight;
}

}  // namespace glyphora
