// The full page sample, call by call on the recording canvas.
#include "printing/full_page_sample.h"

#include <gtest/gtest.h>

#include "support/qt_print.h"

#include "support/fixed_sample_text_fields.h"
#include "support/font_page_fixture.h"
#include "system/char_codes.h"

namespace glyphora {
namespace {

using test::FixedSampleTextFields;
using test::FontPageFixture;
using test::TextOutCall;

constexpr int kSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 24, 36, 48, 60};

// Where the page's lines lie at one resolution.
struct FullPageGeometry {
    int dpiX;
    int dpiY;
    int x;
    std::array<int, 12> sizeLineY;
    // Each style section's label and its three lines, then "Extended Characters" and its four.
    std::array<std::array<int, 4>, 4> sectionY;
    int extendedLabelY;
    std::array<int, 4> extendedY;
};

QString textOut(int x, int y, const QString& text) {
    return QStringLiteral("TextOut(%1, %2, \"%3\")").arg(x).arg(y).arg(text);
}

QString extendedText(int first, int last) {
    QString text;
    for (int code = first; code <= last; ++code) {
        text += charForCode(code, false);
        text += QLatin1Char(' ');
    }
    return text;
}

QStringList pageLog(const FullPageGeometry& g, const QString& face,
                    const FixedSampleTextFields& fields) {
    QStringList log;
    log << QStringLiteral("Font.Name := \"%1\"").arg(face);
    for (int i = 0; i < 12; ++i) {
        log << QStringLiteral("Font.Size := %1").arg(kSizes[i])
            << textOut(g.x, g.sizeLineY[i], fields.fieldText(i));
    }
    const char* labels[] = {"Normal", "Bold", "Italic", "Bold Italic"};
    const char* styles[] = {"[]", "[fsBold]", "[fsItalic]", "[fsBold, fsItalic]"};
    const char* sampleLines[] = {"ABC", "abc 123", "Sample"};
    for (int s = 0; s < 4; ++s) {
        log << "Font.Name := \"Arial\""
            << "Font.Size := 11"
            << "Font.Style := []" << textOut(g.x, g.sectionY[s][0], labels[s]);
        log << QStringLiteral("Font.Name := \"%1\"").arg(face) << "Font.Size := 12"
            << QStringLiteral("Font.Style := ") + styles[s];
        for (int line = 0; line < 3; ++line) {
            log << textOut(g.x, g.sectionY[s][line + 1], sampleLines[line]);
        }
    }
    log << "Font.Name := \"Arial\""
        << "Font.Size := 11"
        << "Font.Style := []" << textOut(g.x, g.extendedLabelY, "Extended Characters");
    log << QStringLiteral("Font.Name := \"%1\"").arg(face) << "Font.Size := 12";
    const int ranges[4][2] = {{127, 158}, {159, 190}, {191, 222}, {223, 255}};
    for (int line = 0; line < 4; ++line) {
        log << textOut(g.x, g.extendedY[line], extendedText(ranges[line][0], ranges[line][1]));
    }
    return log;
}

class FullPagePositions : public testing::TestWithParam<FullPageGeometry> {};

TEST_P(FullPagePositions, HoldCallByCall) {
    const FullPageGeometry& g = GetParam();
    FontPageFixture page(g.dpiX, g.dpiY);
    page.state.page.StyleSuffix = QStringLiteral(" - Bold");
    const FixedSampleTextFields fields;

    DrawFullPagePage(page.state.page, page.state.SampleLines, page.canvas,
                     QStringLiteral("FreeSerif"), fields);

    const QStringList heading = page.headingLog(QStringLiteral("FreeSerif - Bold"));
    const QStringList log = page.canvas.log();
    EXPECT_EQ(log.mid(0, heading.size()), heading);
    EXPECT_EQ(log.mid(heading.size()), pageLog(g, QStringLiteral("FreeSerif"), fields));
}

INSTANTIATE_TEST_SUITE_P(
    Resolutions, FullPagePositions,
    testing::Values(FullPageGeometry{300,
                                     300,
                                     180,
                                     {210, 261, 315, 375, 441, 510, 585, 675, 771, 900, 1080, 1320},
                                     {{{1650, 1701, 1761, 1821},
                                       {1911, 1962, 2022, 2082},
                                       {2172, 2223, 2283, 2343},
                                       {2433, 2484, 2544, 2604}}},
                                     2694,
                                     {2754, 2823, 2892, 2961}},
                    // Sections move by 31 + 3 × 36 + 18 = 157; the extended lines by 36, then 41.
                    FullPageGeometry{360,
                                     180,
                                     216,
                                     {126, 157, 189, 225, 265, 306, 351, 405, 463, 540, 648, 792},
                                     {{{990, 1021, 1057, 1093},
                                       {1147, 1178, 1214, 1250},
                                       {1304, 1335, 1371, 1407},
                                       {1461, 1492, 1528, 1564}}},
                                     1618,
                                     {1654, 1695, 1736, 1777}}),
    [](const testing::TestParamInfo<FullPageGeometry>& info) {
        return std::to_string(info.param.dpiX) + "x" + std::to_string(info.param.dpiY);
    });

TEST(FullPagePage, EmptyFieldDrawsNothingAndTheOtherLinesKeepTheirPlaces) {
    FontPageFixture page(300, 300);
    FixedSampleTextFields fields;
    fields.setFieldText(3, QString());  // the 11-point line
    fields.setFieldText(11, QStringLiteral("Huge"));

    DrawFullPagePage(page.state.page, page.state.SampleLines, page.canvas,
                     QStringLiteral("DejaVu Sans"), fields);

    const std::vector<TextOutCall> texts = page.canvas.textOuts();
    ASSERT_GE(texts.size(), 13u);
    EXPECT_EQ(texts[3], (TextOutCall{180, 315, fields.fieldText(2), "DejaVu Sans", 10, {}}));
    EXPECT_EQ(texts[4], (TextOutCall{180, 375, QString(), "DejaVu Sans", 11, {}}));
    EXPECT_EQ(texts[5], (TextOutCall{180, 441, fields.fieldText(4), "DejaVu Sans", 12, {}}));
    EXPECT_EQ(texts[12], (TextOutCall{180, 1320, "Huge", "DejaVu Sans", 60, {}}));
}

TEST(ExtendedLineCodes, EveryCodeFollowedByOneBlank) {
    const struct {
        int line;
        int first;
        int count;
    } cases[] = {{0, 127, 32}, {1, 159, 32}, {2, 191, 32}, {3, 223, 33}};
    for (const auto& c : cases) {
        const QByteArray codes = extendedLineCodes(c.line);
        ASSERT_EQ(codes.size(), 2 * c.count) << c.line;
        for (int i = 0; i < c.count; ++i) {
            EXPECT_EQ(static_cast<unsigned char>(codes[2 * i]), c.first + i);
            EXPECT_EQ(codes[2 * i + 1], ' ');
        }
    }
    EXPECT_EQ(static_cast<unsigned char>(extendedLineCodes(3).at(64)), 255);
}

TEST(FullPagePage, ExtendedCharactersAreTheFontsOwn) {
    FontPageFixture page(300, 300);
    page.canvas.setSymbolFaces({QStringLiteral("Standard Symbols PS")});
    const FixedSampleTextFields fields;
    const struct {
        const char* face;
        const char16_t* start;  // codes 127 to 130
    } cases[] = {
        {"DejaVu Sans", u"\u007F \u20AC \u0081 \u201A "},
        {"Standard Symbols PS", u"\u007F \u0080 \u0081 \u0082 "},
    };
    for (const auto& c : cases) {
        page.canvas.clearCalls();
        DrawFullPagePage(page.state.page, page.state.SampleLines, page.canvas,
                         QString::fromUtf8(c.face), fields);
        const std::vector<TextOutCall> texts = page.canvas.textOuts();
        ASSERT_EQ(texts.size(), 1u + 12u + 4u * 4u + 1u + 4u);
        EXPECT_TRUE(texts[texts.size() - 4].text.startsWith(QString::fromUtf16(c.start))) << c.face;
    }
}

}  // namespace
}  // namespace glyphora
