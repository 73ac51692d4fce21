#include "platform/font_engine_match.h"

#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <string_view>
#include <utility>
#include <vector>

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

// The faces of the system's font set by a hash of their file, so that finding a face does not
// look at every installed face. Start-up makes only a few engines: the index is made at the
// kScansBeforeIndex-th look into the same set, and again when fontconfig's configuration or
// its set changes (another address or count).
class SystemFaceIndex {
  public:
    // The first face of `set` that namesFace takes, in the set's order; null when none.
    FcPattern* find(FcConfig* config, const FcFontSet* set, const char* file, int index,
                    const double* pixelSize) {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (config != config_ || set != set_ || set->nfont != nfont_ || set->fonts != fonts_) {
            config_ = config;
            set_ = set;
            nfont_ = set->nfont;
            fonts_ = set->fonts;
            scans_ = 0;
            byHash_.clear();
            byHash_.shrink_to_fit();
        }
        if (byHash_.empty() && ++scans_ >= kScansBeforeIndex) {
            build(set);
        }
        if (byHash_.empty()) {
            for (int i = 0; i < set->nfont; ++i) {
                if (namesFace(file, index, pixelSize, set->fonts[i])) {
                    return set->fonts[i];
                }
            }
            return nullptr;
        }
        const std::size_t hash = hashOf(file);
        auto candidate = std::lower_bound(byHash_.begin(), byHash_.end(), std::pair(hash, 0));
        for (; candidate != byHash_.end() && candidate->first == hash; ++candidate) {
            FcPattern* face = set->fonts[candidate->second];
            if (namesFace(file, index, pixelSize, face)) {
                return face;
            }
        }
        return nullptr;
    }

  private:
    static constexpr int kScansBeforeIndex = 8;

    static std::size_t hashOf(const char* file) {
        return std::hash<std::string_view>()(std::string_view(file));
    }

    void build(const FcFontSet* set) {
        byHash_.reserve(static_cast<std::size_t>(set->nfont));
        for (int i = 0; i < set->nfont; ++i) {
            FcChar8* file = nullptr;
            if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) == FcResultMatch) {
                byHash_.emplace_back(hashOf(reinterpret_cast<const char*>(file)), i);
            }
        }
        // By hash, and within a hash in the set's order.
        std::sort(byHash_.begin(), byHash_.end());
        if (byHash_.empty()) {
            scans_ = 0;
        }
    }

    std::mutex mutex_;
    FcConfig* config_ = nullptr;
    const FcFontSet* set_ = nullptr;
    int nfont_ = 0;
    FcPattern** fonts_ = nullptr;
    int scans_ = 0;
    std::vector<std::pair<std::size_t, int>> byHash_;
};

SystemFaceIndex& systemFaces() {
    static SystemFaceIndex index;
    return index;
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
    const char* fileName = reinterpret_cast<const char*>(file);
    const double* size = sized ? &pixelSize : nullptr;
    if (const FcFontSet* system = FcConfigGetFonts(config, FcSetSystem)) {
        if (FcPattern* face = systemFaces().find(config, system, fileName, index, size)) {
            return FcFontRenderPrepare(config, pattern, face);
        }
    }
    // The program's own files (the previewed ones), few: looked through in turn.
    const FcFontSet* added = FcConfigGetFonts(config, FcSetApplication);
    for (int i = 0; added != nullptr && i < added->nfont; ++i) {
        if (namesFace(fileName, index, size, added->fonts[i])) {
            return FcFontRenderPrepare(config, pattern, added->fonts[i]);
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
