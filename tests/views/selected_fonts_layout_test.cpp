// The arithmetic and the drawing of the Show All Selected view, checked call by call.
#include <gtest/gtest.h>

#include "support/own_script_fonts.h"
#include "views/recording_text_canvas.h"
#include "views/selected_fonts_layout.h"

namespace glyphora {
namespace {

using test::fontCall;
using test::RecordingTextCanvas;
using test::textCall;

// The tests follow the layout from its steps to the finished drawing. selectedFontsSteps turns
// resolution and point size into the pixels a name and a sample take; selectedFontsHeight adds
// these up for a number of fonts, and drawSelectedFonts places the rows by them and returns the
// same total. A recording canvas keeps the font and text calls in order, so that positions, styles
// and skipped rows can be compared exactly. A StepCase holds one resolution and size with the two
// steps expected.
struct StepCase {
    int ppi;
    int pointSize;
    int nameStep;
    int sampleStep;
};

// At 96 pixels per inch the steps of the usual sizes; at 72, 120 and 168 products that fall on
// or next to a half: halves go to the even neighbour, and the extended-precision products of
// 120 × 33 × 1.3 / 72 and 120 × 45 × 1.3 / 72 lie just below their halves (71.5 and 97.5).
class SelectedFontsStepsTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(SelectedFontsStepsTest, RoundsTheExtendedProducts) {
    const StepCase c = GetParam();
    const SelectedFontsSteps steps = selectedFontsSteps(c.ppi, c.pointSize);
    EXPECT_EQ(steps.nameStep, c.nameStep);
    EXPECT_EQ(steps.sampleStep, c.sampleStep);
}

// A sample step is ppi × size × 1.3 / 72, rounded: 96 × 12 × 1.3 / 72 is 20.8, which gives 21. At
// 72 and 5 points the product is 6.5 and goes down to 6; at 15 points it is 19.5 and goes up to
// 20. The cases of 33 and 45 points expect 71 and 97, where rounding an exact half to even would
// give 72 and 98.
INSTANTIATE_TEST_SUITE_P(Resolutions, SelectedFontsStepsTest,
                         ::testing::Values(StepCase{96, 4, 14, 7}, StepCase{96, 12, 14, 21},
                                           StepCase{96, 24, 14, 42}, StepCase{96, 60, 14, 104},
                                           StepCase{72, 5, 10, 6}, StepCase{72, 15, 10, 20},
                                           StepCase{120, 9, 18, 20}, StepCase{120, 15, 18, 32},
                                           StepCase{120, 33, 18, 71}, StepCase{120, 45, 18, 97},
                                           StepCase{168, 12, 24, 36}));

TEST(SelectedFontsHeightTest, FollowsTheFormula) {
    // The height is 5 pixels, then a name and a sample step for each font, then one more name
    // step: 5 + 3 × (14 + 21) + 14 = 124. With no font, 5 + 14 = 19 remains.
    EXPECT_EQ(selectedFontsHeight(3, selectedFontsSteps(96, 12)), 124);
    EXPECT_EQ(selectedFontsHeight(3, selectedFontsSteps(96, 24)), 187);
    EXPECT_EQ(selectedFontsHeight(0, selectedFontsSteps(96, 12)), 19);
}

// The range after a change drops the fraction, so 188.87 becomes 188. Both rules give the same
// range for 124 and 187, and part clearly at 5000, with 5001 against 5050.
TEST(SelectedFontsRangeTest, PaintAddsOneAndChangeAddsOnePercent) {
    EXPECT_EQ(scrollRangeAfterPaint(124), 125);
    EXPECT_EQ(scrollRangeAfterPaint(187), 188);
    EXPECT_EQ(scrollRangeAfterChange(187), 188);  // 188.87
    EXPECT_EQ(scrollRangeAfterChange(124), 125);  // 125.24
    EXPECT_EQ(scrollRangeAfterChange(100), 101);
    EXPECT_EQ(scrollRangeAfterChange(5000), 5050);
    EXPECT_EQ(scrollRangeAfterPaint(5000), 5001);
}

// The common picture has no own-script samples set. Tests change their own copy, so no setting
// carries over from one to the next.
SelectedFontsPicture threeFonts() {
    SelectedFontsPicture picture;
    picture.names = {QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Gamma")};
    picture.headingFontName = QStringLiteral("Arial");
    picture.sampleText = QStringLiteral("The quick brown fox");
    picture.sampleBold = true;
    picture.sampleItalic = false;
    picture.ppi = 96;
    return picture;
}

// The band reaches to pixel 1048576, far below the rows of the tests that use it, so none is
// skipped.
constexpr PixelBand kEverything{0, 1 << 20};

TEST(DrawSelectedFontsTest, DrawsEachNameAndSampleInTurn) {
    RecordingTextCanvas canvas;
    const SelectedFontsPicture picture = threeFonts();
    EXPECT_EQ(drawSelectedFonts(canvas, picture, 12, kEverything), 124);

    const QString sample = picture.sampleText;
    // Rows start at 5, 40 and 75, which is 35 apart, and each sample is 14 below its name. The
    // font is set before every text, because heading font and sample font alternate.
    const std::vector<test::CanvasCall> expected = {
        fontCall("Arial", 9, true, false),  textCall(5, 5, "Alpha"),
        fontCall("Alpha", 12, true, false), textCall(5, 19, sample),
        fontCall("Arial", 9, true, false),  textCall(5, 40, "Beta"),
        fontCall("Beta", 12, true, false),  textCall(5, 54, sample),
        fontCall("Arial", 9, true, false),  textCall(5, 75, "Gamma"),
        fontCall("Gamma", 12, true, false), textCall(5, 89, sample),
    };
    EXPECT_EQ(canvas.calls, expected);
}

TEST(DrawSelectedFontsTest, NamesStayBoldUprightWhateverTheSampleStyle) {
    RecordingTextCanvas canvas;
    SelectedFontsPicture picture = threeFonts();
    picture.names = {QStringLiteral("Alpha")};
    picture.sampleBold = false;
    picture.sampleItalic = true;
    // At 24 points the sample step is 42, so one row takes 14 + 42 = 56.
    EXPECT_EQ(drawSelectedFonts(canvas, picture, 24, kEverything), 5 + 56 + 14);
    ASSERT_EQ(canvas.calls.size(), 4u);
    // A row makes four calls: heading font, name, sample font, sample. The sample here is italic
    // and not bold, so a heading that took over its style would show in the first call.
    EXPECT_EQ(canvas.calls[0], fontCall("Arial", 9, true, false));
    EXPECT_EQ(canvas.calls[2], fontCall("Alpha", 24, false, true));
    EXPECT_EQ(canvas.calls[3], textCall(5, 19, picture.sampleText));
}

TEST(DrawSelectedFontsTest, WithNoFontDrawsNothingAndNeedsTheFirstNameStep) {
    RecordingTextCanvas canvas;
    SelectedFontsPicture picture = threeFonts();
    picture.names.clear();
    EXPECT_EQ(drawSelectedFonts(canvas, picture, 12, kEverything), 19);
    EXPECT_TRUE(canvas.calls.empty());
}

// The number is padded to four digits, such as "Font 0007", so each row has a name of its own and
// a mismatch shows which row was drawn.
QStringList manyNames(int count) {
    QStringList names;
    for (int i = 0; i < count; ++i) {
        names << QStringLiteral("Font %1").arg(i, 4, 10, QLatin1Char('0'));
    }
    return names;
}

// Both row numbers are inclusive, so a case with equal numbers expects one row.
struct BandCase {
    PixelBand exposed;
    int firstRow;
    int lastRow;
};

// Rows are 35 pixels apart at 12 points: row r's name is at 5 + 35 r, its sample at 19 + 35 r.
// Drawn are the rows that meet the band, and those whose sample ends less than a sample step
// (21) above it or whose name starts less than a name step (14) below it.
class DrawnRowsTest : public ::testing::TestWithParam<BandCase> {};

TEST_P(DrawnRowsTest, DrawsOnlyTheRowsNearTheExposedBand) {
    RecordingTextCanvas canvas;
    SelectedFontsPicture picture = threeFonts();
    picture.names = manyNames(3000);
    // The returned height covers all 3000 rows, 105019 pixels, although few are drawn. It must not
    // shrink with the band, as it is the height of the whole view.
    EXPECT_EQ(drawSelectedFonts(canvas, picture, 12, GetParam().exposed), 5 + 3000 * 35 + 14);

    const std::vector<test::CanvasCall> drawn = canvas.texts();
    const int rows = GetParam().lastRow - GetParam().firstRow + 1;
    // The count is checked first, since the loop reads two texts for each expected row and would
    // run past a shorter list.
    ASSERT_EQ(drawn.size(), 2u * rows);
    for (int i = 0; i < rows; ++i) {
        const int row = GetParam().firstRow + i;
        EXPECT_EQ(drawn[2 * i], textCall(5, 5 + 35 * row, picture.names[row]));
        EXPECT_EQ(drawn[2 * i + 1], textCall(5, 19 + 35 * row, picture.sampleText));
    }
}

// Row 999's sample starts at 34984 and ends at 35005. A band from 35025 is 20 away and still draws
// it; one from 35026 is exactly 21 away and does not. Likewise row 1010's name at 35355 is exactly
// 14 below a band that ends at 35341, so that row is left out.
INSTANTIATE_TEST_SUITE_P(Bands, DrawnRowsTest,
                         ::testing::Values(BandCase{{35000, 35349}, 999, 1010},
                                           // Row 999's sample ends at 35005, within reach.
                                           BandCase{{35025, 35349}, 999, 1010},
                                           BandCase{{35026, 35349}, 1000, 1010},
                                           // Row 1010's name starts at 35355.
                                           BandCase{{35000, 35341}, 999, 1009},
                                           BandCase{{0, 20}, 0, 0},
                                           BandCase{{104990, 105019}, 2998, 2999}));

TEST(DrawSelectedFontsTest, TheFirstRowsShowForTheTopOfTheView) {
    RecordingTextCanvas canvas;
    SelectedFontsPicture picture = threeFonts();
    picture.names = manyNames(3000);
    drawSelectedFonts(canvas, picture, 12, {0, 349});
    const std::vector<test::CanvasCall> drawn = canvas.texts();
    // Ten rows start within the band. Row 10 starts at 355, just 6 below its end, and may be drawn
    // as well, so the count is a lower bound.
    ASSERT_GE(drawn.size(), 2u * 10u);
    EXPECT_EQ(drawn[0], textCall(5, 5, "Font 0000"));
    EXPECT_EQ(drawn[19], textCall(5, 19 + 35 * 9, picture.sampleText));
}

TEST(DrawSelectedFontsTest, AFontThatLacksTheSamplesLettersShowsItsOwnScriptMarkedAfterItsName) {
    test::FakeFontServices fonts;
    test::addOwnScriptFaces(fonts);
    OwnScriptSamples samples(fonts);
    SelectedFontsPicture picture = threeFonts();
    picture.names = {test::kArabicFace, test::kLatinFace, test::kHanFace};
    // The picture keeps just a pointer, so samples must outlive the drawing calls.
    picture.ownScript = &samples;

    // One samples object serves both passes, so switching it off must take effect at the next
    // drawing, even after own-script lines were drawn. The height stays 124 either way.
    for (const bool on : {true, false}) {
        samples.setEnabled(on);
        RecordingTextCanvas canvas;
        EXPECT_EQ(drawSelectedFonts(canvas, picture, 12, kEverything), 124);
        const QString sample = picture.sampleText;
        // The Latin face has the sample's letters, so it keeps the common sample and gets no mark
        // even when the option is on.
        const std::vector<test::CanvasCall> expected =
            on ? std::vector<test::CanvasCall>{textCall(5, 5, "Naskh Test (Arabic sample)"),
                                               textCall(5, 19, test::kArabicLine),
                                               textCall(5, 40, "Latin Test"),
                                               textCall(5, 54, sample),
                                               textCall(5, 75, "Ming Test (Han sample)"),
                                               textCall(5, 89, test::kHanLine)}
               : std::vector<test::CanvasCall>{
                     textCall(5, 5, "Naskh Test"),  textCall(5, 19, sample),
                     textCall(5, 40, "Latin Test"), textCall(5, 54, sample),
                     textCall(5, 75, "Ming Test"),  textCall(5, 89, sample)};
        EXPECT_EQ(canvas.texts(), expected) << on;
        // Each sample is drawn in its own font.
        EXPECT_EQ(canvas.calls[10], fontCall(test::kHanFace, 12, true, false));
    }
}

}  // namespace
}  // namespace glyphora
