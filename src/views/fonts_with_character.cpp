/*
 * Both functions list a family's faces through FontServices and go through them in the order
 * given: one picks the face that stands for a name, the other keeps the fonts where some face
 * covers a code point.
 */
#include "views/fonts_with_character.h"

namespace glyphora {

std::optional<FaceInfo> regularFaceOf(const QString& faceName, const FontServices& services) {
    const FaceLookup lookup = services.lookupFace(faceName);
    const std::vector<FaceInfo> faces =
        services.enumerateFamily(lookup.found ? lookup.family : faceName);
    if (faces.empty()) {
        return std::nullopt;
    }
    const FaceInfo* upright = nullptr;
    for (const FaceInfo& face : faces) {
        if (!lookup.styleName.isEmpty()) {
            if (face.styleName == lookup.styleName.left(kMaxFaceNameLength)) {
                return face;
            }
            // With a style asked for, weight and slant are not looked at; if no face has that
            // style, `upright` is still null and the family's first face is returned.
            continue;
        }
        if (face.bold || face.italic) {
            continue;
        }
        // The order of the faces decides, not that of these names.
        for (const char* regular : {"Regular", "Book", "Normal", "Roman", "Medium"}) {
            if (face.styleName.compare(QLatin1String(regular), Qt::CaseInsensitive) == 0) {
                return face;
            }
        }
        if (upright == nullptr) {
            upright = &face;
        }
    }
    return upright != nullptr ? *upright : faces.front();
}

QStringList fontsWithCharacter(const QStringList& fonts, CodePoint codePoint,
                               const FontServices& services) {
    QStringList having;
    for (const QString& font : fonts) {
        for (const FaceInfo& face : services.enumerateFamily(font)) {
            if (services.faceCoverage(face.file, face.index)->contains(codePoint)) {
                having << font;
                // One covering face is enough, and stopping here adds the font once.
                break;
            }
        }
    }
    return having;
}

}  // namespace glyphora
