// The character map's cell codes and the captions of the current cell.
#include <gtest/gtest.h>

#include "views/font_map_texts.h"

namespace glyphora {
namespace {

TEST(FontMapCodeTest, RunsRowByRowFrom32To255) {
    EXPECT_EQ(fontMapCode(0, 0), 32);
    EXPECT_EQ(fontMapCode(1, 0), 33);
    EXPECT_EQ(fontMapCode(6, 0), 38);
    EXPECT_EQ(fontMapCode(31, 0), 63);
    EXPECT_EQ(fontMapCode(1, 1), 65);
    EXPECT_EQ(fontMapCode(0, 6), 224);
    EXPECT_EQ(fontMapCode(31, 6), 255);
}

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

}  // namespace
}  // namespace glyphora
