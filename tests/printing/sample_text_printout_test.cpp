// The sample text printout through the print run, call by call on the recording canvas.
#include "printing/sample_text_printout.h"

#include <gtest/gtest.h>

#include "support/qt_print.h"

#include "support/fake_print_run.h"
#include "support/fake_printer_device.h"

namespace glyphora {
namespace {

using test::FakePrinterDevice;
using test::fontNames;
using test::PrintRunFakes;
using test::TextOutCall;

// A run of the sample text printout alone at size `p` over `fonts`, all selected.
struct SampleRun {
    SampleRun(int fonts, int dpiX = 300, int dpiY = 300, int p = 11)
        : fakes(fontNames(fonts)), printer(dpiX, dpiY) {
        fakes.selectAll();
        fakes.options.checked = {PrintOption::Sample};
        fakes.options.size = p;
    }
    void print() { fakes.print(printer); }
    // The name lines of printed page `page`.
    QStringList namesOn(size_t page) const {
        QStringList names;
        for (const TextOutCall& text : printer.printedTextOuts(page)) {
            if (text.text.startsWith(QStringLiteral("Font "))) {
                names << text.text;
            }
        }
        return names;
    }

    PrintRunFakes fakes;
    FakePrinterDevice printer;
};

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
        EXPECT_EQ(run.namesOn(1), QStringList(fontNames(row.blocksPerPage + 1).last()));
        const std::vector<TextOutCall> second = run.printer.printedTextOuts(1);
        EXPECT_EQ(second.at(2).y, 240);  // the first block of the new page
        EXPECT_EQ(second.at(0).text, QStringLiteral("Title"));
        EXPECT_EQ(second.at(1).text, QStringLiteral("   Size: %1 points").arg(row.p));
    }
}

TEST(SampleTextPrintoutTest, EleventhBlockAtElevenPointsLeavesAHeadingAlonePage) {
    for (int fonts : {11, 22}) {
        SCOPED_TRACE(fonts);
        SampleRun run(fonts);

        run.print();

        const size_t pages = static_cast<size_t>(fonts / 11 + 1);
        ASSERT_EQ(run.printer.printedPages().size(), pages);
        std::vector<int> starts;
        for (const TextOutCall& text : run.printer.printedTextOuts(0)) {
            if (text.text.startsWith(QStringLiteral("Font "))) {
                starts.push_back(text.y);
            }
        }
        EXPECT_EQ(starts, (std::vector<int>{240, 501, 762, 1023, 1284, 1545, 1806, 2067, 2328, 2589,
                                            2850}));
        // The last page: title and label, and the rule.
        const std::vector<TextOutCall> last = run.printer.printedTextOuts(pages - 1);
        ASSERT_EQ(last.size(), 2u);
        EXPECT_EQ(last[0], (TextOutCall{180, 135, "Title", "Arial", 10, {}}));
        EXPECT_EQ(test::describeCalls(run.printer.printedPages().back()).mid(6),
                  QStringList({"Pen.Width := 3", "MoveTo(180, 210)", "LineTo(2250, 210)"}));
    }
}

TEST(SampleTextPrintoutTest, At360By180EachAxisHasItsOwnSteps) {
    SampleRun run(2, 360, 180);

    run.print();

    ASSERT_EQ(run.printer.printedPages().size(), 1u);
    const std::vector<TextOutCall> texts = run.printer.printedTextOuts(0);
    const QString label = QStringLiteral("   Size: 11 points");
    const std::vector<TextOutCall> expected = {
        {216, 81, "Title", "Arial", 10, {}},      {2700 - 10 * 18, 81, label, "Arial", 10, {}},
        {216, 144, "Font 00", "Arial", 10, {}},   {216, 175, "ABC", "Font 00", 11, {}},
        {216, 211, "abc 123", "Font 00", 11, {}}, {216, 247, "Sample", "Font 00", 11, {}},
        {216, 301, "Font 01", "Arial", 10, {}},   {216, 332, "ABC", "Font 01", 11, {}},
        {216, 368, "abc 123", "Font 01", 11, {}}, {216, 404, "Sample", "Font 01", 11, {}},
    };
    EXPECT_EQ(texts, expected);
    const QStringList log = test::describeCalls(run.printer.printedPages()[0]);
    EXPECT_EQ(log.mid(6, 3),
              QStringList({"Pen.Width := 1", "MoveTo(216, 126)", "LineTo(2700, 126)"}));
}

TEST(SampleTextPrintoutTest, StyleBoxesStyleTheSampleLinesAndTheLabel) {
    SampleRun run(1);
    run.fakes.options.checked.insert(PrintOption::Bold);
    run.fakes.options.checked.insert(PrintOption::Italic);

    run.print();

    const std::vector<TextOutCall> texts = run.printer.printedTextOuts(0);
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_EQ(texts[1].text, QStringLiteral("Bold Italic   Size: 11 points"));
    EXPECT_EQ(texts[1].style, FontStyles());
    EXPECT_EQ(texts[2], (TextOutCall{180, 240, "Font 00", "Arial", 10, {}}));
    for (size_t line = 3; line < 6; ++line) {
        EXPECT_EQ(texts[line].style, fsBold | fsItalic) << line;
        EXPECT_EQ(texts[line].face, QStringLiteral("Font 00"));
    }
}

TEST(SampleTextPrintoutTest, UnselectedEntriesLeaveNoGap) {
    SampleRun run(4);
    run.fakes.select({1, 3});

    run.print();

    std::vector<TextOutCall> names;
    for (const TextOutCall& text : run.printer.printedTextOuts(0)) {
        if (text.text.startsWith(QStringLiteral("Font "))) {
            names.push_back(text);
        }
    }
    EXPECT_EQ(names, (std::vector<TextOutCall>{{180, 240, "Font 01", "Arial", 10, {}},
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
    EXPECT_EQ(run.printer.printedTextOuts(0).at(0).text, QStringLiteral("Title"));
    EXPECT_EQ(run.printer.printedTextOuts(0).at(5).text, QStringLiteral("Unsaved sample text"));
    EXPECT_EQ(run.printer.printedTextOuts(1).at(0).text, QStringLiteral("Changed"));
    EXPECT_EQ(run.fakes.state.SampleLines[2], QStringLiteral("Unsaved sample text"));
}

TEST(SampleTextPrintoutTest, SizeOutsideTheBoxRangeIsUsedAsRead) {
    SampleRun run(1, 300, 300, 72);

    run.print();

    const std::vector<TextOutCall> texts = run.printer.printedTextOuts(0);
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_EQ(texts[1].text, QStringLiteral("   Size: 72 points"));
    EXPECT_EQ(texts[3].size, 72.0);
    // Line step Round(75.5 / 72 × 300) = 315.
    EXPECT_EQ(texts[4].y - texts[3].y, 315);
}

}  // namespace
}  // namespace glyphora
