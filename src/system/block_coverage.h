#pragma once
// Which Unicode blocks a face's characters fall in, and how much of each the face covers.

#include <vector>

#include "system/character_coverage.h"
#include "system/unicode_data.h"

namespace glyphora {

struct BlockCoverage {
    const UnicodeBlock* block = nullptr;
    int found = 0;  // the block's assigned code points that the face covers
    int total = 0;  // the block's assigned code points
};

// Every block in which the face covers at least one assigned code point, in code order.
std::vector<BlockCoverage> coveredBlocks(const CharacterCoverage& coverage,
                                         const UnicodeData& unicode = UnicodeData::instance());

}  // namespace glyphora
