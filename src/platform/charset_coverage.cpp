/*
 * Answers coverage questions straight from a fontconfig charset, walking its bitmap pages rather
 * than unpacking them. charsetCoverage and fileCoverage each end in a CharsetCoverage that owns
 * one reference, either added to a charset held elsewhere or taken over from one newly built
 * through FreeType. Without a charset both fall back to emptyCoverage(), so the class is not given
 * a null one.
 */
#include "platform/charset_coverage.h"

#include <fontconfig/fcfreetype.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <bit>

#include "system/file_names.h"

namespace glyphora {
namespace {

constexpr FcChar32 kPageSize = 256;
constexpr FcChar32 kBitsPerWord = 32;

class CharsetCoverage final : public CharacterCoverage {
public:
    // Takes over one reference to the charset.
    explicit CharsetCoverage(FcCharSet* charset) : charset_(charset) {}
    ~CharsetCoverage() override { FcCharSetDestroy(charset_); }
    // A copy would destroy the same reference a second time.
    CharsetCoverage(const CharsetCoverage&) = delete;
    CharsetCoverage& operator=(const CharsetCoverage&) = delete;

    bool contains(CodePoint codePoint) const override {
        return FcCharSetHasChar(charset_, codePoint) != FcFalse;
    }

    int countIn(CodePoint first, CodePoint last) const override {
        if (first > last) {
            return 0;
        }
        int count = 0;
        FcChar32 map[FC_CHARSET_MAP_SIZE];
        // The page search starts at the page of `first` (fontconfig looks the page up).
        FcChar32 next = first & ~(kPageSize - 1);
        // Pages come in rising order, so the first one beyond `last` ends the count.
        for (FcChar32 page = FcCharSetNextPage(charset_, map, &next);
             page != FC_CHARSET_DONE && page <= last;
             page = FcCharSetNextPage(charset_, map, &next)) {
            for (FcChar32 word = 0; word < FC_CHARSET_MAP_SIZE; ++word) {
                const FcChar32 base = page + word * kBitsPerWord;
                FcChar32 bits = map[word];
                if (bits == 0 || base + kBitsPerWord - 1 < first || base > last) {
                    continue;
                }
                if (base < first) {
                    // Both shifts stay within 1 to 31, as words wholly outside the range were
                    // skipped. Counting 65 to 90 in the word at 64, this mask clears bit 0 and the
                    // next one, shifted by 5, keeps bits 0 to 26, which leaves at most 26.
                    bits &= ~0u << (first - base);
                }
                if (base + kBitsPerWord - 1 > last) {
                    bits &= ~0u >> (base + kBitsPerWord - 1 - last);
                }
                count += std::popcount(bits);
            }
            if (next == FC_CHARSET_DONE) {
                break;
            }
        }
        return count;
    }

    void forEachRange(const std::function<bool(CodePoint, CodePoint)>& visit) const override {
        FcChar32 map[FC_CHARSET_MAP_SIZE];
        FcChar32 next = 0;
        // The run is kept outside the loops, so it goes on across word and page borders.
        bool open = false;
        CodePoint runFirst = 0;
        CodePoint runLast = 0;
        for (FcChar32 page = FcCharSetFirstPage(charset_, map, &next); page != FC_CHARSET_DONE;
             page = FcCharSetNextPage(charset_, map, &next)) {
            for (FcChar32 word = 0; word < FC_CHARSET_MAP_SIZE; ++word) {
                // Each step takes the lowest set bit and then clears it. Bits 1011 in the word at
                // 64 give 64, 65 and 67, so 64 to 65 is reported when 67 breaks the run.
                for (FcChar32 bits = map[word]; bits != 0; bits &= bits - 1) {
                    const CodePoint c = page + word * kBitsPerWord +
                                        static_cast<FcChar32>(std::countr_zero(bits));
                    if (open && c == runLast + 1) {
                        runLast = c;
                        continue;
                    }
                    if (open && !visit(runFirst, runLast)) {
                        return;
                    }
                    open = true;
                    runFirst = runLast = c;
                }
            }
            if (next == FC_CHARSET_DONE) {
                break;
            }
        }
        // The last run has no successor that would report it; an empty charset opens no run, and
        // visit is not called.
        if (open) {
            visit(runFirst, runLast);
        }
    }

private:
    FcCharSet* charset_;
};

struct FreetypeFace {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FreetypeFace(const QString& path, int faceIndex) {
        if (FT_Init_FreeType(&library) == 0 &&
            FT_New_Face(library, encodeFileName(path).constData(), faceIndex, &face) != 0) {
            face = nullptr;
        }
    }
    ~FreetypeFace() {
        // The face belongs to the library, so it is released first.
        if (face != nullptr) {
            FT_Done_Face(face);
        }
        if (library != nullptr) {
            FT_Done_FreeType(library);
        }
    }
    FreetypeFace(const FreetypeFace&) = delete;
    FreetypeFace& operator=(const FreetypeFace&) = delete;
};

}  // namespace

CoveragePtr charsetCoverage(const FcCharSet* charset) {
    if (charset == nullptr) {
        return emptyCoverage();
    }
    // A reference, not a copy: a charset of the cache keeps its cache mapped.
    return std::make_shared<CharsetCoverage>(FcCharSetCopy(const_cast<FcCharSet*>(charset)));
}

CoveragePtr fileCoverage(const QString& path, int faceIndex) {
    const FreetypeFace face(path, faceIndex);
    if (face.face == nullptr) {
        return emptyCoverage();
    }
    FcCharSet* charset = FcFreeTypeCharSet(face.face, nullptr);
    if (charset == nullptr) {
        return emptyCoverage();
    }
    // The new charset comes with its own reference, which is handed over without FcCharSetCopy,
    // and it outlives the face closed on return.
    return std::make_shared<CharsetCoverage>(charset);
}

}  // namespace glyphora
