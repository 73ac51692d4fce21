// The code points a coverage of runs covers, and the blocks a coverage touches with their
// counts, checked against a count per code point from Unicode's own files.
#include <gtest/gtest.h>

#include "support/qstring_printer.h"
#include "support/unicode_files.h"
#include "system/block_coverage.h"

namespace glyphora {
namespace {

std::vector<CodeRange> runsOf(const CharacterCoverage& coverage) {
    std::vector<CodeRange> runs;
    coverage.forEachRange([&](CodePoint first, CodePoint last) {
        // True asks for the next run; false would end the walk and leave the list short.
        runs.emplace_back(first, last);
        return true;
    });
    return runs;
}

TEST(RangeCoverage, RunsAreSortedAndMergedAndCountedByRange) {
    // One range per rule: 0x0045-0x0050 lies inside 0x0041-0x005A and adds nothing, 0x0400-0x040F
    // and 0x0410-0x041F touch and become one run, the reversed 0x0300-0x0200 is dropped, and
    // 0x10FFFE-0x200000 is cut at kLastCodePoint.
    const CoveragePtr coverage =
        rangeCoverage({{0x0400, 0x040F}, {0x0041, 0x005A}, {0x0410, 0x041F}, {0x0045, 0x0050},
                       {0x0300, 0x0200}, {0x10FFFE, 0x200000}});
    EXPECT_EQ(runsOf(*coverage), (std::vector<CodeRange>{
                                     {0x0041, 0x005A}, {0x0400, 0x041F}, {0x10FFFE, 0x10FFFF}}));
    // Both ends of a query count. 0x0050-0x0405 takes 11 code points from 0x0050-0x005A and 6 from
    // 0x0400-0x0405; a reversed query gives 0.
    const struct {
        CodePoint first, last;
        int count;
    } cases[] = {
        {0, kLastCodePoint, 26 + 32 + 2}, {0x0041, 0x0041, 1}, {0x0040, 0x0040, 0},
        {0x0050, 0x0405, 11 + 6},         {0x0420, 0x10FFFD, 0}, {0x0410, 0x0400, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(coverage->countIn(c.first, c.last), c.count) << std::hex << unsigned(c.first);
    }
    EXPECT_EQ(coverage->count(), 60);
    EXPECT_TRUE(coverage->contains(0x041F));
    EXPECT_FALSE(coverage->contains(0x0420));
    EXPECT_FALSE(coverage->contains(0x0300));
    int visits = 0;
    // The callback returns true on the first visit and false on the second, so the third run must
    // not be visited.
    coverage->forEachRange([&](CodePoint, CodePoint) { return ++visits < 2; });
    EXPECT_EQ(visits, 2);
}

// Per block, the covered assigned code points counted one by one.
std::vector<BlockCoverage> countedOneByOne(const CharacterCoverage& coverage) {
    // Static, so that the data file is read once for all the coverages compared.
    static const std::vector<bool> assigned = test::assignedOfUnicodeDataFile();
    std::vector<BlockCoverage> counted;
    for (const UnicodeBlock& block : UnicodeData::instance().blocks()) {
        BlockCoverage entry{&block, 0, 0};
        for (CodePoint c = block.first; c <= block.last; ++c) {
            entry.total += assigned[c] ? 1 : 0;
            entry.found += assigned[c] && coverage.contains(c) ? 1 : 0;
        }
        // A block with no covered assigned code point is left out, even when the coverage runs
        // over unassigned ones in it; coveredBlocks() has to do the same for the sizes to agree.
        if (entry.found > 0) {
            counted.push_back(entry);
        }
    }
    return counted;
}

void expectSameBlocks(const std::vector<BlockCoverage>& actual,
                      const std::vector<BlockCoverage>& expected) {
    // Stops before the loop could index past the end of a shorter list.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        // Compares addresses, so both lists must point at the blocks that UnicodeData::instance()
        // holds.
        EXPECT_EQ(actual[i].block, expected[i].block);
        EXPECT_EQ(actual[i].found, expected[i].found) << actual[i].block->name.toStdString();
        EXPECT_EQ(actual[i].total, expected[i].total) << actual[i].block->name.toStdString();
    }
}

TEST(CoveredBlocks, CountsEqualACountPerCodePoint) {
    // The empty coverage must give no blocks. U+F020-U+F0FF is private use, which UnicodeData.txt
    // lists as a First and Last pair, so its 224 code points count as assigned.
    const std::vector<std::vector<CodeRange>> cases = {
        {},
        {{0x0020, 0x007E}, {0x00A0, 0x00FF}},
        // runs over unassigned code points, across block ends and into the gap between blocks
        {{0x0360, 0x0420}, {0x2FD0, 0x3005}, {0x1F000, 0x1FFFF}},
        {{0x0000, kLastCodePoint}},
        {{0xF020, 0xF0FF}},
    };
    for (const std::vector<CodeRange>& ranges : cases) {
        SCOPED_TRACE(ranges.size());
        const CoveragePtr coverage = rangeCoverage(ranges);
        expectSameBlocks(coveredBlocks(*coverage), countedOneByOne(*coverage));
    }
}

TEST(CoveredBlocks, LatinGreekAndCyrillic) {
    // Basic Latin gives 0x007E - 0x0020 + 1 = 95 found of 128, since the control characters are
    // assigned and count in the total. The Greek run spans 25 code points, of which 24 are
    // assigned.
    const CoveragePtr coverage = rangeCoverage({{0x0020, 0x007E}, {0x0391, 0x03A9}, {0x0400, 0x04FF}});
    const std::vector<BlockCoverage> blocks = coveredBlocks(*coverage);
    ASSERT_EQ(blocks.size(), 3u);
    EXPECT_EQ(blocks[0].block->name, QStringLiteral("Basic Latin"));
    EXPECT_EQ(blocks[0].found, 95);
    EXPECT_EQ(blocks[0].total, 128);
    EXPECT_EQ(blocks[1].block->name, QStringLiteral("Greek and Coptic"));
    EXPECT_EQ(blocks[1].found, 0x03A9 - 0x0391);  // U+03A2 is unassigned
    EXPECT_EQ(blocks[1].total, 135);
    EXPECT_EQ(blocks[2].block->name, QStringLiteral("Cyrillic"));
    EXPECT_EQ(blocks[2].found, 256);
    EXPECT_EQ(blocks[2].total, 256);
}

}  // namespace
}  // namespace glyphora
