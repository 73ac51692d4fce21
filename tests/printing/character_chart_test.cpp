// The character chart page, call by call on the recording canvas.
#include "printing/character_chart.h"

#include <gtest/gtest.h>

#include "support/qt_print.h"

#include "support/font_page_fixture.h"
#include "system/char_codes.h"

namespace glyphora {
namespace {

using test::FontPageFixture;
using test::TextOutCall;

// Where the grid lies: column k (1 to 14) of row r (0 to 15) has its label at
// (labelX + (k - 1) × columnStep, labelY + r × rowStep) and its character at
// (glyphX + (k - 1) × columnStep, glyphY + r × rowStep).
struct ChartGeometry {
    int dpiX;
    int dpiY;
    int labelX;
    int glyphX;
    int columnStep;
    int labelY;
    int glyphY;
    int rowStep;
};

QString labelText(int code) {
    QString label = QString::number(code);
    if (code <= 126) {
        label += QLatin1Char(' ') + QChar(code);
    }
    return label;
}

QString textOut(int x, int y, const QString& text) {
    return QStringLiteral("TextOut(%1, %2, \"%3\")").arg(x).arg(y).arg(text);
}

// The calls of the grid after the heading, from the closed forms of its positions.
QStringList gridLog(const ChartGeometry& g, const QString& face, const QString& style,
                    bool symbol) {
    QStringList log;
    for (int row = 0; row < 16; ++row) {
        const int first = 33 + 14 * row;
        const int last = std::min(first + 13, 255);
        log << QStringLiteral("Font.Name := \"Arial\"") << QStringLiteral("Font.Style := []")
            << QStringLiteral("Font.Size := 7");
        for (int code = first; code <= last; ++code) {
            log << textOut(g.labelX + (code - first) * g.columnStep, g.labelY + row * g.rowStep,
                           labelText(code));
        }
        log << QStringLiteral("Font.Name := \"%1\"").arg(face) << QStringLiteral("Font.Size := 16")
            << QStringLiteral("Font.Style := ") + style;
        for (int code = first; code <= last; ++code) {
            log << textOut(g.glyphX + (code - first) * g.columnStep, g.glyphY + row * g.rowStep,
                           QString(charForCode(code, symbol)));
        }
    }
    return log;
}

class CharacterChartPositions : public testing::TestWithParam<ChartGeometry> {};

TEST_P(CharacterChartPositions, HoldCallByCall) {
    const ChartGeometry& g = GetParam();
    FontPageFixture page(g.dpiX, g.dpiY);
    page.state.page.StyleSuffix = QStringLiteral(" - Bold Italic");

    DrawCharacterChartPage(page.state.page, page.canvas, QStringLiteral("Liberation Serif"),
                           fsBold | fsItalic);

    const QStringList heading = page.headingLog(QStringLiteral("Liberation Serif - Bold Italic"));
    const QStringList log = page.canvas.log();
    ASSERT_GT(log.size(), heading.size());
    EXPECT_EQ(log.mid(0, heading.size()), heading);
    EXPECT_EQ(log.mid(heading.size()),
              gridLog(g, QStringLiteral("Liberation Serif"), "[fsBold, fsItalic]", false));
}

INSTANTIATE_TEST_SUITE_P(
    Resolutions, CharacterChartPositions,
    testing::Values(
        // Labels from 75 + 150 at y 300, characters from 84 + 150 at y 345, rows 165 apart.
        ChartGeometry{300, 300, 225, 234, 150, 300, 345, 165},
        // Columns step by 180 in both lines, rows by 72 and 27 pixels.
        ChartGeometry{360, 180, 270, 281, 180, 180, 207, 99},
        // 150 × 0.25 = 37.5 goes to 38 and 150 × 0.15 = 22.5 to 22.
        ChartGeometry{150, 150, 113, 117, 75, 150, 172, 82}),
    [](const testing::TestParamInfo<ChartGeometry>& info) {
        return std::to_string(info.param.dpiX) + "x" + std::to_string(info.param.dpiY);
    });

TEST(CharacterChartPage, LabelsCarryTheCharacterUpTo126AndCode256IsNeverDrawn) {
    FontPageFixture page(300, 300);
    DrawCharacterChartPage(page.state.page, page.canvas, QStringLiteral("DejaVu Sans"), {});

    const std::vector<TextOutCall> texts = page.canvas.textOuts();
    ASSERT_EQ(texts.size(), 1u + 2u * 223u);  // the heading, then a label and a character a code
    // Row 6, labels 117 to 130: the first ten with their character.
    QStringList row6;
    for (const TextOutCall& call : texts) {
        if (call.y == 300 + 6 * 165) {
            row6 << call.text;
        }
    }
    EXPECT_EQ(row6, QStringList({"117 u", "118 v", "119 w", "120 x", "121 y", "122 z", "123 {",
                                 "124 |", "125 }", "126 ~", "127", "128", "129", "130"}));
    // The last row: 13 labels and 13 characters, nothing in the fourteenth column.
    const TextOutCall& lastLabel = texts[texts.size() - 14];
    const TextOutCall& lastChar = texts.back();
    EXPECT_EQ(lastLabel, (TextOutCall{75 + 13 * 150, 2775, "255", "Arial", 7, {}}));
    EXPECT_EQ(lastChar,
              (TextOutCall{84 + 13 * 150, 2820, QString(QChar(0xFF)), "DejaVu Sans", 16, {}}));
    for (const TextOutCall& call : texts) {
        if (call.y == 2775 || call.y == 2820) {
            EXPECT_LT(call.x, 75 + 14 * 150) << call.text.toStdString();
        }
    }
}

TEST(CharacterChartPage, EachCodeIsTheFontsOwnCharacter) {
    const struct {
        const char* face;
        bool symbol;
        // Characters of 65, 128, 140, 153, 159 and 233.
        const char16_t* characters;
    } cases[] = {
        {"DejaVu Sans", false, u"A\u20AC\u0152\u2122\u0178\u00E9"},
        {"Standard Symbols PS", true, u"A\u0080\u008C\u0099\u009F\u00E9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.face);
        FontPageFixture page(300, 300);
        page.canvas.setSymbolFaces({QStringLiteral("Standard Symbols PS")});
        DrawCharacterChartPage(page.state.page, page.canvas, QString::fromUtf8(c.face), {});

        QString drawn;
        QStringList labels;
        const std::vector<TextOutCall> texts = page.canvas.textOuts();
        for (size_t i = 1; i < texts.size(); ++i) {  // after the heading
            const TextOutCall& call = texts[i];
            const int code = 33 + (call.y - 300) / 165 * 14 + (call.x - 225) / 150;
            if (code != 65 && code != 128 && code != 140 && code != 153 && code != 159 &&
                code != 233) {
                continue;
            }
            if (call.face == QStringLiteral("Arial")) {
                labels << call.text;
            } else {
                drawn += call.text;
            }
        }
        // The labels stay in the heading face, the letter A beside 65 whatever the font.
        EXPECT_EQ(labels, QStringList({"65 A", "128", "140", "153", "159", "233"}));
        EXPECT_EQ(drawn, QString::fromUtf16(c.characters));
    }
}

TEST(CharacterChartPage, OnlyTheCharactersTakeTheChosenStyle) {
    FontPageFixture page(300, 300);
    page.state.page.StyleSuffix = QStringLiteral(" - Bold Italic");
    DrawCharacterChartPage(page.state.page, page.canvas, QStringLiteral("DejaVu Serif"),
                           fsBold | fsItalic);

    const std::vector<TextOutCall> texts = page.canvas.textOuts();
    EXPECT_EQ(texts.front().text, QStringLiteral("DejaVu Serif - Bold Italic"));
    EXPECT_EQ(texts.front().style, FontStyles());
    for (size_t i = 1; i < texts.size(); ++i) {
        const bool character = texts[i].face == QStringLiteral("DejaVu Serif");
        EXPECT_EQ(texts[i].style, character ? (fsBold | fsItalic) : FontStyles())
            << texts[i].text.toStdString();
        EXPECT_EQ(texts[i].size, character ? 16.0 : 7.0);
    }
}

TEST(ChartLabelCodes, NumberThenBlankAndCharacterUpTo126) {
    EXPECT_EQ(chartLabelCodes(33), QByteArray("33 !"));
    EXPECT_EQ(chartLabelCodes(65), QByteArray("65 A"));
    EXPECT_EQ(chartLabelCodes(126), QByteArray("126 ~"));
    EXPECT_EQ(chartLabelCodes(127), QByteArray("127"));
    EXPECT_EQ(chartLabelCodes(255), QByteArray("255"));
}

}  // namespace
}  // namespace glyphora
