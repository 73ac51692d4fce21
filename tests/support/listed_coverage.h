#pragma once
// Coverages of the test's own: the characters of a string, for faces whose character map a
// test chooses without a font file.

#include <QString>
#include <set>
#include <vector>

#include "system/character_coverage.h"

namespace glyphora::test {

// The characters of `characters` as runs of code points, in code order.
inline std::vector<CodeRange> rangesOf(const QString& characters) {
    std::set<CodePoint> codes;
    for (const char32_t c : characters.toUcs4()) {
        codes.insert(c);
    }
    std::vector<CodeRange> ranges;
    for (const CodePoint c : codes) {
        if (!ranges.empty() && ranges.back().second + 1 == c) {
            ranges.back().second = c;
        } else {
            ranges.emplace_back(c, c);
        }
    }
    return ranges;
}

// The characters `characters` as a face's coverage.
inline CoveragePtr coverageOf(const QString& characters) {
    return rangeCoverage(rangesOf(characters));
}

// Every code point from `first` to `last`, as a string for coverageOf.
inline QString codeRange(CodePoint first, CodePoint last) {
    QString text;
    for (CodePoint c = first; c <= last; ++c) {
        text += QString::fromUcs4(&c, 1);
    }
    return text;
}

}  // namespace glyphora::test
