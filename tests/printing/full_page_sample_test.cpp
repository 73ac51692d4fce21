// The full page sample on the recording canvas: one page call by call, the others by what they
// hold.
#include "printing/full_page_sample.h"

#include <gtest/gtest.h>

#include "support/qt_print.h"

#include "support/fixed_sample_text_fields.h"
#include "support/font_page_fixture.h"
#include "support/recorded_page.h"
#include "system/char_codes.h"

namespace glyphora {
namespace {

using test::FixedSampleTextFields;
using test::FontPageFixture;
using test::LineDrawn;
using test::RecordedPage;
using test::TextOutCall;

using Texts = std::vector<TextOutCall>;

// The order is shared with sizeLineY and with the text fields: index 3 is the 11-point line and
// index 11 the 60-point one.
constexpr int kSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 24, 36, 48, 60};
const char* const kSectionLabels[] = {"Normal", "Bold", "Italic", "Bold Italic"};
// Runs parallel to kSectionLabels; the first entry is the empty set, which stands for regular.
const FontStyles kSectionStyles[] = {{}, fsBold, fsItalic, fsBold | fsItalic};
const char* const kSampleLines[] = {"ABC", "abc 123", "Sample"};
// First and last code of the four extended lines, both ends included. The first three hold 32
// codes and the last holds 33, so that 255 is still covered.
constexpr int kExtendedRanges[4][2] = {{127, 158}, {159, 190}, {191, 222}, {223, 255}};

// Where the page's lines lie at one resolution: the heading "FreeSerif - Bold" (160 pixels wide
// on the recording canvas) and its rule, then every line at the left edge x.
struct FullPageGeometry {
    int dpiX;
    int dpiY;
    int headingX;
    int headingY;
    LineDrawn rule;
    int x;
    // Offsets in inches times dpiY, rounded: the second line lies at 0.87 inch, which is 261 at
    // 300 and 156.6, so 157, at 180.
    std::array<int, 12> sizeLineY;
    // Each style section's label and its three lines, then "Extended Characters" and its four.
    std::array<std::array<int, 4>, 4> sectionY;
    int extendedLabelY;
    std::array<int, 4> extendedY;
};

// Googletest finds this by argument-dependent lookup and uses it to show the parameter in failure
// messages; without it the struct would appear as raw bytes.
void PrintTo(const FullPageGeometry& g, std::ostream* out) {
    *out << g.dpiX << "x" << g.dpiY;
}

// The heading is centred on 4 inches: 1200 - 160 / 2 = 1120. A section takes 51 for its label, 3 ×
// 60 for its lines and a gap of 30, 261 in all, so the labels go 1650, 1911, 2172, 2433 and the
// extended label follows at 2694. The first extended line is 60 lower and the next ones are 69
// apart.
const FullPageGeometry kAt300{300,
                              300,
                              1120,
                              90,
                              {{180, 180}, {2250, 180}, 3},
                              180,
                              {210, 261, 315, 375, 441, 510, 585, 675, 771, 900, 1080, 1320},
                              {{{1650, 1701, 1761, 1821},
                                {1911, 1962, 2022, 2082},
                                {2172, 2223, 2283, 2343},
                                {2433, 2484, 2544, 2604}}},
                              2694,
                              {2754, 2823, 2892, 2961}};

// Sections move by 31 + 3 × 36 + 18 = 157; the extended lines by 36, then 41.
const FullPageGeometry kAt360By180{360,
                                   180,
                                   1360,
                                   54,
                                   {{216, 108}, {2700, 108}, 1},
                                   216,
                                   {126, 157, 189, 225, 265, 306, 351, 405, 463, 540, 648, 792},
                                   {{{990, 1021, 1057, 1093},
                                     {1147, 1178, 1214, 1250},
                                     {1304, 1335, 1371, 1407},
                                     {1461, 1492, 1528, 1564}}},
                                   1618,
                                   {1654, 1695, 1736, 1777}};

// Builds a log entry in the canvas's own wording, which it has to match to the character. The text
// goes in last, so a percent sign and digit in it are not taken for a place marker.
QString textOut(int x, int y, const QString& text) {
    return QStringLiteral("TextOut(%1, %2, \"%3\")").arg(x).arg(y).arg(text);
}

// Joins the characters of the codes first to last, both included, with a blank after each one, the
// last too.
QString extendedText(int first, int last) {
    QString text;
    for (int code = first; code <= last; ++code) {
        text += charForCode(code, false);
        text += QLatin1Char(' ');
    }
    return text;
}

// The twelve per-size lines, regular, each at its own size.
Texts sizeLineTexts(const FullPageGeometry& g, const QString& face,
                    const FixedSampleTextFields& fields) {
    Texts texts;
    for (int i = 0; i < 12; ++i) {
        // The cast is needed because a non-constant int may not be narrowed to a floating-point
        // member inside braces. A field with an empty text still gets its entry, since the page
        // makes the TextOut call for it as well.
        texts.push_back({g.x, g.sizeLineY[i], fields.fieldText(i), face, double(kSizes[i]), {}});
    }
    return texts;
}

// Every text of the page in the order drawn: the heading, the per-size lines, each style
// section's label in the heading face at 11 points and its lines in the face at 12 points in the
// section's style, and the extended characters, regular.
Texts pageTexts(const FullPageGeometry& g, const QString& face, const QString& heading,
                const FixedSampleTextFields& fields) {
    Texts texts = {{g.headingX, g.headingY, heading, "Arial", 12, {}}};
    for (const TextOutCall& line : sizeLineTexts(g, face, fields)) {
        texts.push_back(line);
    }
    for (int s = 0; s < 4; ++s) {
        texts.push_back({g.x, g.sectionY[s][0], kSectionLabels[s], "Arial", 11, {}});
        for (int line = 0; line < 3; ++line) {
            texts.push_back(
                {g.x, g.sectionY[s][line + 1], kSampleLines[line], face, 12, kSectionStyles[s]});
        }
    }
    texts.push_back({g.x, g.extendedLabelY, "Extended Characters", "Arial", 11, {}});
    for (int line = 0; line < 4; ++line) {
        texts.push_back({g.x,
                         g.extendedY[line],
                         extendedText(kExtendedRanges[line][0], kExtendedRanges[line][1]),
                         face,
                         12,
                         {}});
    }
    return texts;
}

class FullPagePositions : public testing::TestWithParam<FullPageGeometry> {};

TEST_P(FullPagePositions, HeadingRuleSizeLinesSectionsAndExtendedCharacters) {
    const FullPageGeometry& g = GetParam();
    FontPageFixture page(g.dpiX, g.dpiY);
    // The suffix goes into the heading alone: the size lines expected below stay regular although
    // it says Bold.
    page.state.page.StyleSuffix = QStringLiteral(" - Bold");
    const FixedSampleTextFields fields;

    DrawFullPagePage(page.state.page, page.state.SampleLines, page.canvas,
                     QStringLiteral("FreeSerif"), fields);

    const RecordedPage drawn(page.canvas);
    // The two texts given to between are left out themselves, so the twelve size lines remain.
    EXPECT_EQ(drawn.between("FreeSerif - Bold", "Normal").textsDrawn(),
              sizeLineTexts(g, "FreeSerif", fields));
    EXPECT_EQ(drawn.textsDrawn(), pageTexts(g, "FreeSerif", "FreeSerif - Bold", fields));
    EXPECT_EQ(drawn.linesDrawn(), std::vector<LineDrawn>{g.rule});
}

INSTANTIATE_TEST_SUITE_P(Resolutions, FullPagePositions, testing::Values(kAt300, kAt360By180),
                         [](const testing::TestParamInfo<FullPageGeometry>& info) {
                             // Test names may hold letters, digits and underscores, so the two
                             // numbers are joined by the letter x, as in 360x180.
                             return std::to_string(info.param.dpiX) + "x" +
                                    std::to_string(info.param.dpiY);
                         });

// The one full page that is checked call by call: every call of the page at 300 pixels per inch.
TEST(FullPagePage, At300CallByCall) {
    const FullPageGeometry& g = kAt300;
    FontPageFixture page(300, 300);
    page.state.page.StyleSuffix = QStringLiteral(" - Bold");
    const FixedSampleTextFields fields;

    DrawFullPagePage(page.state.page, page.state.SampleLines, page.canvas,
                     QStringLiteral("FreeSerif"), fields);

    // The style is set once before the heading and not again until the first section, so the size
    // lines inherit regular from it. The face is likewise set once, after the rule, and then just
    // the size changes from line to line.
    QStringList log = {
        "Font.Style := []",
        "Font.Name := \"Arial\"",
        "Font.Size := 12",
        "TextWidth(\"FreeSerif - Bold\") = 160",
        "TextOut(1120, 90, \"FreeSerif - Bold\")",
        "Pen.Width := 3",
        "MoveTo(180, 180)",
        "LineTo(2250, 180)",
        "Font.Name := \"FreeSerif\"",
    };
    for (int i = 0; i < 12; ++i) {
        log << QStringLiteral("Font.Size := %1").arg(kSizes[i])
            << textOut(g.x, g.sizeLineY[i], fields.fieldText(i));
    }
    const char* styles[] = {"[]", "[fsBold]", "[fsItalic]", "[fsBold, fsItalic]"};
    for (int s = 0; s < 4; ++s) {
        log << "Font.Name := \"Arial\""
            << "Font.Size := 11"
            << "Font.Style := []" << textOut(g.x, g.sectionY[s][0], kSectionLabels[s]);
        // The style is set anew after the label, which is regular; otherwise the lines of a bold
        // section would print regular too. The plus binds tighter than the stream operator, so
        // prefix and style become one log entry.
        log << "Font.Name := \"FreeSerif\""
            << "Font.Size := 12" << QStringLiteral("Font.Style := ") + styles[s];
        for (int line = 0; line < 3; ++line) {
            log << textOut(g.x, g.sectionY[s][line + 1], kSampleLines[line]);
        }
    }
    log << "Font.Name := \"Arial\""
        << "Font.Size := 11"
        << "Font.Style := []" << textOut(g.x, g.extendedLabelY, "Extended Characters");
    // No style is logged here: the label has just set it to regular and the extended lines keep
    // that.
    log << "Font.Name := \"FreeSerif\""
        << "Font.Size := 12";
    for (int line = 0; line < 4; ++line) {
        log << textOut(g.x, g.extendedY[line],
                       extendedText(kExtendedRanges[line][0], kExtendedRanges[line][1]));
    }
    EXPECT_EQ(page.canvas.log(), log);
}

TEST(FullPagePage, EmptyFieldDrawsNothingAndTheOtherLinesKeepTheirPlaces) {
    FontPageFixture page(300, 300);
    FixedSampleTextFields fields;
    fields.setFieldText(3, QString());  // the 11-point line
    fields.setFieldText(11, QStringLiteral("Huge"));

    DrawFullPagePage(page.state.page, page.state.SampleLines, page.canvas,
                     QStringLiteral("DejaVu Sans"), fields);

    const RecordedPage drawn(page.canvas);
    EXPECT_EQ(drawn.between("DejaVu Sans", "Normal").textsDrawn(),
              sizeLineTexts(kAt300, "DejaVu Sans", fields));
    // These places are written out rather than taken from kAt300. They hold the empty field to its
    // slot: the 11-point text is empty at 375, and the 12-point line stays at 441 instead of
    // moving up.
    EXPECT_EQ(drawn.textAt(180, 315),
              (TextOutCall{180, 315, fields.fieldText(2), "DejaVu Sans", 10, {}}));
    EXPECT_EQ(drawn.textAt(180, 375), (TextOutCall{180, 375, QString(), "DejaVu Sans", 11, {}}));
    EXPECT_EQ(drawn.textAt(180, 441),
              (TextOutCall{180, 441, fields.fieldText(4), "DejaVu Sans", 12, {}}));
    EXPECT_EQ(drawn.textAt(180, 1320), (TextOutCall{180, 1320, "Huge", "DejaVu Sans", 60, {}}));
}

TEST(ExtendedLineCodes, EveryCodeFollowedByOneBlank) {
    const struct {
        int line;
        int first;
        int count;
    } cases[] = {{0, 127, 32}, {1, 159, 32}, {2, 191, 32}, {3, 223, 33}};
    for (const auto& c : cases) {
        const QByteArray codes = extendedLineCodes(c.line);
        // Two bytes per code, so 64 for the first three lines and 66 for the last. A mismatch has
        // to stop the test, because the loop below indexes by the expected count.
        ASSERT_EQ(codes.size(), 2 * c.count) << c.line;
        for (int i = 0; i < c.count; ++i) {
            // Plain char may be signed, in which case code 255 would compare as -1 without the
            // cast.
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
    // In the first face code 128 becomes U+20AC and 130 becomes U+201A, while 127 and 129 keep
    // their values. The face named to the canvas as a symbol face gets the four codes unchanged.
    const struct {
        const char* face;
        const char16_t* start;  // codes 127 to 130
    } cases[] = {
        {"DejaVu Sans", u"\u007F \u20AC \u0081 \u201A "},
        {"Standard Symbols PS", u"\u007F \u0080 \u0081 \u0082 "},
    };
    for (const auto& c : cases) {
        // Both faces are drawn on the same canvas, so without this the texts of the first would be
        // counted again with the second.
        page.canvas.clearCalls();
        DrawFullPagePage(page.state.page, page.state.SampleLines, page.canvas,
                         QString::fromUtf8(c.face), fields);
        const RecordedPage drawn(page.canvas);
        EXPECT_EQ(drawn.textsDrawn().size(), 1u + 12u + 4u * 4u + 1u + 4u);
        const Texts extended = drawn.after("Extended Characters").textsDrawn();
        ASSERT_EQ(extended.size(), 4u);
        EXPECT_TRUE(extended.front().text.startsWith(QString::fromUtf16(c.start))) << c.face;
    }
}

}  // namespace
}  // namespace glyphora
