/*
 * Checks the parts that printed pages are built from: rounding, point-size scaling, two kinds of
 * heading, the sample block, and the question that changes the heading font. The drawing tests use
 * a fake printer whose canvas records its calls, and RecordedPage turns that record into texts and
 * lines to compare. A SamplePosition passes from the sample page heading to one block after
 * another; a block that ends past the bottom limit ends the document, begins a new one and puts
 * the position back to the top. Expected places are inches times the resolution of their own axis.
 */
#include "printing/page_parts.h"

#include <gtest/gtest.h>

#include "support/qt_print.h"

#include <QStringList>
#include <deque>

#include "support/fake_printer_device.h"
#include "support/null_message_boxes.h"
#include "support/recorded_page.h"
#include "system/glyphora_error.h"

namespace glyphora {
namespace {

using test::FakePrinterDevice;
using test::LineDrawn;
using test::RecordedPage;
using test::TextMeasured;
using test::TextOutCall;

using Texts = std::vector<TextOutCall>;
using Lines = std::vector<LineDrawn>;

// The shared state as a print run leaves it, for a printer of the given resolution, with a
// document begun on `printer`.
PrintState runState(FakePrinterDevice& printer) {
    // The document is begun first and the record cleared last, so a test sees just the calls made
    // after this function. StyleSuffix is not set here; a test that needs one sets it afterwards.
    printer.BeginDoc();
    PrintState state;
    state.page.HeadingFontName = QStringLiteral("Arial");
    state.page.PrinterDpiX = printer.DpiX();
    state.page.PrinterDpiY = printer.DpiY();
    state.SampleLines = {QStringLiteral("ABC"), QStringLiteral("abc 123"),
                         QStringLiteral("Sample")};
    printer.Canvas().clearCalls();
    return state;
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    // The rule holds on both sides of zero: 22.5 gives 22, 37.5 gives 38 and -1.5 gives -2. Values
    // just beside a tie, such as 2.4999 and 2.5001, go to the nearer number.
    const struct {
        long double value;
        int expected;
    } cases[] = {
        {37.5L, 38}, {22.5L, 22}, {849.5L, 850}, {848.5L, 848}, {0.5L, 0},    {1.5L, 2},
        {2.5L, 2},   {-0.5L, 0},  {-1.5L, -2},   {2.4999L, 2},  {2.5001L, 3}, {-2.6L, -3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(roundHalfEven(c.value), c.expected) << static_cast<double>(c.value);
    }
}

TEST(RoundHalfEven, ProductsOfTheLayoutFactors) {
    // 150 × 0.25 is 37.5 and goes up to 38; 150 × 0.15 is 22.5 and goes down to 22. The L suffix
    // keeps the factors from being rounded to double first.
    EXPECT_EQ(roundHalfEven(150.0L * 0.25L), 38);
    EXPECT_EQ(roundHalfEven(150.0L * 0.15L), 22);
    EXPECT_EQ(roundHalfEven(300.0L * 0.17L), 51);
}

TEST(PrintPointSize, ScalesByPrinterOverCanvasResolution) {
    // The size is n × dpiY / canvasPpi, rounded half to even: 7 × 300 / 600 = 3.5 gives 4, but 5 ×
    // 300 / 600 = 2.5 gives 2. With equal resolutions it stays as it is.
    const struct {
        int dpiY;
        int canvasPpi;
        int n;
        int expected;
    } cases[] = {
        {300, 300, 12, 12}, {180, 180, 7, 7},  {300, 600, 7, 4},
        {300, 600, 5, 2},   {300, 96, 10, 31}, {600, 300, 16, 32},
    };
    for (const auto& c : cases) {
        PrintState state;
        state.page.PrinterDpiY = c.dpiY;
        test::RecordingCanvas canvas;
        canvas.setPixelsPerInch(c.canvasPpi);
        EXPECT_EQ(PrintPointSize(state.page, canvas, c.n), c.expected)
            << c.dpiY << "/" << c.canvasPpi << " × " << c.n;
    }
}

TEST(DrawFontPageHeading, CentresOnFourInchesWithHalvesToEven) {
    // x is 4 inches less half the width. At 300 a width of 701 gives 849.5, so 850, and 703 gives
    // 848.5, so 848; at 96 a width of 75 gives 346.5, so 346. The text lies 0.3 inch down, and the
    // rule runs from 0.6 to 7.5 inches across at 0.6 inch down.
    const struct {
        int dpiX;
        int dpiY;
        const char* text;
        int width;
        int x;
        int y;
        // The last number is the pen width, which follows the vertical resolution: 3 at 300, 1 at
        // 180 and 0 at 96.
        LineDrawn rule;
    } cases[] = {
        {300, 300, "Courier New - Bold", 701, 850, 90, {{180, 180}, {2250, 180}, 3}},
        {300, 300, "Face", 701, 850, 90, {{180, 180}, {2250, 180}, 3}},
        {300, 300, "Face", 703, 848, 90, {{180, 180}, {2250, 180}, 3}},
        {300, 300, "Face", 700, 850, 90, {{180, 180}, {2250, 180}, 3}},
        {360, 180, "Face", 701, 1090, 54, {{216, 108}, {2700, 108}, 1}},
        {360, 180, "Face", 699, 1090, 54, {{216, 108}, {2700, 108}, 1}},
        {96, 96, "Face", 75, 346, 29, {{58, 58}, {720, 58}, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dpiX << "×" << c.dpiY << " width " << c.width);
        FakePrinterDevice printer(c.dpiX, c.dpiY);
        PrintState state = runState(printer);
        const QString text = QString::fromUtf8(c.text);
        // Fixes the width the canvas reports, so that widths leading to a tie can be tried with
        // the same text.
        printer.Canvas().setTextWidth(text, c.width);

        DrawFontPageHeading(state.page, printer.Canvas(), text);

        // Measured and drawn in the heading face at 12 points, regular.
        const RecordedPage page(printer.Canvas());
        EXPECT_EQ(page.textsMeasured(),
                  (std::vector<TextMeasured>{{text, c.width, "Arial", 12, {}}}));
        EXPECT_EQ(page.textsDrawn(), (Texts{{c.x, c.y, text, "Arial", 12, {}}}));
        EXPECT_EQ(page.linesDrawn(), Lines{c.rule});
    }
}

TEST(DrawFontPageHeading, EmptyHeadingFaceKeepsTheCanvasFace) {
    FakePrinterDevice printer(300, 300);
    PrintState state = runState(printer);
    // With no heading face the drawing leaves the canvas's face as it finds it, so one has to be
    // set before the call. X is 10 pixels wide here and starts at 1200 - 5 = 1195.
    printer.Canvas().SetFontName(QStringLiteral("DejaVu Serif"));
    state.page.HeadingFontName.clear();

    DrawFontPageHeading(state.page, printer.Canvas(), QStringLiteral("X"));

    EXPECT_EQ(RecordedPage(printer.Canvas()).textsDrawn(),
              (Texts{{1195, 90, "X", "DejaVu Serif", 12, {}}}));
}

TEST(DrawSamplePageHeading, TitleLabelAndRuleAt300) {
    FakePrinterDevice printer(300, 300);
    PrintState state = runState(printer);
    const QString label = QStringLiteral("   Size: 11 points");
    printer.Canvas().setTextWidth(label, 400);

    // The title starts at the left edge and needs no measuring; the label is set back from the
    // right end by its width, 2250 - 400 = 1850. The returned position, 0.8 inch down, is where
    // the first block goes.
    const SamplePosition first =
        DrawSamplePageHeading(state.page, printer.Canvas(), QStringLiteral("My Title"), 11.0f);

    // The label is measured in the heading face at 10 points and ends at 7.5 inches.
    const RecordedPage page(printer.Canvas());
    EXPECT_EQ(page.textsMeasured(), (std::vector<TextMeasured>{{label, 400, "Arial", 10, {}}}));
    EXPECT_EQ(page.textsDrawn(), (Texts{{180, 135, "My Title", "Arial", 10, {}},
                                        {1850, 135, label, "Arial", 10, {}}}));
    EXPECT_EQ(page.linesDrawn(), (Lines{{{180, 210}, {2250, 210}, 3}}));
    EXPECT_EQ(first, (SamplePosition{180, 240}));
}

TEST(DrawSamplePageHeading, LabelTakesTheStyleWordsAndEndsAtSevenAndAHalfInches) {
    const struct {
        int dpiX;
        int dpiY;
        // The label drops the suffix's leading blank, dash and blank and puts the style words
        // before three blanks, so without a suffix it starts with those blanks. The size is
        // written without decimals.
        const char* suffix;
        float p;
        const char* label;
        int labelEnd;
        int y;
        int ruleY;
        int pen;
        SamplePosition first;
    } cases[] = {
        {300, 300, "", 11.0f, "   Size: 11 points", 2250, 135, 210, 3, {180, 240}},
        {300, 300, " - Bold", 4.0f, "Bold   Size: 4 points", 2250, 135, 210, 3, {180, 240}},
        {300, 300, " - Italic", 60.0f, "Italic   Size: 60 points", 2250, 135, 210, 3, {180, 240}},
        {300,
         300,
         " - Bold Italic",
         20.0f,
         "Bold Italic   Size: 20 points",
         2250,
         135,
         210,
         3,
         {180, 240}},
        {360, 180, "", 11.0f, "   Size: 11 points", 2700, 81, 126, 1, {216, 144}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dpiX << "×" << c.dpiY << " \"" << c.suffix << '"');
        FakePrinterDevice printer(c.dpiX, c.dpiY);
        PrintState state = runState(printer);
        state.page.StyleSuffix = QString::fromUtf8(c.suffix);
        const QString label = QString::fromUtf8(c.label);

        const SamplePosition first =
            DrawSamplePageHeading(state.page, printer.Canvas(), QString(), c.p);

        const RecordedPage page(printer.Canvas());
        const int width = printer.Canvas().widthOf(label);
        EXPECT_EQ(page.textsDrawn(), (Texts{{first.x, c.y, QString(), "Arial", 10.0, {}},
                                            {c.labelEnd - width, c.y, label, "Arial", 10.0, {}}}));
        EXPECT_EQ(page.linesDrawn(), (Lines{{{first.x, c.ruleY}, {c.labelEnd, c.ruleY}, c.pen}}));
        EXPECT_EQ(first, c.first);
    }
}

// Line step, bottom limit and blocks per page from the first block at 0.8 inch.
struct BlockTableRow {
    float p;
    // This is (p + 3.5) / 72 × 300, rounded: 11 points give 60.4, so 60.
    int step300;
    // Falls by 12.5 for each added point, which is three lines growing by a point each: from 4 to
    // 8 points it goes from 3005 to 2955.
    int limit300;
    // Includes the block that causes the page break, as the limit is tested after a block is
    // drawn. At 11 points a block is 261 high, so ten of them end at 2850, within 2918, and the
    // eleventh ends at 3111 and is the last.
    int blocksPerPage;
};
constexpr BlockTableRow kBlockTable[] = {
    {4, 31, 3005, 16},  {8, 48, 2955, 13},  {10, 56, 2930, 11}, {11, 60, 2918, 11},
    {12, 65, 2905, 10}, {14, 73, 2880, 9},  {18, 90, 2830, 8},  {24, 115, 2755, 6},
    {36, 165, 2605, 5}, {48, 215, 2455, 4}, {60, 265, 2305, 3},
};

TEST(SampleLayout, LineStepAndBottomLimitAt300) {
    PrintState state;
    state.page.PrinterDpiX = 300;
    state.page.PrinterDpiY = 300;
    for (const BlockTableRow& row : kBlockTable) {
        EXPECT_EQ(SampleLineAdvance(state.page, row.p), row.step300) << row.p;
        EXPECT_EQ(SampleBottomLimit(state.page, row.p), row.limit300) << row.p;
    }
}

int blocksOnFirstPage(int dpi, float p) {
    FakePrinterDevice printer(dpi, dpi);
    PrintState state = runState(printer);
    SamplePosition pos = DrawSamplePageHeading(state.page, printer.Canvas(), QString(), p);
    int blocks = 0;
    // A block that ends past the limit ends the document, which stops the loop. This relies on the
    // call moving pos down with each block. The sizes in the table are whole numbers, so the cast
    // loses nothing.
    while (printer.endCount() == 0) {
        DrawSampleBlock(state.page, state.SampleLines, printer, QString(), pos,
                        QStringLiteral("Name"), QStringLiteral("Face"), {}, static_cast<int>(p), p);
        ++blocks;
    }
    return blocks;
}

TEST(SampleLayout, BlocksPerPageAt300And600) {
    for (const BlockTableRow& row : kBlockTable) {
        // Doubling the resolution doubles the steps and the limit alike, apart from rounding, so
        // the count has to stay the same.
        EXPECT_EQ(blocksOnFirstPage(300, row.p), row.blocksPerPage) << "300, P " << row.p;
        EXPECT_EQ(blocksOnFirstPage(600, row.p), row.blocksPerPage) << "600, P " << row.p;
    }
}

TEST(DrawSampleBlock, NameLineAndSampleLinesOfOneBlockAt300) {
    FakePrinterDevice printer(300, 300);
    PrintState state = runState(printer);
    SamplePosition pos{180, 240};

    DrawSampleBlock(state.page, state.SampleLines, printer, QStringLiteral("Title"), pos,
                    QStringLiteral("Name Line"), QStringLiteral("Liberation Serif"),
                    fsBold | fsItalic, 11, 11.0f);

    // The name line in the heading face at 10 points, regular; the sample lines in the face, size
    // and style of the block.
    const RecordedPage page(printer.Canvas());
    // The name step is 51 and the line step 60, so 240 leads to 291, 351 and 411; one more line
    // step and the gap of 30 give the 501 left in pos.
    EXPECT_EQ(page.textsDrawn(),
              (Texts{{180, 240, "Name Line", "Arial", 10, {}},
                     {180, 291, "ABC", "Liberation Serif", 11, fsBold | fsItalic},
                     {180, 351, "abc 123", "Liberation Serif", 11, fsBold | fsItalic},
                     {180, 411, "Sample", "Liberation Serif", 11, fsBold | fsItalic}}));
    EXPECT_TRUE(page.linesDrawn().empty());
    // 501 is well short of the limit of 2918, so no page break comes and the document stays open
    // for the caller.
    EXPECT_TRUE(page.documentEvents().isEmpty());
    EXPECT_EQ(pos, (SamplePosition{180, 501}));
    EXPECT_TRUE(printer.Printing());
    EXPECT_EQ(printer.endCount(), 0);
}

TEST(DrawSampleBlock, TwoFontsAsTheSampleTextPrintoutDrawsThem) {
    FakePrinterDevice printer(300, 300);
    PrintState state = runState(printer);

    SamplePosition pos = DrawSamplePageHeading(state.page, printer.Canvas(), QString(), 11.0f);
    for (const char* face : {"First", "Second"}) {
        DrawSampleBlock(state.page, state.SampleLines, printer, QString(), pos,
                        QString::fromUtf8(face), QString::fromUtf8(face), {}, 11, 11.0f);
    }
    // The blocks leave the document open, so the test ends it to get a printed page. The
    // comparison below uses from, which includes the text it is given and so leaves out just the
    // title and size label before it.
    printer.EndDoc();

    ASSERT_EQ(printer.printedPages().size(), 1u);
    const Texts expected = {
        {180, 240, "First", "Arial", 10, {}},    {180, 291, "ABC", "First", 11, {}},
        {180, 351, "abc 123", "First", 11, {}},  {180, 411, "Sample", "First", 11, {}},
        {180, 501, "Second", "Arial", 10, {}},   {180, 552, "ABC", "Second", 11, {}},
        {180, 612, "abc 123", "Second", 11, {}}, {180, 672, "Sample", "Second", 11, {}},
    };
    EXPECT_EQ(printer.printedPage(0).from("First").textsDrawn(), expected);
    EXPECT_EQ(pos, (SamplePosition{180, 762}));
}

TEST(DrawSampleBlock, EleventhBlockAt300BreaksThePage) {
    FakePrinterDevice printer(300, 300);
    PrintState state = runState(printer);
    SamplePosition pos =
        DrawSamplePageHeading(state.page, printer.Canvas(), QStringLiteral("T"), 11);
    std::vector<int> starts;
    for (int block = 0; block < 11; ++block) {
        // Taken before the call, because the last block puts pos back to the top of the new page.
        starts.push_back(pos.y);
        DrawSampleBlock(state.page, state.SampleLines, printer, QStringLiteral("T"), pos,
                        QStringLiteral("N"), QStringLiteral("F"), {}, 11, 11.0f);
    }

    EXPECT_EQ(starts,
              (std::vector<int>{240, 501, 762, 1023, 1284, 1545, 1806, 2067, 2328, 2589, 2850}));
    EXPECT_EQ(printer.endCount(), 1);
    EXPECT_EQ(printer.beginCount(), 2);
    EXPECT_TRUE(printer.Printing());
    EXPECT_EQ(pos, (SamplePosition{180, 240}));
    // The new page carries its heading alone, drawn after the document was begun.
    const RecordedPage page(printer.Canvas());
    ASSERT_TRUE(page.has("EndDoc"));
    // A page break is a whole new document: BeginDoc follows EndDoc with nothing drawn between
    // them, and the heading comes after both.
    EXPECT_TRUE(page.between("EndDoc", "BeginDoc").isEmpty());
    const RecordedPage newPage = page.after("BeginDoc");
    EXPECT_EQ(newPage.textsDrawn(), (Texts{{180, 135, "T", "Arial", 10, {}},
                                           {2070, 135, "   Size: 11 points", "Arial", 10, {}}}));
    EXPECT_EQ(newPage.linesDrawn(), (Lines{{{180, 210}, {2250, 210}, 3}}));
    // The call to back below needs at least one entry.
    ASSERT_FALSE(newPage.isEmpty());
    EXPECT_EQ(newPage.calls().back().op, test::CanvasCall::Op::LineTo);  // the rule ends it
    EXPECT_TRUE(newPage.documentEvents().isEmpty());
}

TEST(DrawSampleBlock, BlockEndingAtTheLimitStaysOnThePage) {
    // At 300 × 300 with P 11 a block is 261 pixels and the limit is 2918.
    const struct {
        // 2657 + 261 is exactly 2918 and stays; one pixel more gives 2919, which breaks the page
        // and puts pos back to 240.
        int startY;
        bool breaks;
    } cases[] = {{2657, false}, {2658, true}};
    for (const auto& c : cases) {
        FakePrinterDevice printer(300, 300);
        PrintState state = runState(printer);
        SamplePosition pos{180, c.startY};
        DrawSampleBlock(state.page, state.SampleLines, printer, QString(), pos, QStringLiteral("N"),
                        QStringLiteral("F"), {}, 11, 11.0f);
        EXPECT_EQ(printer.endCount(), c.breaks ? 1 : 0) << c.startY;
        EXPECT_EQ(pos.y, c.breaks ? 240 : 2918) << c.startY;
    }
}

TEST(DrawSampleBlock, At360By180EachAxisHasItsOwnResolution) {
    FakePrinterDevice printer(360, 180);
    PrintState state = runState(printer);
    SamplePosition pos = DrawSamplePageHeading(state.page, printer.Canvas(), QString(), 11.0f);
    // 0.6 inch across at 360 is 216, and 0.8 inch down at 180 is 144.
    EXPECT_EQ(pos, (SamplePosition{216, 144}));

    DrawSampleBlock(state.page, state.SampleLines, printer, QString(), pos, QStringLiteral("N"),
                    QStringLiteral("F"), {}, 11, 11.0f);

    // Name step Round(180 × 0.17) = 31, line step Round(14.5 / 72 × 180) = 36, gap 18.
    const RecordedPage page(printer.Canvas());
    EXPECT_EQ(page.textsDrawn().size(), 6u);  // the title, the label and the block
    EXPECT_EQ(page.from("N").textsDrawn(), (Texts{{216, 144, "N", "Arial", 10, {}},
                                                  {216, 175, "ABC", "F", 11, {}},
                                                  {216, 211, "abc 123", "F", 11, {}},
                                                  {216, 247, "Sample", "F", 11, {}}}));
    EXPECT_EQ(pos, (SamplePosition{216, 301}));
    EXPECT_EQ(SampleBottomLimit(state.page, 11.0f), 1751);
}

TEST(DrawSampleBlock, PageBreakFailureReachesTheCaller) {
    FakePrinterDevice printer(300, 300);
    PrintState state = runState(printer);
    // runState makes the first BeginDoc, so the second is the one the page break makes, once the
    // block from 2850 has ended at 3111.
    printer.failBeginAt(2, QStringLiteral("The printer is offline."));
    SamplePosition pos{180, 2850};

    try {
        DrawSampleBlock(state.page, state.SampleLines, printer, QString(), pos, QStringLiteral("N"),
                        QStringLiteral("F"), {}, 11, 11.0f);
        // FAIL returns from the test and by default throws nothing, so the catch below does not
        // take it for the expected error.
        FAIL() << "no error";
    } catch (const GlyphoraError& error) {
        EXPECT_EQ(error.text(), QStringLiteral("The printer is offline."));
    }
    // The first document was ended before the failing start, so its page is printed and no
    // document is open.
    EXPECT_FALSE(printer.Printing());
    EXPECT_EQ(printer.printedPages().size(), 1u);
}

// Message boxes that give the answers of a script and keep every text they showed.
class ScriptedBoxes : public test::NullMessageBoxes {
  public:
    void information(const QString& text) override { shown << text; }
    void warning(const QString& text) override { shown << text; }
    void error(const QString& text) override { shown << text; }
    bool confirm(const QString& text) override {
        shown << text;
        // Answers are used up in the order they were queued. front needs a queue that is not
        // empty, so an answer has to be queued before the question is asked.
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::deque<bool> answers;
    QStringList shown;
};

struct KeyWrite {
    QString section;
    QString key;
    QString value;
    bool operator==(const KeyWrite&) const = default;
};

class HeadingFontClick : public testing::Test {
  protected:
    HeadingFontClick() { headingFontName = QStringLiteral("Arial"); }
    // Queues the one answer the question will use and then runs the handler. The callbacks read
    // currentItem and writable when they are called, so a test can change both up to that point.
    void click(bool answer) {
        boxes.answers.push_back(answer);
        cmdHeadingFontClick(
            headingFontName, QStringLiteral("/opt/glyphora/"), boxes,
            [this] { return currentItem; },
            [this](const QString& section, const QString& key, const QString& value) {
                // The write is recorded even when it is then reported as failed.
                writes.push_back({section, key, value});
                return writable;
            });
    }
    QString headingFontName;
    ScriptedBoxes boxes;
    QString currentItem = QStringLiteral("Liberation Mono");
    bool writable = true;
    std::vector<KeyWrite> writes;
};

TEST_F(HeadingFontClick, YesTakesTheCurrentItemAndWritesItsKey) {
    click(true);

    EXPECT_EQ(boxes.shown,
              QStringList(QStringLiteral(
                  "The current heading font is Arial.\rChange it to Liberation Mono?")));
    EXPECT_EQ(headingFontName, QStringLiteral("Liberation Mono"));
    EXPECT_EQ(writes, (std::vector<KeyWrite>{{"Glyphora", "HeadingFont", "Liberation Mono"}}));
}

TEST_F(HeadingFontClick, NoChangesNothing) {
    click(false);

    EXPECT_EQ(boxes.shown,
              QStringList(QStringLiteral(
                  "The current heading font is Arial.\rChange it to Liberation Mono?")));
    EXPECT_EQ(headingFontName, QStringLiteral("Arial"));
    EXPECT_TRUE(writes.empty());
}

TEST_F(HeadingFontClick, FailedWriteRaisesAndKeepsTheNewFace) {
    // The new face stays set although the write fails. The error names the file as the folder
    // passed in click, which ends in a slash, with GLYPHORA.INI added.
    writable = false;
    try {
        click(true);
        FAIL() << "no error";
    } catch (const GlyphoraError& error) {
        EXPECT_EQ(error.text(), QStringLiteral("Unable to write to /opt/glyphora/GLYPHORA.INI"));
    }
    EXPECT_EQ(headingFontName, QStringLiteral("Liberation Mono"));
}

TEST_F(HeadingFontClick, EmptyHeadingFontShowsInTheQuestion) {
    // With no heading font the question has nothing between the blank and the full stop; no
    // default name is put in.
    headingFontName.clear();
    click(false);
    EXPECT_EQ(boxes.shown, QStringList(QStringLiteral(
                               "The current heading font is .\rChange it to Liberation Mono?")));
}

}  // namespace
}  // namespace glyphora
