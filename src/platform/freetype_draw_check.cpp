#include "platform/freetype_draw_check.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <vector>

#include "platform/added_font_files.h"
#include "system/file_names.h"

namespace glyphora {
namespace {

// FreeType's text for an error code, from FreeType's own list of them.
QString freetypeErrorText(FT_Error error) {
#undef FTERRORS_H_
#define FT_ERROR_START_LIST switch (error) {
#define FT_ERRORDEF(e, v, s) \
    case v:                  \
        return QStringLiteral(s);
#define FT_ERROR_END_LIST }
#include FT_ERRORS_H
    return QStringLiteral("FreeType error %1").arg(error);
}

// One way Qt draws a glyph: the load flags, and the render mode (none: the outline is only
// walked, as for a path).
struct DrawWay {
    FT_Int32 loadFlags;
    bool render;
    FT_Render_Mode renderMode;
};

// The screen: Qt's hinting styles (full, by the font's own instructions as well as FreeType's
// choice, light, none) in gray levels, full hinting in black and white and for sub-pixel
// rendering.
constexpr DrawWay kScreenWays[] = {
    {FT_LOAD_DEFAULT, true, FT_RENDER_MODE_NORMAL},
    {FT_LOAD_DEFAULT | FT_LOAD_NO_AUTOHINT, true, FT_RENDER_MODE_NORMAL},
    {FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT, true, FT_RENDER_MODE_NORMAL},
    {FT_LOAD_DEFAULT | FT_LOAD_NO_HINTING, true, FT_RENDER_MODE_NORMAL},
    {FT_LOAD_DEFAULT | FT_LOAD_TARGET_MONO, true, FT_RENDER_MODE_MONO},
    {FT_LOAD_DEFAULT | FT_LOAD_TARGET_LCD, true, FT_RENDER_MODE_LCD},
};
// Print: unhinted outlines without bitmaps at print resolution, and the unscaled outline that
// the printer's font embedding reads.
constexpr DrawWay kPrintWays[] = {
    {FT_LOAD_DEFAULT | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP, true, FT_RENDER_MODE_NORMAL},
    {FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP, false, FT_RENDER_MODE_NORMAL},
};
// Pixel sizes: a small one, the sample's largest on the screen (20 points), the same on a
// screen of twice the density, and the sample's largest in print.
constexpr FT_UInt kScreenPixelSizes[] = {8, 27, 54};
constexpr FT_UInt kPrintPixelSize = 333;

class FreetypeFace {
  public:
    FreetypeFace(const QString& path, int faceIndex) {
        error_ = FT_Init_FreeType(&library_);
        if (error_ == 0) {
            error_ = FT_New_Face(library_, encodeFileName(path).constData(), faceIndex, &face_);
        }
    }
    FreetypeFace(const FreetypeFace&) = delete;
    FreetypeFace& operator=(const FreetypeFace&) = delete;
    ~FreetypeFace() {
        if (face_ != nullptr) {
            FT_Done_Face(face_);
        }
        if (library_ != nullptr) {
            FT_Done_FreeType(library_);
        }
    }
    FT_Error error() const { return error_; }
    FT_Face face() const { return face_; }

