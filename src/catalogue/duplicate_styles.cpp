/*
 * Groups a family's faces by style name in one pass, then drops the groups that did not reach a
 * second file.
 */
#include "catalogue/duplicate_styles.h"

#include <algorithm>

namespace glyphora {

namespace {

bool sameStyle(const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

bool holdsFile(const std::vector<FaceInfo>& faces, const QString& file) {
    return std::any_of(faces.begin(), faces.end(),
                       [&](const FaceInfo& face) { return face.file == file; });
}

}  // namespace

std::vector<DuplicateStyle> duplicateStyles(const std::vector<FaceInfo>& familyFaces) {
    std::vector<DuplicateStyle> styles;
    for (const FaceInfo& face : familyFaces) {
        auto style = std::find_if(styles.begin(), styles.end(), [&](const DuplicateStyle& s) {
            return sameStyle(s.styleName, face.styleName);
        });
        if (style == styles.end()) {
            styles.push_back({face.styleName, {face}});
        } else if (!holdsFile(style->faces, face.file)) {
            // A further face of a file already held is left out, so the list's size counts files:
            // faces from a.ttc, a.ttc and b.ttf leave two entries, and the style stays.
            style->faces.push_back(face);
        }
    }
    std::erase_if(styles, [](const DuplicateStyle& s) { return s.faces.size() < 2; });
    return styles;
}

}  // namespace glyphora
