#pragma once
// Whether a face is of a serif or a sans serif design, as its OS/2 table says: the class of
// sFamilyClass, else the serif style of a Latin text PANOSE. fontconfig keeps neither, so the
// face is opened with FreeType, on a library of the call's own: any thread may call it.

#include <QString>

#include "system/font_services.h"

namespace glyphora {

FaceFindKeys::Design readFaceDesign(const QString& path, int faceIndex);

// The design that the OS/2 table's family class (its high byte) and PANOSE family type and serif
// style give.
FaceFindKeys::Design designOf(int familyClass, int panoseFamily, int panoseSerif);

}  // namespace glyphora
