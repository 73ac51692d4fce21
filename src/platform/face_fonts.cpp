/*
 * Changes a font's face or point size while guarding the size it already has.
 */
#include "platform/face_fonts.h"

#include "platform/qfont_for_face.h"

namespace glyphora {
namespace {

constexpr qreal kPlaceholderPointSize = 12.0;

}  // namespace

QFont withFace(const QFont& current, const FontServices& fonts, const QString& faceName, bool bold,
               bool italic) {
    QFont font = fontForFace(fonts, faceName, kPlaceholderPointSize, bold, italic);
    // A QFont has its size in pixels or in points, and the other reads -1. Whichever is set
    // replaces the placeholder size.
    if (current.pixelSize() > 0) {
        font.setPixelSize(current.pixelSize());
    } else {
        font.setPointSizeF(current.pointSizeF());
    }
    return font;
}

void setPointSizeOf(QFont& font, int pointSize) {
    if (pointSize >= 1) {
        font.setPointSize(pointSize);
    }
}

}  // namespace glyphora
