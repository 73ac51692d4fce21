/*
 * Keeps covered code points as a sorted list of runs, which the constructor builds and nothing
 * changes afterwards. The sorting and merging done there give the order that the binary search in
 * firstEndingAtOrAfter needs, and both contains and countIn start from the run it finds. A
 * coverage of nothing is one shared object that needs no list.
 */
#include "system/character_coverage.h"

#include <algorithm>

namespace glyphora {

namespace {

class EmptyCoverage final : public CharacterCoverage {
public:
    bool contains(CodePoint) const override { return false; }
    int countIn(CodePoint, CodePoint) const override { return 0; }
    void forEachRange(const std::function<bool(CodePoint, CodePoint)>&) const override {}
};

// Sorted runs that neither overlap nor touch.
class RangeCoverage final : public CharacterCoverage {
public:
    explicit RangeCoverage(std::vector<CodeRange> ranges) {
        std::sort(ranges.begin(), ranges.end());
        for (const CodeRange& range : ranges) {
            if (range.first > range.second || range.first > kLastCodePoint) {
                continue;
            }
            const CodePoint last = std::min(range.second, kLastCodePoint);
            // The + 1 also joins runs that touch: 5-9 and 10-12 become 5-12. Kept ends never
            // exceed kLastCodePoint, so it cannot overflow.
            if (!ranges_.empty() && range.first <= ranges_.back().second + 1) {
                // The maximum matters when a run lies inside the kept one: 7-9 after 5-20 must not
                // shorten it.
                ranges_.back().second = std::max(ranges_.back().second, last);
            } else {
                ranges_.emplace_back(range.first, last);
            }
        }
    }

    bool contains(CodePoint codePoint) const override {
        const auto it = firstEndingAtOrAfter(codePoint);
        return it != ranges_.end() && it->first <= codePoint;
    }

    int countIn(CodePoint first, CodePoint last) const override {
        if (first > last) {
            return 0;
        }
        int count = 0;
        for (auto it = firstEndingAtOrAfter(first); it != ranges_.end() && it->first <= last;
             ++it) {
            // Clips the run to the asked span: run 5-12 within 10-20 adds 12 - 10 + 1 = 3.
            count += static_cast<int>(std::min(it->second, last) - std::max(it->first, first)) + 1;
        }
        return count;
    }

    void forEachRange(const std::function<bool(CodePoint, CodePoint)>& visit) const override {
        for (const CodeRange& range : ranges_) {
            if (!visit(range.first, range.second)) {
                return;
            }
        }
    }

private:
    // Searching by end works because separate runs in ascending order have ascending ends too.
    std::vector<CodeRange>::const_iterator firstEndingAtOrAfter(CodePoint codePoint) const {
        return std::lower_bound(
            ranges_.begin(), ranges_.end(), codePoint,
            [](const CodeRange& range, CodePoint c) { return range.second < c; });
    }

    std::vector<CodeRange> ranges_;
};

}  // namespace

CoveragePtr rangeCoverage(std::vector<CodeRange> ranges) {
    return std::make_shared<RangeCoverage>(std::move(ranges));
}

CoveragePtr emptyCoverage() {
    static const CoveragePtr empty = std::make_shared<EmptyCoverage>();
    return empty;
}

}  // namespace glyphora
