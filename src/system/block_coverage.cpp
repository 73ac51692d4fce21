/*
 * Counts, for each Unicode block, the assigned characters that a face covers, and returns the
 * blocks with at least one, in block order. It intersects the face's runs, the assigned runs and
 * the blocks with cursors that only move forward, so all three must be sorted by code. The results
 * are given the addresses of blocks held by `unicode`, which must therefore outlive them.
 */
#include "system/block_coverage.h"

#include <algorithm>

namespace glyphora {

std::vector<BlockCoverage> coveredBlocks(const CharacterCoverage& coverage,
                                         const UnicodeData& unicode) {
    const std::vector<UnicodeBlock>& blocks = unicode.blocks();
    const std::vector<CodeRange>& assigned = unicode.assignedRanges();
    std::vector<int> found(blocks.size(), 0);
    // One pass over the face's runs, the assigned runs and the blocks, all in code order.
    auto assignedAt = assigned.begin();
    auto blockAt = blocks.begin();
    coverage.forEachRange([&](CodePoint first, CodePoint last) {
        while (assignedAt != assigned.end() && assignedAt->second < first) {
            ++assignedAt;
        }
        // Walks on a copy of the cursor, since an assigned run that reaches past `last` may also
        // overlap the face's next run.
        for (auto a = assignedAt; a != assigned.end() && a->first <= last; ++a) {
            CodePoint from = std::max(first, a->first);
            const CodePoint to = std::min(last, a->second);
            while (from <= to) {
                while (blockAt != blocks.end() && blockAt->last < from) {
                    ++blockAt;
                }
                if (blockAt == blocks.end()) {
                    return false;
                }
                if (blockAt->first > to) {
                    break;  // outside every block up to the next one
                }
                // Splits an overlap at block borders: 0x70 to 0x90 over blocks ending at 0x7F and
                // 0xFF adds 16 to the first, then resumes at 0x80 and adds 17 to the second.
                from = std::max(from, blockAt->first);
                const CodePoint end = std::min(to, blockAt->last);
                found[static_cast<std::size_t>(blockAt - blocks.begin())] +=
                    static_cast<int>(end - from) + 1;
                from = end + 1;
            }
        }
        return true;
    });
    std::vector<BlockCoverage> covered;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        if (found[i] > 0) {
            covered.push_back({&blocks[i], found[i], blocks[i].assigned});
        }
    }
    return covered;
}

}  // namespace glyphora
