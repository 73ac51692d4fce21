// The Unicode data from ICU, checked against Unicode's own files (Debian's unicode-data).
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "support/qstring_printer.h"
#include "support/unicode_files.h"
#include "system/unicode_data.h"

namespace glyphora {
namespace {

// The tests compare the blocks and assigned code points of UnicodeData with those the test helpers
// read from Unicode's files, and check block lookup, character names and name search on fixed
// cases. Most use the shared instance or static calls; two construct their own object with a
// different list path to see where block names come from. looseName drops spaces, underscores,
// hyphens and case, so that two spellings of one name compare equal.
QString looseName(QString name) {
    return name.remove(u' ').remove(u'_').remove(u'-').toCaseFolded();
}

TEST(UnicodeData, BlocksAreUnicodesInCodeOrderWithItsSpelling) {
    const std::vector<test::FileBlock> expected = test::blocksOfBlocksFile();
    const std::vector<UnicodeBlock>& blocks = UnicodeData::instance().blocks();
    // The loop reads both lists by one index, so unequal sizes must end the test here.
    ASSERT_EQ(blocks.size(), expected.size());
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        SCOPED_TRACE(expected[i].name.toStdString());
        EXPECT_EQ(blocks[i].first, expected[i].first);
        EXPECT_EQ(blocks[i].last, expected[i].last);
        EXPECT_EQ(blocks[i].name, expected[i].name);
    }
}

TEST(UnicodeData, WithoutUnicodesListTheNamesAreSpelledFromIcus) {
    const UnicodeData spelled{QString()};
    const std::vector<test::FileBlock> expected = test::blocksOfBlocksFile();
    ASSERT_EQ(spelled.blocks().size(), expected.size());
    // Every name must match loosely, while exact mismatches are gathered in block order. The final
    // comparison is exact, so one mismatch more or fewer fails the test.
    QStringList differ;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(looseName(spelled.blocks()[i].name), looseName(expected[i].name));
        if (spelled.blocks()[i].name != expected[i].name) {
            differ << spelled.blocks()[i].name;
        }
    }
    // Only hyphens within a name that ICU writes as two words are beyond the rules.
    EXPECT_EQ(differ, QStringList({"Phags Pa", "Cypro Minoan"}));
}

TEST(UnicodeData, AUnicodeListThatDisagreesIsNotTaken) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Blocks.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Each line tries one case: a name that agrees, a name with other words, which is refused so
    // that "Cyrillic" stays, and a name that differs just in spacing. For the last, the outer
    // blanks are trimmed and the three inner ones kept.
    file.write("# a list of another version\n"
               "0370..03FF; Greek and Coptic\n"
               "0400..04FF; Something Else\n"
               "0500..052F ; Cyrillic   Supplement  \n");
    // Closing flushes the buffered text, which must be on disk before UnicodeData reads the path.
    file.close();
    const UnicodeData data(path);
    EXPECT_EQ(data.blockOf(0x0370)->name, QStringLiteral("Greek and Coptic"));
    EXPECT_EQ(data.blockOf(0x0400)->name, QStringLiteral("Cyrillic"));
    EXPECT_EQ(data.blockOf(0x0500)->name, QStringLiteral("Cyrillic   Supplement"));
    // The list has no line for this block, so its name does not depend on the list being complete.
    EXPECT_EQ(data.blockOf(0x0080)->name, QStringLiteral("Latin-1 Supplement"));
}

TEST(UnicodeData, AssignedCodePointsPerBlockAreThoseUnicodeDataLists) {
    const std::vector<bool> assigned = test::assignedOfUnicodeDataFile();
    const UnicodeData& data = UnicodeData::instance();
    for (const UnicodeBlock& block : data.blocks()) {
        int count = 0;
        // Both ends of a block belong to it, so the last code point is counted too. The flags are
        // indexed by code point and must reach 0x10FFFF.
        for (CodePoint c = block.first; c <= block.last; ++c) {
            count += assigned[c] ? 1 : 0;
        }
        EXPECT_EQ(block.assigned, count) << block.name.toStdString();
        EXPECT_EQ(data.assignedIn(block.first, block.last), count);
    }
    // Among these are a gap inside the Greek block (0x0378), both ends of an ideograph range that
    // Unicode's file gives by its first and last lines alone, and two noncharacters (0xFDD0 and
    // 0x10FFFF).
    for (const CodePoint c : {0x0041u, 0x0378u, 0x0416u, 0x4E00u, 0x9FFFu, 0xFDD0u, 0x10FFFFu}) {
        EXPECT_EQ(data.isAssigned(c), bool(assigned[c])) << std::hex << unsigned(c);
    }
}

