// The character chart page on the recording canvas: one page call by call, the others by what
// they hold.
#include "printing/character_chart.h"

#include <gtest/gtest.h>

#include "support/qt_print.h"

#include "support/font_page_fixture.h"
#include "support/recorded_page.h"
#include "system/char_codes.h"

namespace glyphora {
namespace {

using test::FontPageFixture;
using test::LineDrawn;
using test::RecordedPage;
using test::TextOutCall;

using Texts = std::vector<TextOutCall>;

// Where the chart lies at one resolution. The heading "Liberation Serif - Bold Italic" (300
// pixels wide on the recording canvas) stands at (headingX, headingY) over its rule. Column k (1
// to 14) of row r (0 to 15) has its label at (labelX + (k - 1) × columnStep, labelY + r ×
// rowStep) and its character at (glyphX + (k - 1) × columnStep, glyphY + r × rowStep).
struct ChartGeometry {
    int dpiX;
    int dpiY;
    int headingX;
    int headingY;
    LineDrawn rule;
    int labelX;
    int glyphX;
    int columnStep;
    int labelY;
    int glyphY;
    int rowStep;
};

void PrintTo(const ChartGeometry& g, std::ostream* out) {
    *out << g.dpiX << "x" << g.dpiY;
}

const QString kFace = QStringLiteral("Liberation Serif");
const QString kHeading = QStringLiteral("Liberation Serif - Bold Italic");

// The chart of kFace in bold italic under kHeading.
void drawBoldItalicChart(FontPageFixture& page) {
    page.state.page.StyleSuffix = QStringLiteral(" - Bold Italic");
    DrawCharacterChartPage(page.state.page, page.canvas, kFace, fsBold | fsItalic);
}

QString labelText(int code) {
    QString label = QString::number(code);
    // From 127 on the label is the number alone, so 126 gives "126 ~" and 127 gives "127".
    if (code <= 126) {
        label += QLatin1Char(' ') + QChar(code);
    }
    return label;
}

// The codes of chart row `row`: 14 of them, the last row 13.
std::pair<int, int> rowCodes(int row) {
    const int first = kChartFirstCode + kChartColumns * row;
    return {first, std::min(first + kChartColumns - 1, kChartLastCode)};
}

// The row's labels in the heading face at 7 points and its characters in kFace at 16 points in
// bold italic, in the order drawn.
Texts rowTexts(const ChartGeometry& g, int row) {
    const auto [first, last] = rowCodes(row);
    Texts texts;
    for (int code = first; code <= last; ++code) {
        texts.push_back({g.labelX + (code - first) * g.columnStep,
                         g.labelY + row * g.rowStep,
                         labelText(code),
                         "Arial",
                         7,
                         {}});
    }
    for (int code = first; code <= last; ++code) {
        texts.push_back({g.glyphX + (code - first) * g.columnStep, g.glyphY + row * g.rowStep,
                         QString(charForCode(code, false)), kFace, 16, fsBold | fsItalic});
    }
    return texts;
}

class CharacterChartPositions : public testing::TestWithParam<ChartGeometry> {};

TEST_P(CharacterChartPositions, HeadingRuleAndRows) {
    const ChartGeometry& g = GetParam();
    FontPageFixture page(g.dpiX, g.dpiY);

    drawBoldItalicChart(page);

    const RecordedPage drawn(page.canvas);
    Texts expected = {{g.headingX, g.headingY, kHeading, "Arial", 12, {}}};
    for (int row = 0; row < kChartRows; ++row) {
        SCOPED_TRACE(testing::Message() << "row " << row);
        const Texts texts = rowTexts(g, row);
        const Texts labels(texts.begin(), texts.begin() + texts.size() / 2);
        const Texts characters(texts.begin() + texts.size() / 2, texts.end());
        EXPECT_EQ(drawn.textsAtHeight(g.labelY + row * g.rowStep), labels);
        EXPECT_EQ(drawn.textsAtHeight(g.glyphY + row * g.rowStep), characters);
        expected.insert(expected.end(), texts.begin(), texts.end());
    }
    // Row by row, the labels before the characters.
    EXPECT_EQ(drawn.textsDrawn(), expected);
    EXPECT_EQ(drawn.linesDrawn(), std::vector<LineDrawn>{g.rule});
}

INSTANTIATE_TEST_SUITE_P(
    Resolutions, CharacterChartPositions,
    testing::Values(
        // Labels from 75 + 150 at y 300, characters from 84 + 150 at y 345, rows 165 apart.
        ChartGeometry{
            300, 300, 1050, 90, {{180, 180}, {2250, 180}, 3}, 225, 234, 150, 300, 345, 165},
        // Columns step by 180 in both lines, rows by 72 and 27 pixels.
        ChartGeometry{
            360, 180, 1290, 54, {{216, 108}, {2700, 108}, 1}, 270, 281, 180, 180, 207, 99},
        // 150 × 0.25 = 37.5 goes to 38 and 150 × 0.15 = 22.5 to 22.
        ChartGeometry{150, 150, 450, 45, {{90, 90}, {1125, 90}, 1}, 113, 117, 75, 150, 172, 82}),
    [](const testing::TestParamInfo<ChartGeometry>& info) {
        return std::to_string(info.param.dpiX) + "x" + std::to_string(info.param.dpiY);
    });

QString textOut(int x, int y, const QString& text) {
    return QStringLiteral("TextOut(%1, %2, \"%3\")").arg(x).arg(y).arg(text);
}

// The one chart that is checked call by call: every call of the page at 300 pixels per inch.
TEST(CharacterChartPage, At300CallByCall) {
    FontPageFixture page(300, 300);

    drawBoldItalicChart(page);

    QStringList log = {
        "Font.Style := []",
        "Font.Name := \"Arial\"",
        "Font.Size := 12",
        "TextWidth(\"Liberation Serif - Bold Italic\") = 300",
        "TextOut(1050, 90, \"Liberation Serif - Bold Italic\")",
        "Pen.Width := 3",
        "MoveTo(180, 180)",
        "LineTo(2250, 180)",
    };
    for (int row = 0; row < kChartRows; ++row) {
        const auto [first, last] = rowCodes(row);
        log << "Font.Name := \"Arial\""
            << "Font.Style := []"
            << "Font.Size := 7";
        for (int code = first; code <= last; ++code) {
            log << textOut(225 + (code - first) * 150, 300 + row * 165, labelText(code));
        }
        log << "Font.Name := \"Liberation Serif\""
            << "Font.Size := 16"
            << "Font.Style := [fsBold, fsItalic]";
        for (int code = first; code <= last; ++code) {
            log << textOut(234 + (code - first) * 150, 345 + row * 165,
                           QString(charForCode(code, false)));
        }
    }
    EXPECT_EQ(page.canvas.log(), log);
}

TEST(CharacterChartPage, LabelsCarryTheCharacterUpTo126AndCode256IsNeverDrawn) {
    FontPageFixture page(300, 300);
    DrawCharacterChartPage(page.state.page, page.canvas, QStringLiteral("DejaVu Sans"), {});

    const RecordedPage drawn(page.canvas);
    // The heading, then a label and a character a code.
    ASSERT_EQ(drawn.textsDrawn().size(), 1u + 2u * 223u);
    // Row 6, labels 117 to 130: the first ten with their character.
    QStringList row6;
    for (const TextOutCall& call : drawn.textsAtHeight(300 + 6 * 165)) {
        row6 << call.text;
    }
    EXPECT_EQ(row6, QStringList({"117 u", "118 v", "119 w", "120 x", "121 y", "122 z", "123 {",
                                 "124 |", "125 }", "126 ~", "127", "128", "129", "130"}));
    // The last row: 13 labels and 13 characters, nothing in the fourteenth column; its last
    // character is the last text of the page.
    const TextOutCall lastLabel{75 + 13 * 150, 2775, "255", "Arial", 7, {}};
    const TextOutCall lastChar{84 + 13 * 150, 2820, QString(QChar(0xFF)), "DejaVu Sans", 16, {}};
    EXPECT_EQ(drawn.textAt(lastLabel.x, lastLabel.y), lastLabel);
    EXPECT_EQ(drawn.textAt(lastChar.x, lastChar.y), lastChar);
    EXPECT_EQ(drawn.textsDrawn().back(), lastChar);
    EXPECT_EQ(drawn.textsAtHeight(2775).size(), 13u);
    EXPECT_EQ(drawn.textsAtHeight(2820).size(), 13u);
    EXPECT_FALSE(drawn.textAt(75 + 14 * 150, 2775).has_value());
    EXPECT_FALSE(drawn.textAt(84 + 14 * 150, 2820).has_value());
    for (const int y : {2775, 2820}) {
        for (const TextOutCall& call : drawn.textsAtHeight(y)) {
            EXPECT_LT(call.x, 75 + 14 * 150) << call.text.toStdString();
        }
    }
}

TEST(CharacterChartPage, EachCodeIsTheFontsOwnCharacter) {
    // Codes 65, 128, 140, 153, 159 and 233: the label (in the heading face, the letter A beside
    // 65 whatever the font), and the character drawn in an ordinary and in a symbol face.
    const struct {
        int code;
        const char* label;
        char16_t ordinary;
        char16_t symbol;
    } codes[] = {
        {65, "65 A", u'A', u'A'},           {128, "128", u'\u20AC', u'\u0080'},
        {140, "140", u'\u0152', u'\u008C'}, {153, "153", u'\u2122', u'\u0099'},
        {159, "159", u'\u0178', u'\u009F'}, {233, "233", u'\u00E9', u'\u00E9'},
    };
    for (const bool symbol : {false, true}) {
        const QString face =
            symbol ? QStringLiteral("Standard Symbols PS") : QStringLiteral("DejaVu Sans");
        FontPageFixture page(300, 300);
        page.canvas.setSymbolFaces({QStringLiteral("Standard Symbols PS")});
        DrawCharacterChartPage(page.state.page, page.canvas, face, {});

        const RecordedPage drawn(page.canvas);
        for (const auto& c : codes) {
            SCOPED_TRACE(testing::Message() << face.toStdString() << ", code " << c.code);
            const int row = (c.code - kChartFirstCode) / kChartColumns;
            const int column = (c.code - kChartFirstCode) % kChartColumns;
            EXPECT_EQ(drawn.textAt(225 + column * 150, 300 + row * 165),
                      (TextOutCall{225 + column * 150, 300 + row * 165, c.label, "Arial", 7, {}}));
            const QString character(QChar(symbol ? c.symbol : c.ordinary));
            EXPECT_EQ(drawn.textAt(234 + column * 150, 345 + row * 165),
                      (TextOutCall{234 + column * 150, 345 + row * 165, character, face, 16, {}}));
        }
    }
}

TEST(CharacterChartPage, OnlyTheCharactersTakeTheChosenStyle) {
    FontPageFixture page(300, 300);
    page.state.page.StyleSuffix = QStringLiteral(" - Bold Italic");
    DrawCharacterChartPage(page.state.page, page.canvas, QStringLiteral("DejaVu Serif"),
                           fsBold | fsItalic);

    const RecordedPage drawn(page.canvas);
    const QString heading = QStringLiteral("DejaVu Serif - Bold Italic");
    const std::optional<TextOutCall> headingText = drawn.firstTextOut(heading);
    ASSERT_TRUE(headingText.has_value());
    EXPECT_EQ(headingText->style, FontStyles());
    EXPECT_EQ(drawn.textsDrawn().front().text, heading);  // drawn before the grid
    for (const TextOutCall& text : drawn.after(heading).textsDrawn()) {
        const bool character = text.face == QStringLiteral("DejaVu Serif");
        EXPECT_EQ(text.style, character ? (fsBold | fsItalic) : FontStyles())
            << text.text.toStdString();
        EXPECT_EQ(text.size, character ? 16.0 : 7.0);
    }
}

TEST(ChartLabelCodes, NumberThenBlankAndCharacterUpTo126) {
    EXPECT_EQ(chartLabelCodes(33), QByteArray("33 !"));
    EXPECT_EQ(chartLabelCodes(65), QByteArray("65 A"));
    // 126 and 127 are the two sides of the limit: the last label with a character and the first
    // without.
    EXPECT_EQ(chartLabelCodes(126), QByteArray("126 ~"));
    EXPECT_EQ(chartLabelCodes(127), QByteArray("127"));
    EXPECT_EQ(chartLabelCodes(255), QByteArray("255"));
}

}  // namespace
}  // namespace glyphora
