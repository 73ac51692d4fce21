#pragma once
// FreeType's library and face objects held for as long as a reader needs them, and freed when
// it is done. Each holder is one thread's: a library is never shared between threads.

#include <ft2build.h>
#include FT_FREETYPE_H

#include <QFile>
#include <QString>
#include <memory>
#include <type_traits>

namespace glyphora {

struct FreeTypeLibraryCloser {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct FreeTypeFaceCloser {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using FreeTypeLibrary = std::unique_ptr<std::remove_pointer_t<FT_Library>, FreeTypeLibraryCloser>;
using FreeTypeFace = std::unique_ptr<std::remove_pointer_t<FT_Face>, FreeTypeFaceCloser>;

// A library of its own; null when FreeType cannot start.
inline FreeTypeLibrary openFreeTypeLibrary() {
    FT_Library library = nullptr;
    return FT_Init_FreeType(&library) == 0 ? FreeTypeLibrary(library) : nullptr;
}

// The face `faceIndex` of the file `path`; null, with FreeType's error in `error`, when it cannot
// be opened.
inline FreeTypeFace openFreeTypeFace(FT_Library library, const QString& path, int faceIndex,
                                     FT_Error* error) {
    FT_Face face = nullptr;
    *error = FT_New_Face(library, QFile::encodeName(path).constData(), faceIndex, &face);
    return *error == 0 ? FreeTypeFace(face) : nullptr;
}

}  // namespace glyphora
