// The sample text printout through the print run on the recording canvas: one page call by call,
// the others by what they hold.
#include "printing/sample_text_printout.h"

#include <gtest/gtest.h>

#include <array>

#include "support/qt_print.h"

#include "support/fake_print_run.h"
#include "support/fake_printer_device.h"

namespace glyphora {
namespace {

using test::FakePrinterDevice;
using test::fontNames;
using test::LineDrawn;
using test::PrintRunFakes;
using test::RecordedPage;
using test::TextOutCall;

using Texts = std::vector<TextOutCall>;

// A run of the sample text printout alone at size `p` over `fonts`, all selected.
struct SampleRun {
    SampleRun(int fonts, int dpiX = 300, int dpiY = 300, int p = 11)
        : fakes(fontNames(fonts)), printer(dpiX, dpiY) {
        fakes.selectAll();
        fakes.options.checked = {PrintOption::Sample};
        fakes.options.size = p;
    }
    void print() { fakes.print(printer); }
    RecordedPage page(size_t page) const { return printer.printedPage(page); }
    // The name lines of printed page `page`.
    Texts nameLinesOn(size_t page) const {
        Texts names;
        for (const TextOutCall& text : printer.printedPage(page).textsDrawn()) {
            if (text.text.startsWith(QStringLiteral("Font "))) {
                names.push_back(text);
            }
        }
        return names;
    }
    QStringList namesOn(size_t page) const {
        QStringList names;
        for (const TextOutCall& text : nameLinesOn(page)) {
            names << text.text;
        }
        return names;
    }

