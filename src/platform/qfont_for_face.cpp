#include "platform/qfont_for_face.h"

#include <algorithm>

namespace glyphora {
namespace {

constexpr int kBoldWeight = 700;

// A face found by full name: drawn by its style name, or, when bold or italic are asked for
// on top of its own style, as the family's face nearest to its weight and width with them.
void selectNamedFace(QFont& font, const FaceLookup& face, bool bold, bool italic) {
    const bool addsStyle = (bold && !face.bold) || (italic && !face.italic);
    if (!addsStyle) {
        font.setStyleName(face.styleName);
        font.setBold(face.bold);
        font.setItalic(face.italic);
        return;
    }
    font.setWeight(
        static_cast<QFont::Weight>(bold ? std::max(face.weight, kBoldWeight) : face.weight));
    font.setStretch(face.stretch);
    font.setItalic(italic || face.italic);
}

}  // namespace

QFont fontForFace(const FontServices& fonts, const QString& faceName, qreal pointSize, bool bold,
                  bool italic) {
    const QString name = faceName.left(kMaxFaceNameLength);
    const FaceLookup face = fonts.lookupFace(name);
    QFont font(face.found ? face.family : name);
    if (face.styleName.isEmpty()) {
        font.setBold(bold);
        font.setItalic(italic);
    } else {
        selectNamedFace(font, face, bold, italic);
    }
    font.setPointSizeF(pointSize);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

void synthesizeBoldAtEverySize() {
    qputenv("QT_NO_SYNTHESIZED_BOLD_LIMIT", "1");
}

}  // namespace glyphora
