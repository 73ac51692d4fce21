// The comparison sheet on the recording canvas at 300 pixels per inch: where its heading, rows
// and page numbers stand, how many rows a page holds, Cancel, and the faces' own scripts.
#include "printing/compare_fonts.h"

#include <gtest/gtest.h>

#include "support/qt_print.h"
#include "support/fake_print_run.h"
#include "support/fake_printer_device.h"
#include "support/own_script_fonts.h"

namespace glyphora {
namespace {

using test::fontNames;
using test::PrintRunFakes;
using test::TextOutCall;

// One comparison run with every font selected, Compare as the one checked option and a fixed
// sample text. Tests may change fakes after construction and before print(); the printer then
// holds the pages to inspect.
struct CompareRun {
    // The default of 11 points gives rows of 104 pixels at 300 pixels per inch, so 26 to a page;
    // the page-break and Cancel tests count on that.
    explicit CompareRun(int fonts, int p = 11) : fakes(fontNames(fonts)) {
        fakes.selectAll();
        fakes.options.checked = {PrintOption::Compare};
        fakes.options.size = p;
        fakes.options.text = QStringLiteral("Sphinx of black quartz");
    }
    void print() { fakes.print(printer); }
    // The TextOuts of printed page `page` that are drawn in the heading face at `size`.
    std::vector<TextOutCall> headingTexts(size_t page, double size) const {
        // Face and size together tell the sheet's own texts apart: 9 points picks the font names,
        // 10 the heading and 8 the page number. The order drawn is kept, so the index of a name is
        // its row on the page.
        std::vector<TextOutCall> texts;
        for (const TextOutCall& text : printer.printedPage(page).textsDrawn()) {
            if (text.face == QStringLiteral("Arial") && text.size == size) {
                texts.push_back(text);
            }
        }
        return texts;
    }

