// The character map's cell codes and the captions of the current cell.
#include <gtest/gtest.h>

#include "views/font_map_texts.h"

namespace glyphora {
namespace {

// The tests check the character map's cell arithmetic, its captions and its search. Cells run 32
// to a row, so a code is the page's first code plus the column plus 32 times the row: on the first
// page, column 1 of row 1 is 32 + 1 + 32 = 65. The Unicode pages count the same way from the first
// code of a block. A search goes through parseFindQuery, whose query findCharacter then answers,
// given the character found before.
TEST(FontMapCodeTest, RunsRowByRowFrom32To255) {
    EXPECT_EQ(fontMapCode(0, 0), 32);
    EXPECT_EQ(fontMapCode(1, 0), 33);
    EXPECT_EQ(fontMapCode(6, 0), 38);
    EXPECT_EQ(fontMapCode(31, 0), 63);
    EXPECT_EQ(fontMapCode(1, 1), 65);
    EXPECT_EQ(fontMapCode(0, 6), 224);
    EXPECT_EQ(fontMapCode(31, 6), 255);
}

// The label is expected to show cellText and the panel panelText. They are separate inputs because
// a symbol font can show another glyph than the character that the label names.
struct CaptionCase {
    int code;
    QString cellText;
    QString panelText;
    QString label;
    QString panel;
};

class CurrentCharCaptionsTest : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(CurrentCharCaptionsTest, NamesCodeAndCharacter) {
    const CaptionCase c = GetParam();
    const CurrentCharCaptions captions = currentCharCaptions(c.code, c.cellText, c.panelText);
    EXPECT_EQ(captions.label, c.label);
    EXPECT_EQ(captions.panel, c.panel);
}

// In the label, two spaces stand before the code and two after it. For code 32 the character is
// itself a space, so the text ends in three.
INSTANTIATE_TEST_SUITE_P(
    Cells, CurrentCharCaptionsTest,
    ::testing::Values(CaptionCase{65, "A", "A", "Current Character:  65  A", "A"},
                      CaptionCase{33, "!", "!", "Current Character:  33  !", "!"},
                      // The ampersand is doubled in both captions, so that each shows one.
                      CaptionCase{38, "&", "&", "Current Character:  38  &&", "&&"},
                      // The space: two separators and the character itself.
                      CaptionCase{32, " ", " ", "Current Character:  32   ", " "},
                      CaptionCase{255, QString(QChar(0xFF)), QString(QChar(0xFF)),
                                  QStringLiteral("Current Character:  255  ") + QChar(0xFF),
                                  QString(QChar(0xFF))},
                      // Code 128 of a symbol font: the label names the code page's character, the
                      // panel shows the font's own glyph for the code.
                      CaptionCase{128, QString(QChar(0x20AC)), QString(QChar(0x80)),
                                  QStringLiteral("Current Character:  128  ") + QChar(0x20AC),
                                  QString(QChar(0x80))}));

TEST(UnicodePageTexts, CodesEntriesAndRows) {
    EXPECT_EQ(codePointText(0x41), QStringLiteral("U+0041"));
    EXPECT_EQ(codePointText(0x0416), QStringLiteral("U+0416"));
    EXPECT_EQ(codePointText(0x1F600), QStringLiteral("U+1F600"));
    EXPECT_EQ(codePointText(0x10FFFF), QStringLiteral("U+10FFFF"));
    EXPECT_EQ(firstPageEntryText(), QString::fromUtf8("Codes 32\u2013255"));
    const UnicodeBlock greek{0x0370, 0x03FF, QStringLiteral("Greek and Coptic"), 135};
    // The entry points to the local block, which must outlive the call. The two counts are printed
    // as given.
    EXPECT_EQ(blockEntryText({&greek, 74, 135}), QStringLiteral("Greek and Coptic (74/135)"));
    // 144 code points fill four rows of 32 and half of a fifth, so the count is rounded up. The
    // 20992 codes of the ideograph block on the next line divide evenly into 656 rows, with no
    // empty row added.
    EXPECT_EQ(unicodePageRows(greek), 5);  // 144 code points
    EXPECT_EQ(unicodePageRows(*UnicodeData::instance().blockOf(0x4E00)), 656);
    EXPECT_EQ(unicodePageCode(0x0400, 0, 0), 0x0400u);
    EXPECT_EQ(unicodePageCode(0x0400, 22, 0), 0x0416u);
    // 0x0400 + 1 + 2 × 32 is 0x0400 + 65, which is 0x0441.
    EXPECT_EQ(unicodePageCode(0x0400, 1, 2), 0x0441u);
}

TEST(UnicodePageTexts, TheCurrentCharactersLabelAndPanel) {
    // When the face lacks the character, the panel is empty but the label still shows the
    // character and adds the note. A control or unassigned code has no character to show, so four
    // spaces remain between code and name, and its panel is empty even when inFace is true.
    const struct {
        CodePoint code;
        bool inFace;
        const char* label;
        const char* panel;
    } cases[] = {
        {0x0416, true, "Current Character:  U+0416  \u0416  CYRILLIC CAPITAL LETTER ZHE",
         "\u0416"},
        {0x0416, false,
         "Current Character:  U+0416  \u0416  CYRILLIC CAPITAL LETTER ZHE  <not in this font>", ""},
        {0x0026, true, "Current Character:  U+0026  &&  AMPERSAND", "&&"},
        {0x1F600, true, "Current Character:  U+1F600  \U0001F600  GRINNING FACE", "\U0001F600"},
        {0x0009, true, "Current Character:  U+0009    <control-0009>", ""},
        {0x0378, false, "Current Character:  U+0378    <unassigned-0378>  <not in this font>", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(unicodeCharLabel(c.code, c.inFace), QString::fromUtf8(c.label));
        EXPECT_EQ(unicodeCharPanel(c.code, c.inFace), QString::fromUtf8(c.panel));
    }
}

TEST(FindCharacter, ACharacterACodeOrWordsOfAName) {
    // A single character or a valid code gives the same answer whatever was found before; words
    // continue after it, from 0x0416 to 0x0436 for "zhe". A lone "a" counts as a character, not as
    // a word to look for.
    const struct {
        const char* text;
        std::optional<CodePoint> after;
        std::optional<CodePoint> found;
    } cases[] = {
        {"\u0416", std::nullopt, 0x0416},
        {" \u0416 ", 0x0416, 0x0416},  // a character stays itself
        {"\U0001F600", std::nullopt, 0x1F600},
        {"U+0416", std::nullopt, 0x0416},
        {"u+1f600", std::nullopt, 0x1F600},
        {"U+110000", std::nullopt, std::nullopt},  // beyond Unicode: words, and no name has them
        {"zhe", std::nullopt, 0x0416},
        {"zhe", 0x0416, 0x0436},
        {"cyrillic capital zhe", 0x0416, 0x0496},  // WITH DESCENDER
        {"a", std::nullopt, 0x0061},
        {"no such character", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(findCharacter(parseFindQuery(QString::fromUtf8(c.text)), c.after), c.found)
            << c.text;
    }
    EXPECT_TRUE(parseFindQuery("  ").empty());
    EXPECT_FALSE(parseFindQuery("zhe").empty());
}

TEST(FindCharacter, PastTheLastMatchTheSearchStartsAgain) {
    const FindQuery query = parseFindQuery("cyrillic capital zhe");
    std::vector<CodePoint> found;
    std::optional<CodePoint> at;
    // The limit ends the loop even if the search never comes back to its first match.
    for (int i = 0; i < 12; ++i) {
        // Each result is the starting point of the next search; the first call has none and begins
        // at the lowest code.
        at = findCharacter(query, at);
        ASSERT_TRUE(at);
        if (!found.empty() && *at == found.front()) {
            break;
        }
        found.push_back(*at);
    }
    // With a single match the search would come straight back to it, so two are needed to show
    // that it first moves forward. The sorted order below shows that it goes back to the start
    // only after the last match.
    ASSERT_GE(found.size(), 2u);
    EXPECT_EQ(found.front(), 0x0416u);
    EXPECT_TRUE(std::is_sorted(found.begin(), found.end()));
}

}  // namespace
}  // namespace glyphora
