/*
 * Opens a face with FreeType directly and walks its active character map, collecting each code
 * into a set that stays empty when the library or the face cannot be opened.
 */
#include "support/cmap_codes.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include "system/file_names.h"

namespace glyphora::test {

std::set<CodePoint> cmapCodes(const QString& path, int faceIndex) {
    std::set<CodePoint> codes;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        return codes;
    }
    if (FT_New_Face(library, encodeFileName(path).constData(), faceIndex, &face) == 0) {
        // FreeType leaves charmap null when it finds no Unicode map to select.
        if (face->charmap == nullptr && face->num_charmaps > 0) {
            FT_Set_Charmap(face, face->charmaps[0]);
        }
        FT_UInt glyph = 0;
        for (FT_ULong c = FT_Get_First_Char(face, &glyph); glyph != 0;
             c = FT_Get_Next_Char(face, c, &glyph)) {
            codes.insert(static_cast<CodePoint>(c));
        }
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    return codes;
}

}  // namespace glyphora::test