  private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
    FT_Error error_ = 0;
};

std::vector<FT_UInt> glyphsFor(FT_Face face, const std::vector<char32_t>& characters) {
    std::set<FT_UInt> glyphs{0};
    for (int map = 0; map < face->num_charmaps; ++map) {
        FT_CharMap charmap = face->charmaps[map];
        if (FT_Set_Charmap(face, charmap) != 0) {
            continue;
        }
        const bool symbol = charmap->encoding == FT_ENCODING_MS_SYMBOL;
        for (const char32_t c : characters) {
            glyphs.insert(FT_Get_Char_Index(face, c));
            if (symbol && c < 0x100) {
                glyphs.insert(FT_Get_Char_Index(face, 0xF000 + c));
            }
        }
    }
    return {glyphs.begin(), glyphs.end()};
}

FT_Error walkOutline(FT_Outline& outline) {
    const FT_Outline_Funcs funcs{
        [](const FT_Vector*, void*) { return 0; },
        [](const FT_Vector*, void*) { return 0; },
        [](const FT_Vector*, const FT_Vector*, void*) { return 0; },
        [](const FT_Vector*, const FT_Vector*, const FT_Vector*, void*) { return 0; },
        0,
        0,
    };
    return FT_Outline_Decompose(&outline, &funcs, nullptr);
}

FT_Error drawGlyph(FT_Face face, FT_UInt glyph, const DrawWay& way) {
    FT_Error error = FT_Load_Glyph(face, glyph, way.loadFlags);
    if (error != 0) {
        return error;
    }
    FT_GlyphSlot slot = face->glyph;
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        if (!way.render) {
            return walkOutline(slot->outline);
        }
        return FT_Render_Glyph(slot, way.renderMode);
    }
    return 0;
}

template <std::size_t N>
FT_Error drawGlyphs(FT_Face face, const std::vector<FT_UInt>& glyphs, const DrawWay (&ways)[N]) {
    for (const DrawWay& way : ways) {
        for (const FT_UInt glyph : glyphs) {
            if (const FT_Error error = drawGlyph(face, glyph, way)) {
                return error;
            }
        }
    }
    return 0;
}

// Every way at every size: the sizes above for a scalable face, each strike of a bitmap face.
FT_Error drawEveryWay(FT_Face face, const std::vector<FT_UInt>& glyphs) {
    if (!FT_IS_SCALABLE(face)) {
        for (int strike = 0; strike < face->num_fixed_sizes; ++strike) {
            FT_Error error = FT_Select_Size(face, strike);
            if (error == 0) {
                error = drawGlyphs(face, glyphs, kScreenWays);
            }
            if (error != 0) {
                return error;
            }
        }
        return 0;
    }
    for (const FT_UInt size : kScreenPixelSizes) {
        FT_Error error = FT_Set_Pixel_Sizes(face, 0, size);
        if (error == 0) {
            error = drawGlyphs(face, glyphs, kScreenWays);
        }
        if (error != 0) {
            return error;
        }
    }
    FT_Error error = FT_Set_Pixel_Sizes(face, 0, kPrintPixelSize);
    if (error == 0) {
        error = drawGlyphs(face, glyphs, kPrintWays);
    }
    return error;
}

std::vector<char32_t> drawnCharacters(const QString& text) {
    std::vector<char32_t> characters;
    for (const char32_t c : text.toUcs4()) {
        if (c >= 0x20) {
            characters.push_back(c);
        }
    }
    return characters;
}

}  // namespace

std::optional<QString> freetypeDrawFailure(const QString& path, int faceIndex,
                                           const QString& text) {
    const FreetypeFace opened(path, faceIndex);
    if (opened.error() != 0) {
        return freetypeErrorText(opened.error());
    }
    const FT_Error error =
        drawEveryWay(opened.face(), glyphsFor(opened.face(), drawnCharacters(text)));
    if (error != 0) {
        return freetypeErrorText(error);
    }
    return std::nullopt;
}

DrawCheck FreetypeDrawChecks::check(const QString& path, int faceIndex, const QString& text) {
    Face& face = faces_[{AddedFontFiles::normalPath(path), faceIndex}];
    if (!face.failure) {
        QString untried;
        for (const char32_t c : drawnCharacters(text)) {
            if (face.tried.insert(c).second) {
                untried.append(QString::fromUcs4(&c, 1));
            }
        }
        if (!untried.isEmpty() || !face.opened) {
            face.opened = true;
            face.failure = freetypeDrawFailure(path, faceIndex, untried);
        }
    }
    if (face.failure) {
        return {false, *face.failure};
    }
    return {};
}

}  // namespace glyphora
