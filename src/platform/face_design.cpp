#include "platform/face_design.h"

#include "platform/freetype_handles.h"

#include FT_TRUETYPE_TABLES_H

namespace glyphora {

using Design = FaceFindKeys::Design;

Design designOf(int familyClass, int panoseFamily, int panoseSerif) {
    if (familyClass == 8) {
        return Design::Sans;
    }
    if ((familyClass >= 1 && familyClass <= 5) || familyClass == 7) {
        return Design::Serif;
    }
    // Ornamentals, scripts and symbols are neither.
    if (familyClass == 9 || familyClass == 10 || familyClass == 12) {
        return Design::Unknown;
    }
    // PANOSE family kind 2 is Latin text; its serif styles 11 to 13 are the sans serif ones.
    if (panoseFamily == 2 && panoseSerif >= 11 && panoseSerif <= 13) {
        return Design::Sans;
    }
    if (panoseFamily == 2 && panoseSerif >= 2 && panoseSerif <= 10) {
        return Design::Serif;
    }
    return Design::Unknown;
}

Design readFaceDesign(const QString& path, int faceIndex) {
    const FreeTypeLibrary library = openFreeTypeLibrary();
    FT_Error error = 0;
    const FreeTypeFace face =
        library ? openFreeTypeFace(library.get(), path, faceIndex, &error) : nullptr;
    const auto* os2 =
        face ? static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face.get(), FT_SFNT_OS2)) : nullptr;
    if (os2 == nullptr) {
        return Design::Unknown;
    }
    // The class in sFamilyClass's high byte; PANOSE's family type and serif style.
    return designOf(os2->sFamilyClass >> 8, os2->panose[0], os2->panose[1]);
}

}  // namespace glyphora
