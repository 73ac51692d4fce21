#include "platform/painter_text_canvas.h"

#include <QFontMetrics>
#include <QPainter>

#include "platform/qfont_for_face.h"

namespace glyphora {

PainterTextCanvas::PainterTextCanvas(QPainter& painter, const FontServices& fonts)
    : painter_(painter), fonts_(fonts) {}

void PainterTextCanvas::setFont(const QString& faceName, int pointSize, bool bold, bool italic) {
    const QString key = faceName + QLatin1Char('\n') + QString::number(pointSize) +
                        QLatin1Char(bold ? 'b' : '-') + QLatin1Char(italic ? 'i' : '-');
    auto it = resolved_.find(key);
    if (it == resolved_.end()) {
        it = resolved_.insert(key, fontForFace(fonts_, faceName, pointSize, bold, italic));
    }
    painter_.setFont(*it);
}

void PainterTextCanvas::textOut(int x, int y, const QString& text) {
    painter_.drawText(QPoint(x, y + painter_.fontMetrics().ascent()), text);
}

}  // namespace glyphora
