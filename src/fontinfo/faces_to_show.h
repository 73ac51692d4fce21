#pragma once
// The faces that the Font Information window offers for a family, and how its face chooser
// names them.

#include <QString>
#include <vector>

#include "system/font_services.h"

namespace glyphora {

struct FaceToShow {
    QString label;
    QString file;
    int faceIndex = 0;
};

// Every file's face of a family (`everyFile`, as FontServices::familyFaces gives them) that
// has a file, in the order of the family's styles (`styleOrder`, as FontServices::enumerateFamily
// gives them: the order the detail pane lists them in), faces of a style missing there last. A
// face is named by its style (its full name when it has none); a style that several files hold
// is named once for each, with its file's name.
std::vector<FaceToShow> familyFacesToShow(const std::vector<FaceInfo>& everyFile,
                                          const std::vector<FaceInfo>& styleOrder);

}  // namespace glyphora
