#pragma once
// The code points that one face's character map covers. The font layer makes it from what the
// font system already knows of the face (for an installed face, without reading its file), reads
// it once per face and keeps it; everything that asks which characters a face has (the map's
// character pages, finding fonts, the font information, the samples in a face's own script)
// asks this one object.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace glyphora {

// A code point, U+0000 to U+10FFFF.
using CodePoint = char32_t;
inline constexpr CodePoint kLastCodePoint = 0x10FFFF;

class CharacterCoverage {
public:
    virtual ~CharacterCoverage() = default;

    virtual bool contains(CodePoint codePoint) const = 0;

    // How many code points from `first` to `last` (both included) the face covers.
    virtual int countIn(CodePoint first, CodePoint last) const = 0;

    // Calls `visit` for each run of covered code points, in code order, each run as its first
    // and last code point (both included); stops when `visit` returns false.
    virtual void forEachRange(const std::function<bool(CodePoint first, CodePoint last)>& visit) const = 0;

    // How many code points the face covers in all.
    int count() const { return countIn(0, kLastCodePoint); }
};

using CoveragePtr = std::shared_ptr<const CharacterCoverage>;

// A coverage that covers nothing: what a face that cannot be read has.
CoveragePtr emptyCoverage();

// A run of code points, its first and last both included.
using CodeRange = std::pair<CodePoint, CodePoint>;

// A coverage of the given runs (in any order; overlapping runs count once): what a face of a
// font table that lists its characters itself has, the tests' fake font tables among them.
CoveragePtr rangeCoverage(std::vector<CodeRange> ranges);

}  // namespace glyphora
