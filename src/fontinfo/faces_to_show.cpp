/*
 * Puts the faces of a family in the order of its styles and labels them for a chooser. Faces
 * without a file are dropped first, so they neither appear nor count towards a duplicate style.
 * The label comes from one helper throughout, so sorting, counting and display agree on what a
 * style is.
 */
#include "fontinfo/faces_to_show.h"

#include <QFileInfo>
#include <QMap>
#include <algorithm>

namespace glyphora {

namespace {

QString styleLabel(const FaceInfo& face) {
    return face.styleName.isEmpty() ? face.fullName : face.styleName;
}

// The place of the face's style in `styleOrder`, without regard to case; after all of them
// when it is missing.
std::size_t stylePlace(const FaceInfo& face, const std::vector<FaceInfo>& styleOrder) {
    const auto found = std::find_if(styleOrder.begin(), styleOrder.end(), [&](const FaceInfo& s) {
        return QString::compare(styleLabel(s), styleLabel(face), Qt::CaseInsensitive) == 0;
    });
    // With no match `found` is the end, so the place equals the size of `styleOrder`: 4 for four
    // styles, behind places 0 to 3.
    return static_cast<std::size_t>(found - styleOrder.begin());
}

}  // namespace

std::vector<FaceToShow> familyFacesToShow(const std::vector<FaceInfo>& everyFile,
                                          const std::vector<FaceInfo>& styleOrder) {
    std::vector<FaceInfo> faces;
    QMap<QString, int> filesOfStyle;
    for (const FaceInfo& face : everyFile) {
        if (!face.file.isEmpty()) {
            faces.push_back(face);
            ++filesOfStyle[styleLabel(face).toCaseFolded()];
        }
    }
    // Stable, so files of the same style keep their order from `everyFile`.
    std::stable_sort(faces.begin(), faces.end(), [&](const FaceInfo& a, const FaceInfo& b) {
        return stylePlace(a, styleOrder) < stylePlace(b, styleOrder);
    });
    std::vector<FaceToShow> shown;
    for (const FaceInfo& face : faces) {
        QString label = styleLabel(face);
        // Case-folded like the counting above: "Bold" and "bold" from two files count 2, and both
        // get their file name.
        if (filesOfStyle.value(label.toCaseFolded()) > 1) {
            label += QStringLiteral(" (%1)").arg(QFileInfo(face.file).fileName());
        }
        shown.push_back({label, face.file, face.index});
    }
    return shown;
}

}  // namespace glyphora
