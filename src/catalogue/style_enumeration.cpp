#include "catalogue/style_enumeration.h"

namespace glyphora {

bool styleNamePasses(const QString& styleName) {
    for (const QChar c : styleName) {
        const char16_t u = c.unicode();
        if (u != u' ' && (u < u'A' || u > u'z')) {
            return false;
        }
    }
    return true;
}

QString fontTypeFor(int pitchAndFamily) {
    if ((pitchAndFamily & TMPF_TRUETYPE) != 0) {
        return QStringLiteral("TrueType");
    }
    if ((pitchAndFamily & TMPF_VECTOR) != 0) {
        return QStringLiteral("Adobe Type 1");
    }
    // Neither TrueType nor an outline: a bitmap face, in the OEM character set or any other, so
    // that no face is left showing the type of the font shown before it.
    return QStringLiteral("Raster");
}

int StyleEnumProc(const FaceInfo& face, StyleEnumTarget& target) {
    QString styleName = face.styleName.left(kMaxFaceNameLength);
    const qsizetype zero = styleName.indexOf(QChar(0));
    if (zero >= 0) {
        styleName.truncate(zero);
    }
    if (!styleNamePasses(styleName)) {
        styleName.clear();
    }
    if (!styleName.isEmpty()) {
        target.stylesCaption += styleName + QStringLiteral(", ");
    }
    target.currentFontType = fontTypeFor(face.pitchAndFamily);
    target.currCharPointSize = face.charSet == SYMBOL_CHARSET ? 20 : 30;
    return 1;
}

QString tidyStylesCaption(const QString& caption) {
    QString tidied = caption;
    if (tidied.size() >= 2) {
        tidied.remove(tidied.size() - 2, 1);
    }
    if (tidied.size() < 10) {
        tidied.clear();
    }
    return tidied;
}

}  // namespace glyphora
