#include "platform/qfont_for_face.h"

namespace glyphora {

QFont fontForFace(const FontServices& fonts, const QString& faceName, qreal pointSize, bool bold,
                  bool italic) {
    const QString name = faceName.left(kMaxFaceNameLength);
    const FaceLookup face = fonts.lookupFace(name);
    QFont font(face.found ? face.family : name);
    font.setPointSizeF(pointSize);
    font.setBold(bold || face.bold);
    font.setItalic(italic || face.italic);
    return font;
}

}  // namespace glyphora

namespace glyphora {

QFont mapFontForFace(const FontServices& fonts, const QString& faceName, qreal pointSize, bool bold,
                     bool italic) {
    QFont font = fontForFace(fonts, faceName, pointSize, bold, italic);
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::NoFontMerging));
    return font;
}

}  // namespace glyphora