    PrintRunFakes fakes;
    test::FakePrinterDevice printer;
};

// The expected values are whole pixels worked out by hand from the resolution and the sample size,
// so a change to a step or to its rounding shows here first.
TEST(CompareFontsTest, LayoutAt300) {
    const PageSetup page{QStringLiteral("Arial"), QString(), 300, 300};
    const CompareSheetLayout at = compareSheetLayout(page, 11.0f);
    EXPECT_EQ(at.x, 180);
    EXPECT_EQ(at.firstRowY, 240);
    EXPECT_EQ(at.nameStep, 44);    // 300 × 10.5 / 72 = 43.75
    EXPECT_EQ(at.sampleStep, 60);  // 300 × 1.3 × 11 / 72 = 59.58
    EXPECT_EQ(at.rowsBottom, 3030);
    EXPECT_EQ(at.pageNumberY, 3075);
    // A row is 44 + 60 = 104 pixels; 2790 / 104 = 26.8 goes down to 26, since a row that does not
    // fit whole belongs to the next page.
    EXPECT_EQ(at.rowsPerPage(), 26);  // (3030 - 240) / 104
    // A size whose row is taller than the page still prints a row on each page.
    EXPECT_EQ(compareSheetLayout(page, 4000.0f).rowsPerPage(), 1);
}

TEST(CompareFontsTest, EveryRowIsTheNameInBoldHeadingFaceOverTheSampleInTheFont) {
    CompareRun run(2);
    // With Italic checked, the samples are expected in italic while the names stay in bold alone:
    // the option reaches only the samples.
    run.fakes.options.checked.insert(PrintOption::Italic);
    run.print();
    ASSERT_EQ(run.printer.printedPages().size(), 1u);
    const std::vector<TextOutCall> drawn = run.printer.printedPage(0).textsDrawn();
    const std::vector<TextOutCall> expected{
        {180, 135, QStringLiteral("Compare Fonts"), QStringLiteral("Arial"), 10, {}},
        // the style and size label, its right edge at 7.5 inches
        drawn.at(1),
        {180, 240, QStringLiteral("Font 00"), QStringLiteral("Arial"), 9, fsBold},
        {180, 284, QStringLiteral("Sphinx of black quartz"), QStringLiteral("Font 00"), 11,
         fsItalic},
        {180, 344, QStringLiteral("Font 01"), QStringLiteral("Arial"), 9, fsBold},
        {180, 388, QStringLiteral("Sphinx of black quartz"), QStringLiteral("Font 01"), 11,
         fsItalic},
        drawn.back(),
    };
    // The style label and the page number enter the expected list as they were drawn, so this line
    // pins the other five texts, the order and the total of seven. The lines below check the text
    // and height of those two.
    EXPECT_EQ(drawn, expected);
    EXPECT_EQ(drawn.at(1).text, QStringLiteral("Italic   Size: 11 points"));
    EXPECT_EQ(drawn.at(1).y, 135);
    const TextOutCall& number = drawn.back();
    EXPECT_EQ(number.text, QStringLiteral("Page 1"));
    EXPECT_EQ(number.y, 3075);
    EXPECT_EQ(number.size, 8);
    EXPECT_EQ(run.fakes.progress.printed, QStringLiteral("Fonts Compared: 2"));
}

TEST(CompareFontsTest, RowsFillAPageThenTheNextPageBeginsWithItsHeading) {
    struct Case {
        int fonts;
        int p;
        std::vector<int> rowsPerPage;
    };
    // 26 fonts fill one page exactly and must not start an empty second one; 27 push one row over.
    // At 60 points the sample step is 300 × 1.3 × 60 / 72 = 325, a row is 369 pixels, and 2790 /
    // 369 gives 7 rows.
    for (const Case& c : std::vector<Case>{{26, 11, {26}},
                                          {27, 11, {26, 1}},
                                          {60, 11, {26, 26, 8}},
                                          {5, 60, {5}},
                                          {30, 60, {7, 7, 7, 7, 2}}}) {
        SCOPED_TRACE(testing::Message() << c.fonts << " fonts at " << c.p);
        CompareRun run(c.fonts, c.p);
        run.print();
        ASSERT_EQ(run.printer.printedPages().size(), c.rowsPerPage.size());
        // Counts on across the pages, so a font skipped or repeated at a page break shows up as a
        // wrong name.
        int font = 0;
        for (size_t page = 0; page < c.rowsPerPage.size(); ++page) {
            const std::vector<TextOutCall> names = run.headingTexts(page, 9);
            ASSERT_EQ(static_cast<int>(names.size()), c.rowsPerPage[page]);
            // The layout comes from the run's own page setup and size. Rows start again at
            // firstRowY on each page: at 11 points row 0 is at 240 and row 1 at 344.
            const CompareSheetLayout at = compareSheetLayout(run.fakes.state.page, c.p);
            for (size_t row = 0; row < names.size(); ++row) {
                EXPECT_EQ(names[row].text, QString::asprintf("Font %02d", font++));
                EXPECT_EQ(names[row].y, at.firstRowY + static_cast<int>(row) * at.rowHeight());
            }
            const std::vector<TextOutCall> heading = run.headingTexts(page, 10);
            ASSERT_FALSE(heading.empty());
            EXPECT_EQ(heading.front().text, QStringLiteral("Compare Fonts"));
            const std::vector<TextOutCall> footer = run.headingTexts(page, 8);
            ASSERT_EQ(footer.size(), 1u);
            EXPECT_EQ(footer.front().text, comparePageNumber(static_cast<int>(page) + 1));
        }
    }
}

TEST(CompareFontsTest, CancelAbortsThePageBeingFilledAndKeepsTheEndedOnes) {
    CompareRun run(40);
    // The request comes at font 30: 26 rows have filled the first page and four stand on the
    // second. The first page stays printed, the second is discarded, and its four fonts still
    // count in the progress text.
    run.fakes.pump.at(30, [&run] { run.fakes.state.PrintCancelRequested = true; });
    run.print();
    EXPECT_EQ(run.printer.printedPages().size(), 1u);
    EXPECT_EQ(run.printer.discardedPages().size(), 1u);
    EXPECT_EQ(run.fakes.progress.printed, QStringLiteral("Fonts Compared: 30"));
}

// A face that lacks the sample's letters prints its own script's line, marked after its name,
// as on every other printout; turned off, every face prints the sample.
TEST(CompareFontsTest, AFaceThatLacksTheSamplesLettersPrintsItsOwnScriptMarkedAfterItsName) {
    test::FakeFontServices fonts;
    test::addOwnScriptFaces(fonts);
    // Both objects live outside the loop because each pass hands the page a pointer to samples,
    // which has to outlive that pass's print run.
    OwnScriptSamples samples(fonts);
    for (const bool on : {true, false}) {
        samples.setEnabled(on);
        QStringList faces;
        for (const test::OwnScriptFaceCase& c : test::kOwnScriptFaceCases) {
            faces << c.face;
        }
        // Each pass gets a new run and a new printer, so the page and text counts below belong to
        // one setting alone.
        test::PrintRunFakes fakes(faces);
        fakes.selectAll();
        fakes.options.checked = {PrintOption::Compare};
        fakes.options.text = QStringLiteral("Sphinx of black quartz");
        fakes.state.page.OwnScript = &samples;
        test::FakePrinterDevice printer;
        fakes.print(printer);

        ASSERT_EQ(printer.printedPages().size(), 1u);
        const std::vector<TextOutCall> drawn = printer.printedPage(0).textsDrawn();
        // Two heading texts, a name and a sample for each face, and the page number. Face i
        // therefore has its name at index 2 + 2i and its sample at 3 + 2i.
        ASSERT_EQ(drawn.size(), 2 + 2 * std::size(test::kOwnScriptFaceCases) + 1);
        for (size_t i = 0; i < std::size(test::kOwnScriptFaceCases); ++i) {
            const test::OwnScriptFaceCase& c = test::kOwnScriptFaceCases[i];
            // An empty line in the case table stands for a face that keeps the sample text and
            // gets no mark even while the feature is on.
            const bool switched = on && !c.line.isEmpty();
            const TextOutCall& name = drawn[2 + 2 * i];
            const TextOutCall& sample = drawn[3 + 2 * i];
            EXPECT_EQ(name.text, c.face + (switched ? c.mark : QString())) << on;
            EXPECT_EQ(sample.text, switched ? c.line : fakes.options.text)
                << c.face.toStdString() << " " << on;
            // Only the text is replaced; the sample is drawn in the listed face either way.
            EXPECT_EQ(sample.face, c.face);
        }
    }
}

}  // namespace
}  // namespace glyphora
