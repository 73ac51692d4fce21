#pragma once
// The styles of a family that come from more than one file: the same face installed twice (two
// versions, or one copy per foundry or format), of which programs silently draw only one.

#include <QString>
#include <vector>

#include "system/font_services.h"

namespace glyphora {

struct DuplicateStyle {
    QString styleName;            // as the first of its faces spells it
    std::vector<FaceInfo> faces;  // one per file, in the order the faces were given
};

// Of a family's faces (every file's faces, as FontServices::familyFaces gives them), the styles
// whose faces lie in more than one file, styles compared without regard to case, in the order
// of their first face. A style whose faces all lie in one file is no duplicate.
std::vector<DuplicateStyle> duplicateStyles(const std::vector<FaceInfo>& familyFaces);

}  // namespace glyphora