TEST(UnicodeData, BlockOfACodePoint) {
    const UnicodeData& data = UnicodeData::instance();
    // An unassigned code such as 0x0378 still has a block; null is for codes between blocks or
    // beyond 0x10FFFF.
    const struct {
        CodePoint code;
        const char* block;
    } cases[] = {
        {0x0000, "Basic Latin"},        {0x00FF, "Latin-1 Supplement"},
        {0x0378, "Greek and Coptic"},   {0x0416, "Cyrillic"},
        {0x4E00, "CJK Unified Ideographs"}, {0xE000, "Private Use Area"},
        {0x10FFFF, "Supplementary Private Use Area-B"},
        {0x2FE0, nullptr},  // between blocks
        {0x110000, nullptr},
    };
    for (const auto& c : cases) {
        const UnicodeBlock* block = data.blockOf(c.code);
        if (c.block == nullptr) {
            EXPECT_EQ(block, nullptr) << std::hex << unsigned(c.code);
        } else {
            ASSERT_NE(block, nullptr) << std::hex << unsigned(c.code);
            EXPECT_EQ(block->name, QString::fromLatin1(c.block));
            EXPECT_LE(block->first, c.code);
            EXPECT_GE(block->last, c.code);
        }
    }
}

TEST(UnicodeData, CharacterNames) {
    // Ideographs and Hangul syllables have names formed by rule. A code without a name gets its
    // kind and its hexadecimal code in angle brackets.
    const struct {
        CodePoint code;
        const char* name;
    } cases[] = {
        {0x0416, "CYRILLIC CAPITAL LETTER ZHE"},
        {0x03B1, "GREEK SMALL LETTER ALPHA"},
        {0x4E00, "CJK UNIFIED IDEOGRAPH-4E00"},
        {0xAC00, "HANGUL SYLLABLE GA"},
        {0x0009, "<control-0009>"},
        {0xE000, "<private use area-E000>"},
        {0x0378, "<unassigned-0378>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UnicodeData::characterName(c.code), QString::fromLatin1(c.name));
    }
}

TEST(UnicodeData, NameSearchTakesWholeWordsInCodeOrderFromAPoint) {
    // All the words must occur in the name, in any order and case, but other words may stand
    // between or after them. So "greek small alpha" finds 0x03AC, the letter with tonos, before
    // the plain 0x03B1. Starting at 0x0417 passes over the capital ZHE and finds the small one at
    // 0x0436. A search without words finds nothing rather than the first character.
    const struct {
        const char* words;
        CodePoint from;
        std::optional<CodePoint> found;
    } cases[] = {
        {"zhe", 0, 0x0416},
        {"zhe", 0x0417, 0x0436},
        {"greek small alpha", 0, 0x03AC},  // WITH TONOS
        {"greek small alpha", 0x03AD, 0x03B1},
        {"Alpha  GREEK small", 0, 0x03AC},
        {"latin capital a", 0, 0x0041},
        {"latin capital a", 0x0042, 0x00C0},  // WITH GRAVE
        {"lette", 0, std::nullopt},           // only part of a word
        {"ideograph 9fff", 0, 0x9FFF},        // the hyphen parts words
        {"zhe", 0x1F000, std::nullopt},
        {"", 0, std::nullopt},
        {"   ", 0, std::nullopt},
        {"ж", 0, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UnicodeData::findByName(QString::fromUtf8(c.words), c.from), c.found)
            << c.words << " from " << std::hex << unsigned(c.from);
    }
}

}  // namespace
}  // namespace glyphora
