#include "system/character_coverage.h"

namespace glyphora {

namespace {

class EmptyCoverage final : public CharacterCoverage {
public:
    bool contains(CodePoint) const override { return false; }
    int countIn(CodePoint, CodePoint) const override { return 0; }
    void forEachRange(const std::function<bool(CodePoint, CodePoint)>&) const override {}
};

}  // namespace

CoveragePtr emptyCoverage() {
    static const CoveragePtr empty = std::make_shared<EmptyCoverage>();
    return empty;
}

}  // namespace glyphora
