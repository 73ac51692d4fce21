#include "platform/font_engine_match.h"

#include <dlfcn.h>

#include <atomic>
#include <cstring>

namespace glyphora {
namespace {

std::atomic<bool> matchByFile{false};

using FontMatch = FcPattern* (*)(FcConfig*, FcPattern*, FcResult*);

// fontconfig's own FcFontMatch, which the definition below hides from the program.
FontMatch fontconfigMatch() {
    static const FontMatch match = reinterpret_cast<FontMatch>(dlsym(RTLD_NEXT, "FcFontMatch"));
    return match;
}

// Whether `face` is the one the pattern's file, index and (for a bitmap face) pixel size name.
// The file is compared first: it tells almost every face apart at once.
bool namesFace(const char* file, int index, const double* pixelSize, FcPattern* face) {
    FcChar8* faceFile = nullptr;
    int faceIndex = 0;
    if (FcPatternGetString(face, FC_FILE, 0, &faceFile) != FcResultMatch ||
        std::strcmp(reinterpret_cast<const char*>(faceFile), file) != 0 ||
        FcPatternGetInteger(face, FC_INDEX, 0, &faceIndex) != FcResultMatch ||
        faceIndex != index) {
        return false;
    }
    // A variable font's own entry stands for all its instances, which are listed beside it,
    // each with its own index; an engine draws one instance.
    FcBool variable = FcFalse;
    if (FcPatternGetBool(face, FC_VARIABLE, 0, &variable) == FcResultMatch && variable) {
        return false;
    }
    double facePixelSize = 0;
    return pixelSize == nullptr ||
           FcPatternGetDouble(face, FC_PIXEL_SIZE, 0, &facePixelSize) != FcResultMatch ||
           facePixelSize == *pixelSize;
}

}  // namespace

void matchFontEnginesByFile() { matchByFile = true; }

FcPattern* preparedFaceNamedBy(FcConfig* config, FcPattern* pattern) {
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(pattern, FC_FILE, 0, &file) != FcResultMatch ||
        FcPatternGetInteger(pattern, FC_INDEX, 0, &index) != FcResultMatch) {
        return nullptr;
    }
    double pixelSize = 0;
    const bool sized = FcPatternGetDouble(pattern, FC_PIXEL_SIZE, 0, &pixelSize) == FcResultMatch;
    for (const FcSetName setName : {FcSetSystem, FcSetApplication}) {
        const FcFontSet* set = FcConfigGetFonts(config, setName);
        for (int i = 0; set != nullptr && i < set->nfont; ++i) {
            if (namesFace(reinterpret_cast<const char*>(file), index, sized ? &pixelSize : nullptr,
                          set->fonts[i])) {
                return FcFontRenderPrepare(config, pattern, set->fonts[i]);
            }
        }
    }
    return nullptr;
}

}  // namespace glyphora

// The program's own FcFontMatch: the dynamic linker binds the calls of Qt (and of every other
// library) to this definition in the program before fontconfig's.
extern "C" FcPattern* FcFontMatch(FcConfig* config, FcPattern* pattern, FcResult* result) {
    if (glyphora::matchByFile) {
        if (FcPattern* face = glyphora::preparedFaceNamedBy(config, pattern)) {
            *result = FcResultMatch;
            return face;
        }
    }
    return glyphora::fontconfigMatch()(config, pattern, result);
}
