/*
 * Draws text on a QPainter with fonts that are looked up once per face name, size and style and
 * kept with their ascent. A canvas's setFont fetches the entry and textOut places text by the
 * ascent stored there, so setFont comes first. The resolving canvas fills the same cache without
 * drawing, for a later paint that shares it. A change of fonts empties the cache.
 */
#include "platform/painter_text_canvas.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>

#include "platform/qfont_for_face.h"

namespace glyphora {

ResolvedFaceFonts::ResolvedFaceFonts(const FontServices& fonts)
    : fonts_(fonts),
      fontsChanged_(QObject::connect(&fonts, &FontServices::fontsChanged, [this] { clear(); })) {}

ResolvedFaceFonts::~ResolvedFaceFonts() {
    // The connection has no receiver object to end it and its lambda holds `this`, so it must be
    // cut before the cache is gone.
    QObject::disconnect(fontsChanged_);
}

// Courier at 10 points in bold gives "Courier\n10b-"; the line break keeps digits that end a name
// apart from the size.
QString ResolvedFaceFonts::keyOf(const QString& faceName, int pointSize, bool bold, bool italic) {
    return faceName + QLatin1Char('\n') + QString::number(pointSize) +
           QLatin1Char(bold ? 'b' : '-') + QLatin1Char(italic ? 'i' : '-');
}

int ResolvedFaceFonts::dpiOf(const QPaintDevice* device) {
    return device != nullptr ? device->logicalDpiY() : 0;
}

// The reference points into the hash, so it holds only until the next insertion or clear().
const ResolvedFaceFonts::Face& ResolvedFaceFonts::face(const QString& faceName, int pointSize,
                                                       bool bold, bool italic,
                                                       const QPaintDevice* device) {
    const QString key = keyOf(faceName, pointSize, bold, italic);
    auto it = faces_.find(key);
    if (it == faces_.end()) {
        it = faces_.insert(key, Face{fontForFace(fonts_, faceName, pointSize, bold, italic)});
    }
    const int dpi = dpiOf(device);
    // A DPI of 0 is also what a fresh entry holds, so it never counts as measured and the ascent
    // is taken again.
    if (it->measuredAtDpi != dpi || dpi == 0) {
        const QFontMetrics metrics = device != nullptr ? QFontMetrics(it->font, device)
                                                       : QFontMetrics(it->font);
        it->ascent = metrics.ascent();
        it->measuredAtDpi = dpi;
    }
    return *it;
}

bool ResolvedFaceFonts::holds(const QString& faceName, int pointSize, bool bold, bool italic,
                              const QPaintDevice* device) const {
    const auto it = faces_.constFind(keyOf(faceName, pointSize, bold, italic));
    const int dpi = dpiOf(device);
    return it != faces_.constEnd() && dpi != 0 && it->measuredAtDpi == dpi;
}

PainterTextCanvas::PainterTextCanvas(QPainter& painter, const FontServices& fonts)
    : painter_(painter), own_(std::in_place, fonts), resolved_(*own_) {}

PainterTextCanvas::PainterTextCanvas(QPainter& painter, ResolvedFaceFonts& resolved)
    : painter_(painter), resolved_(resolved) {}

void PainterTextCanvas::setFont(const QString& faceName, int pointSize, bool bold, bool italic) {
    const ResolvedFaceFonts::Face& face =
        resolved_.face(faceName, pointSize, bold, italic, painter_.device());
    painter_.setFont(face.font);
    ascent_ = face.ascent;
}

void PainterTextCanvas::textOut(int x, int y, const QString& text) {
    // drawText takes the baseline: y 100 with an ascent of 12 draws at 112.
    painter_.drawText(QPoint(x, y + ascent_), text);
}

ResolvingTextCanvas::ResolvingTextCanvas(ResolvedFaceFonts& resolved, const QPaintDevice& device,
                                         QDeadlineTimer deadline)
    : resolved_(resolved), device_(device), deadline_(deadline) {}

void ResolvingTextCanvas::setFont(const QString& faceName, int pointSize, bool bold,
                                  bool italic) {
    if (resolved_.holds(faceName, pointSize, bold, italic, &device_)) {
        return;
    }
    // Tested only before a face is loaded, so a load begun in time may run past the deadline.
    if (deadline_.hasExpired()) {
        leftOver_ = true;
        return;
    }
    // Measuring the ascent loads the face's font engine, which is the costly part.
    resolved_.face(faceName, pointSize, bold, italic, &device_);
}

}  // namespace glyphora
