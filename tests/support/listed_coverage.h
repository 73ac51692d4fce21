#pragma once
// A coverage of the test's own: the characters it is given, for faces whose character map a
// test chooses without a font file.

#include <QString>
#include <set>

#include "system/character_coverage.h"

namespace glyphora::test {

class ListedCoverage final : public CharacterCoverage {
public:
    explicit ListedCoverage(const QString& characters) {
        for (const char32_t c : characters.toUcs4()) {
            codes_.insert(c);
        }
    }

    bool contains(CodePoint c) const override { return codes_.count(c) != 0; }
    int countIn(CodePoint first, CodePoint last) const override {
        return static_cast<int>(std::distance(codes_.lower_bound(first), codes_.upper_bound(last)));
    }
    void forEachRange(const std::function<bool(CodePoint, CodePoint)>& visit) const override {
        for (auto it = codes_.begin(); it != codes_.end();) {
            const CodePoint first = *it;
            CodePoint last = first;
            while (++it != codes_.end() && *it == last + 1) {
                last = *it;
            }
            if (!visit(first, last)) {
                return;
            }
        }
    }

private:
    std::set<CodePoint> codes_;
};

// The characters `characters` as a face's coverage.
inline CoveragePtr coverageOf(const QString& characters) {
    return std::make_shared<ListedCoverage>(characters);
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