    PrintRunFakes fakes;
    FakePrinterDevice printer;
};

// The one page of the printout that is checked call by call; the other tests ask the pages what
// they hold.
TEST(SampleTextPrintoutTest, TwoFontsAt300CallByCall) {
    SampleRun run(0);
    run.fakes.fontList.entries = {"First", "Second"};
    run.fakes.fontListBounds.entryCount = 2;
    run.fakes.selectAll();
    run.fakes.options.title = QStringLiteral("Specimens");
    run.fakes.options.text = QStringLiteral("Sample");

    run.print();

    EXPECT_EQ(run.printer.Canvas().log(), QStringList({
                                              "BeginDoc",
                                              "Font.Name := \"Arial\"",
                                              "Font.Size := 10",
                                              "Font.Style := []",
                                              "TextOut(180, 135, \"Specimens\")",
                                              "TextWidth(\"   Size: 11 points\") = 180",
                                              "TextOut(2070, 135, \"   Size: 11 points\")",
                                              "Pen.Width := 3",
                                              "MoveTo(180, 210)",
                                              "LineTo(2250, 210)",
                                              "Font.Name := \"Arial\"",
                                              "Font.Size := 10",
                                              "Font.Style := []",
                                              "TextOut(180, 240, \"First\")",
                                              "Font.Name := \"First\"",
                                              "Font.Size := 11",
                                              "Font.Style := []",
                                              "TextOut(180, 291, \"ABC\")",
                                              "TextOut(180, 351, \"abc 123\")",
                                              "TextOut(180, 411, \"Sample\")",
                                              "Font.Name := \"Arial\"",
                                              "Font.Size := 10",
                                              "Font.Style := []",
                                              "TextOut(180, 501, \"Second\")",
                                              "Font.Name := \"Second\"",
                                              "Font.Size := 11",
                                              "Font.Style := []",
                                              "TextOut(180, 552, \"ABC\")",
                                              "TextOut(180, 612, \"abc 123\")",
                                              "TextOut(180, 672, \"Sample\")",
                                              "EndDoc",
                                          }));
    EXPECT_EQ(run.printer.printedPages().size(), 1u);
    EXPECT_EQ(run.fakes.progress.events,
              QStringList({"lblSelected := Fonts Selected: 2", "Show",
                           "lblPrinted := Samples Printed: 0", "lblPrinted := Samples Printed: 1",
                           "lblPrinted := Samples Printed: 2", "Hide"}));
    EXPECT_EQ(run.fakes.state.SampleLines[2], QStringLiteral("Sample"));
}

// The heading of a sample page at 300 pixels per inch, with the label as wide as the canvas
// measures it.
Texts headingAt300(const QString& title, const QString& label) {
    return {{180, 135, title, "Arial", 10, {}},
            {2250 - 10 * int(label.size()), 135, label, "Arial", 10, {}}};
}

// A name line and the three sample lines at 300 pixels per inch and 11 points, from `y` down.
Texts blockAt300(int y, const QString& name, const QString& sample, FontStyles style = {}) {
    return {{180, y, name, "Arial", 10, {}},
            {180, y + 51, "ABC", name, 11, style},
            {180, y + 111, "abc 123", name, 11, style},
            {180, y + 171, sample, name, 11, style}};
}

TEST(SampleTextPrintoutTest, BlocksPerPageAt300) {
    const struct {
        int p;
        int blocksPerPage;
    } rows[] = {{4, 16}, {8, 13}, {10, 11}, {11, 11}, {12, 10}, {14, 9},
                {18, 8}, {24, 6}, {36, 5},  {48, 4},  {60, 3}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "P " << row.p);
        SampleRun run(row.blocksPerPage + 1, 300, 300, row.p);

        run.print();

        ASSERT_EQ(run.printer.printedPages().size(), 2u);
        EXPECT_EQ(run.namesOn(0).size(), row.blocksPerPage);
        const QString last = fontNames(row.blocksPerPage + 1).last();
        EXPECT_EQ(run.namesOn(1), QStringList(last));
        // The new page: its heading, then the first block at the top.
        const QString label = QStringLiteral("   Size: %1 points").arg(row.p);
        EXPECT_EQ(run.page(1).textsAtHeight(135), headingAt300("Title", label));
        EXPECT_EQ(run.page(1).firstTextOut(last), (TextOutCall{180, 240, last, "Arial", 10, {}}));
    }
}

TEST(SampleTextPrintoutTest, EleventhBlockAtElevenPointsLeavesAHeadingAlonePage) {
    for (int fonts : {11, 22}) {
        SCOPED_TRACE(fonts);
        SampleRun run(fonts);

        run.print();

        const size_t pages = static_cast<size_t>(fonts / 11 + 1);
        ASSERT_EQ(run.printer.printedPages().size(), pages);
        Texts nameLines;
        const int starts[] = {240, 501, 762, 1023, 1284, 1545, 1806, 2067, 2328, 2589, 2850};
        for (int i = 0; i < 11; ++i) {
            nameLines.push_back({180, starts[i], fontNames(11)[i], "Arial", 10, {}});
        }
        EXPECT_EQ(run.nameLinesOn(0), nameLines);
        // The last page: title and label, and the rule.
        const RecordedPage last = run.page(pages - 1);
        EXPECT_EQ(last.textsDrawn(), headingAt300("Title", "   Size: 11 points"));
        EXPECT_EQ(last.linesDrawn(), (std::vector<LineDrawn>{{{180, 210}, {2250, 210}, 3}}));
    }
}

// Where a sample page's parts lie at one resolution, for two fonts "Font 00" and "Font 01": the
// title at the left and the label ending at the right, both at headingY; the rule; each block's
// name line, and its three sample lines that far below it.
struct SamplePageGeometry {
    int dpiX;
    int dpiY;
    int left;
    int headingY;
    int labelRight;
    LineDrawn rule;
    std::array<int, 2> nameY;
    std::array<int, 3> lineBelowName;
};

void PrintTo(const SamplePageGeometry& g, std::ostream* out) {
    *out << g.dpiX << "x" << g.dpiY;
}

class SamplePagePositions : public testing::TestWithParam<SamplePageGeometry> {};

TEST_P(SamplePagePositions, HeadingRuleAndBlocks) {
    const SamplePageGeometry& g = GetParam();
    SampleRun run(2, g.dpiX, g.dpiY);

    run.print();

    ASSERT_EQ(run.printer.printedPages().size(), 1u);
    const QString label = QStringLiteral("   Size: 11 points");
    Texts expected = {
        {g.left, g.headingY, "Title", "Arial", 10, {}},
        {g.labelRight - run.printer.Canvas().widthOf(label), g.headingY, label, "Arial", 10, {}}};
    for (int block = 0; block < 2; ++block) {
        const QString name = fontNames(2)[block];
        expected.push_back({g.left, g.nameY[block], name, "Arial", 10, {}});
        const char* lines[] = {"ABC", "abc 123", "Sample"};
        for (int line = 0; line < 3; ++line) {
            expected.push_back(
                {g.left, g.nameY[block] + g.lineBelowName[line], lines[line], name, 11, {}});
        }
    }
    EXPECT_EQ(run.page(0).textsDrawn(), expected);
    EXPECT_EQ(run.page(0).linesDrawn(), std::vector<LineDrawn>{g.rule});
}

INSTANTIATE_TEST_SUITE_P(
    Resolutions, SamplePagePositions,
    testing::Values(
        // Name step Round(0.17 × 300) = 51, line step Round(14.5 / 72 × 300) = 60, gap 30.
        SamplePageGeometry{
            300, 300, 180, 135, 2250, {{180, 210}, {2250, 210}, 3}, {240, 501}, {51, 111, 171}},
        // Each axis has its own steps: name step 31, line step 36, gap 18; a pen of 1.
        SamplePageGeometry{
            360, 180, 216, 81, 2700, {{216, 126}, {2700, 126}, 1}, {144, 301}, {31, 67, 103}}),
    [](const testing::TestParamInfo<SamplePageGeometry>& info) {
        return std::to_string(info.param.dpiX) + "x" + std::to_string(info.param.dpiY);
    });

TEST(SampleTextPrintoutTest, StyleBoxesStyleTheSampleLinesAndTheLabel) {
    SampleRun run(1);
    run.fakes.options.checked.insert(PrintOption::Bold);
    run.fakes.options.checked.insert(PrintOption::Italic);

    run.print();

    // The label takes the style words but stays regular; only the sample lines are styled.
    Texts expected = headingAt300("Title", "Bold Italic   Size: 11 points");
    for (const TextOutCall& text : blockAt300(240, "Font 00", "Sample", fsBold | fsItalic)) {
        expected.push_back(text);
    }
    EXPECT_EQ(run.page(0).textsDrawn(), expected);
}

TEST(SampleTextPrintoutTest, UnselectedEntriesLeaveNoGap) {
    SampleRun run(4);
    run.fakes.select({1, 3});

    run.print();

    EXPECT_EQ(run.nameLinesOn(0), (Texts{{180, 240, "Font 01", "Arial", 10, {}},
                                         {180, 501, "Font 03", "Arial", 10, {}}}));
    EXPECT_EQ(run.fakes.pump.calls(), 4);
}

TEST(SampleTextPrintoutTest, TextsAreReadFromTheirFieldsWhenDrawn) {
    SampleRun run(12);
    run.fakes.options.text = QStringLiteral("Unsaved sample text");
    // Typed while the first page fills: the next page's heading shows it.
    run.fakes.pump.at(5, [&run] { run.fakes.options.title = QStringLiteral("Changed"); });

    run.print();

    ASSERT_EQ(run.printer.printedPages().size(), 2u);
    EXPECT_EQ(run.page(0).textAt(180, 135), (TextOutCall{180, 135, "Title", "Arial", 10, {}}));
    EXPECT_EQ(run.page(0).textAt(180, 411),
              (TextOutCall{180, 411, "Unsaved sample text", "Font 00", 11, {}}));
    EXPECT_EQ(run.page(1).textAt(180, 135), (TextOutCall{180, 135, "Changed", "Arial", 10, {}}));
    EXPECT_EQ(run.fakes.state.SampleLines[2], QStringLiteral("Unsaved sample text"));
}

TEST(SampleTextPrintoutTest, SizeOutsideTheBoxRangeIsUsedAsRead) {
    SampleRun run(1, 300, 300, 72);

    run.print();

    // Line step Round(75.5 / 72 × 300) = 315.
    Texts expected = headingAt300("Title", "   Size: 72 points");
    expected.insert(expected.end(), {{180, 240, "Font 00", "Arial", 10, {}},
                                     {180, 291, "ABC", "Font 00", 72, {}},
                                     {180, 606, "abc 123", "Font 00", 72, {}},
                                     {180, 921, "Sample", "Font 00", 72, {}}});
    EXPECT_EQ(run.page(0).textsDrawn(), expected);
}

}  // namespace
}  // namespace glyphora
