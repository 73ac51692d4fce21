// The Print button's run on fakes: its checks and messages, the shared state it fills, the
// order of the printouts, the font loop's exit tests, Cancel, and printer errors.
#include "printing/print_run.h"

#include <gtest/gtest.h>

#include "support/qt_print.h"

#include "printing/print_job.h"
#include "support/fake_print_run.h"
#include "support/fake_printer_device.h"
#include "system/glyphora_error.h"

namespace glyphora {
namespace {

using test::FakePrinterDevice;
using test::fontNames;
using test::PrintRunFakes;

// Builds the counter captions a printout shows over `last` fonts, starting from zero. With a last
// of 2 it gives three texts, ending in 0, 1 and 2, because a printout shows its counter at 0
// before it has printed a font.
QStringList counterTexts(const QString& counter, int last) {
    QStringList texts;
    for (int count = 0; count <= last; ++count) {
        texts << QStringLiteral("lblPrinted := %1: %2").arg(counter).arg(count);
    }
    return texts;
}

// The name lines of a page: the texts drawn in the heading face at the left margin below the
// heading.
int blocksOn(const std::vector<test::CanvasCall>& page) {
    int blocks = 0;
    for (const test::TextOutCall& text : test::textOutsOf(page)) {
        // The title and the size label use the same face but lie at y 135, so the strict
        // comparison leaves them out. The sample lines below a name are drawn in the font being
        // shown, so they do not count either. What remains is one text per font block.
        blocks += text.face == QStringLiteral("Arial") && text.y > 135 ? 1 : 0;
    }
    return blocks;
}

// Bold, Italic and the paragraph sizes only modify printouts; with no printout among the ticked
// options the run has nothing to do. It must stop before it touches the style suffix, the progress
// dialog, the printer or the message pump.
TEST(PrintRunTest, NoOptionTickedShowsOneErrorAndNothingElse) {
    PrintRunFakes fakes(fontNames(3));
    fakes.selectAll();
    fakes.options.checked = {PrintOption::Bold, PrintOption::Italic};
    fakes.options.paraSizes.fill(true);
    FakePrinterDevice printer;

    fakes.print(printer);

    EXPECT_EQ(fakes.messages.texts(),
              QStringList(QStringLiteral("You have not selected any print options.")));
    EXPECT_TRUE(fakes.progress.events.isEmpty());
    EXPECT_EQ(printer.beginCount(), 0);
    // Bold and Italic are ticked, so a suffix here would mean the shared page state was filled
    // before the check for a printout.
    EXPECT_TRUE(fakes.state.page.StyleSuffix.isEmpty());
    EXPECT_EQ(fakes.pump.calls(), 0);
}

TEST(PrintRunTest, StyleSuffixFollowsTheStyleBoxes) {
    const struct {
        bool bold;
        bool italic;
        const char* suffix;
    } cases[] = {
        {true, true, " - Bold Italic"},
        {true, false, " - Bold"},
        {false, true, " - Italic"},
        {false, false, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StyleSuffix(c.bold, c.italic), QString::fromUtf8(c.suffix));
        PrintRunFakes fakes(fontNames(1));
        // A stale suffix shows that the run assigns the field in all four cases. In the last one,
        // with neither style ticked, the old text has to be replaced by an empty one.
        fakes.state.page.StyleSuffix = QStringLiteral("left from the last run");
        // The chart is ticked only so that the run gets past its check for a printout; without it
        // the suffix would not be set at all.
        fakes.options.checked = {PrintOption::CharChart};
        if (c.bold) {
            fakes.options.checked.insert(PrintOption::Bold);
        }
        if (c.italic) {
            fakes.options.checked.insert(PrintOption::Italic);
        }
        FakePrinterDevice printer;
        fakes.print(printer);
        EXPECT_EQ(fakes.state.page.StyleSuffix, QString::fromUtf8(c.suffix)) << c.bold << c.italic;
    }
}

TEST(PrintRunTest, PrintoutsRunInTheFixedOrderWithTheirCounters) {
    PrintRunFakes fakes({"Alpha", "Beta", "Gamma"});
    // The gap at entry 1 tells list positions from printed fonts: the loops visit three entries
    // but count and print two.
    fakes.select({0, 2});
    fakes.options.checked = {PrintOption::Para, PrintOption::FullPage, PrintOption::CharChart,
                             PrintOption::Sample};
    fakes.options.paraSizes[1] = true;
    fakes.options.paraSizes[12] = true;
    // Entry 4 is not among the sizes ticked for this run, so the run has to clear it as well as
    // set entries 1 and 12. The loop at the end of the test checks the whole array for that.
    fakes.state.ParaPointSizes[4].Checked = true;  // from an earlier run
    FakePrinterDevice printer;

    fakes.print(printer);

    EXPECT_TRUE(fakes.messages.shown().empty());
    // The sample printout draws on the printer and writes nothing here, so the journal gives the
    // order of the other three only. That the samples come first is seen from the counter captions
    // in the progress events.
    EXPECT_EQ(fakes.journal,
              QStringList({"prepare chart", "chart: Alpha", "chart: Gamma", "prepare full page",
                           "full page: Alpha", "full page: Gamma", "prepare paragraphs",
                           "paragraphs: Alpha", "paragraphs: Gamma"}));
    QStringList events{"lblSelected := Fonts Selected: 2", "Show"};
    events << counterTexts("Samples Printed", 2) << counterTexts("Character Charts Printed", 2)
           << counterTexts("Full Pages Printed", 2) << counterTexts("Text Paragraphs Printed", 2)
           << "Hide";
    EXPECT_EQ(fakes.progress.events, events);
    // One sample page, then a page per font and printout; each page one document.
    EXPECT_EQ(printer.printedPages().size(), 7u);
    // One sample page holds both fonts, and the three other printouts take a page per font: 1 + 3
    // × 2 = 7. A document left over or begun twice would raise this count above the number of
    // printed pages.
    EXPECT_EQ(printer.beginCount(), 7);
    EXPECT_EQ(printer.abortCount(), 0);
    EXPECT_FALSE(printer.Printing());
    // Each loop stops after the last selected entry: three entries each.
    EXPECT_EQ(fakes.pump.calls(), 12);
    for (int entry = 0; entry < kParaSizeCount; ++entry) {
        EXPECT_EQ(fakes.state.ParaPointSizes[entry].Checked, entry == 1 || entry == 12) << entry;
    }
    EXPECT_EQ(fakes.state.page.PrinterDpiX, 300);
    EXPECT_EQ(fakes.state.page.PrinterDpiY, 300);
    EXPECT_FALSE(fakes.state.PrintCancelRequested);
}

// What a printer that writes a run into one file is told: the run's title, an outline mark per
// printout and per font for the page it begins on, and whether the run is to be kept.
TEST(PrintRunTest, TheRunIsTitledAndMarksEachPrintoutAndFontAtItsPage) {
    using Mark = FakePrinterDevice::OutlineMark;
    PrintRunFakes fakes({"Alpha", "Beta", "Gamma"});
    fakes.select({0, 2});
    fakes.options.checked = {PrintOption::Sample, PrintOption::Compare, PrintOption::CharChart};
    FakePrinterDevice printer;

    fakes.print(printer);

    EXPECT_EQ(printer.runTitles,
              std::vector<QString>{
                  "Glyphora: Sample Text, Compare Fonts, Character Chart \u2014 2 fonts"});
    // A mark holds the outline level (0 for a printout, 1 for a font), its text and the page index
    // from 0. Both fonts share page 0 for the samples and page 1 for the comparison, while the
    // charts take pages 2 and 3. A printout's mark therefore has the same page as that of its
    // first font.
    const std::vector<Mark> marks{
        {0, "Sample Text", 0},    {1, "Alpha", 0}, {1, "Gamma", 0},
        {0, "Compare Fonts", 1},  {1, "Alpha", 1}, {1, "Gamma", 1},
        {0, "Character Chart", 2}, {1, "Alpha", 2}, {1, "Gamma", 3},
    };
    EXPECT_EQ(printer.outline, marks);
    EXPECT_EQ(printer.printedPages().size(), 4u);
    EXPECT_EQ(printer.runEnds, std::vector<bool>{true});
}

TEST(PrintRunTest, RunTitlesAndWhatEndsARunUnkept) {
    // The count decides between "font" and "fonts", and the printout names are joined with commas
    // in the order given.
    EXPECT_EQ(printRunTitle({"Sample Text"}, 1), "Glyphora: Sample Text \u2014 1 font");
    EXPECT_EQ(printRunTitle({"Full Page Sample", "Text Paragraphs"}, 12),
              "Glyphora: Full Page Sample, Text Paragraphs \u2014 12 fonts");
    struct Case {
        const char* what;
        int cancelAt;  // the pump call that presses Cancel; 0 for none
        // The number of the call ending a document that fails, 0 for none. With 2, the sample page
        // ends normally and the first chart page fails.
        int failEndAt;
        std::vector<bool> runEnds;
    };
    for (const Case& c : std::vector<Case>{{"a run to its end is kept", 0, 0, {true}},
                                          {"Cancel in the first printout", 1, 0, {false}},
                                          {"Cancel between two pages", 4, 0, {false}},
                                          {"a printer error", 0, 2, {false}}}) {
        SCOPED_TRACE(c.what);
        PrintRunFakes fakes({"Alpha", "Beta"});
        fakes.selectAll();
        fakes.options.checked = {PrintOption::Sample, PrintOption::CharChart};
        FakePrinterDevice printer;
        if (c.cancelAt != 0) {
            // The pump is called once per list entry visited. With two fonts the sample loop makes
            // calls 1 and 2 and the chart loop calls 3 and 4, so a press at call 4 arrives at the
            // second font of the last printout and still leaves the run unkept.
            fakes.pump.at(c.cancelAt, [&fakes] { fakes.state.PrintCancelRequested = true; });
        }
        if (c.failEndAt != 0) {
            printer.failEndAt(c.failEndAt);
        }
        try {
            fakes.print(printer);
        } catch (const GlyphoraError&) {
            // Cancel is not an error, so an exception is accepted only in the case that makes the
            // printer fail.
            EXPECT_NE(c.failEndAt, 0);
        }
        // Comparing the whole vector also checks that the end of the run is reported exactly once,
        // on the normal path, after Cancel and when an exception passes through.
        EXPECT_EQ(printer.runEnds, c.runEnds);
    }
}

TEST(PrintRunTest, FirstFontPageUsesTheDocumentTheRunBegan) {
    PrintRunFakes fakes(fontNames(2));
    fakes.selectAll();
    fakes.options.checked = {PrintOption::CharChart};
    FakePrinterDevice printer;

    fakes.print(printer);

    // The run begins a document before its first printout, and the first chart is drawn on that
    // one. If each font began its own, two fonts would give three documents, the first of them
    // blank.
    EXPECT_EQ(printer.beginCount(), 2);
    ASSERT_EQ(printer.printedPages().size(), 2u);
    EXPECT_EQ(printer.printedTextOuts(0).at(0).text, QStringLiteral("Font 00"));
    EXPECT_EQ(printer.printedTextOuts(1).at(0).text, QStringLiteral("Font 01"));
}

TEST(PrintRunTest, ParagraphsWithNoSizeAbortTheRunsDocument) {
    PrintRunFakes fakes(fontNames(2));
    fakes.selectAll();
    fakes.options.checked = {PrintOption::Para};
    // Starts as true so that the later check fails if the message is never shown, as well as if
    // the dialog is still up when it is.
    bool shownDuringError = true;
    FakePrinterDevice printer;
    // Message boxes that note whether the progress dialog is visible at the moment of the error;
    // the events list alone could not show how hiding and the message are ordered.
    struct ObservingBoxes : test::ScriptedMessageBoxes {
        const test::FakePrintProgress* progress = nullptr;
        bool* shownDuringError = nullptr;
        void error(const QString& text) override {
            *shownDuringError = progress->shown;
            ScriptedMessageBoxes::error(text);
        }
    } boxes;
    boxes.progress = &fakes.progress;
    boxes.shownDuringError = &shownDuringError;
    PrintRun run = fakes.runOn(printer);

    // Called directly rather than through the fakes' own print, so that the observing boxes
    // receive the message.
    cmdPrintClick(run, fakes.options, boxes, fakes.printouts);

    EXPECT_EQ(boxes.texts(),
              QStringList(QStringLiteral(
                  "You have not selected any point\rsizes for the text paragraphs.")));
    EXPECT_FALSE(shownDuringError);
    // The first Hide takes the dialog away before the message, the second belongs to the end of
    // the run. No counter caption lies between, since the paragraph loop is not entered.
    EXPECT_EQ(fakes.progress.events,
              QStringList({"lblSelected := Fonts Selected: 2", "Show", "Hide", "Hide"}));
    EXPECT_EQ(printer.beginCount(), 1);
    // The document was begun before the sizes were checked, so it has to be aborted; ending it
    // would print a blank page.
    EXPECT_EQ(printer.abortCount(), 1);
    EXPECT_TRUE(printer.printedPages().empty());
    EXPECT_TRUE(fakes.journal.isEmpty());
}

TEST(PrintRunTest, SamplesPrintBeforeTheMissingParagraphSizesAreReported) {
    PrintRunFakes fakes(fontNames(2));
    fakes.selectAll();
    fakes.options.checked = {PrintOption::Sample, PrintOption::Para};
    FakePrinterDevice printer;

    fakes.print(printer);

    EXPECT_EQ(fakes.messages.texts(),
              QStringList(QStringLiteral("You have not selected any point\rsizes for the text "
                                         "paragraphs.")));
    ASSERT_EQ(printer.printedPages().size(), 1u);
    EXPECT_EQ(blocksOn(printer.printedPages()[0]), 2);
    // The sample printout has already ended the run's document as a printed page, so when the
    // missing sizes are found none is open to abort.
    EXPECT_EQ(printer.abortCount(), 0);
    EXPECT_FALSE(fakes.progress.shown);
}

TEST(PrintRunTest, NoFontSelectedLeavesEachLoopAfterTheFirstEntry) {
    const struct {
        std::set<PrintOption> checked;
        // One call per loop, although the list has four entries: the test for having printed all
        // selected fonts comes after an entry is visited, and with none selected it is met at
        // once.
        int pumps;
        // The sample heading is two texts, the title and the size label. The other printouts draw
        // only for a selected font, so their page stays empty.
        size_t textsOnPage;  // of the one page that prints
        const char* lastCounter;
    } cases[] = {
        {{PrintOption::Sample}, 1, 2, "Samples Printed: 0"},
        {{PrintOption::CharChart}, 1, 0, "Character Charts Printed: 0"},
        {{PrintOption::FullPage}, 1, 0, "Full Pages Printed: 0"},
        {{PrintOption::Para}, 1, 0, "Text Paragraphs Printed: 0"},
        {{PrintOption::Sample, PrintOption::CharChart, PrintOption::FullPage},
         3,
         2,
         "Full Pages Printed: 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lastCounter);
        PrintRunFakes fakes(fontNames(4));
        fakes.options.checked = c.checked;
        // Gives the paragraph case a size; otherwise it would end with the error message and an
        // aborted document instead of running its loop.
        fakes.options.paraSizes[0] = true;
        FakePrinterDevice printer;

        fakes.print(printer);

        EXPECT_EQ(fakes.progress.selected, QStringLiteral("Fonts Selected: 0"));
        EXPECT_EQ(fakes.progress.printed, QString::fromUtf8(c.lastCounter));
        EXPECT_EQ(fakes.pump.calls(), c.pumps);
        // The document the run began is ended: it prints, with the sample heading alone when
        // the sample text printout drew on it.
        ASSERT_EQ(printer.printedPages().size(), 1u);
        EXPECT_EQ(printer.printedTextOuts(0).size(), c.textsOnPage);
        // The case with three printouts also begins one document only: with no font to draw, the
        // later ones start no page of their own.
        EXPECT_EQ(printer.beginCount(), 1);
        EXPECT_FALSE(printer.Printing());
    }
}

TEST(PrintRunTest, CancelStopsThePrintoutAfterTheEntryAndSkipsTheRest) {
    const struct {
        const char* name;
        std::set<PrintOption> checked;
        int fonts;
        std::set<int> selected;
        int cancelAt;  // the pump call that presses Cancel
        // Pages whose document was ended, against pages lost with an aborted document. A sample
        // page is shared by several fonts and is lost when Cancel comes while it is filling; a
        // chart page is ended with its font, so it survives.
        size_t printed;
        size_t discarded;
        QStringList journal;
        const char* lastCounter;
    } cases[] = {
        {"sample page being filled is lost",
         {PrintOption::Sample, PrintOption::CharChart},
         5,
         {0, 1, 2, 3, 4},
         3,
         0,
         1,
         {},
         "Samples Printed: 3"},
        {"earlier sample pages print",
         {PrintOption::Sample},
         13,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
         12,
         1,
         1,
         {},
         "Samples Printed: 12"},
        {"the chart being drawn prints",
         {PrintOption::CharChart, PrintOption::FullPage},
         4,
         {0, 1, 2, 3},
         2,
         2,
         0,
         {"prepare chart", "chart: Font 00", "chart: Font 01"},
         "Character Charts Printed: 2"},
        {"cancel before the first selected font aborts the run's document",
         {PrintOption::CharChart},
         3,
         {1, 2},
         1,
         0,
         1,
         {"prepare chart"},
         "Character Charts Printed: 0"},
        {"cancel during the last font lets the printout finish",
         {PrintOption::Sample, PrintOption::CharChart},
         3,
         {0, 1, 2},
         3,
         1,
         0,
         {},
         "Samples Printed: 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PrintRunFakes fakes(fontNames(c.fonts));
        fakes.select(c.selected);
        fakes.options.checked = c.checked;
        // The press comes while an entry is being handled, and that entry is still completed. At
        // call 2 of the chart case the second chart prints and is counted; at call 1 of the case
        // selecting entries 1 and 2, entry 0 is unselected, so nothing has been drawn and the
        // document is aborted.
        fakes.pump.at(c.cancelAt, [&fakes] { fakes.state.PrintCancelRequested = true; });
        FakePrinterDevice printer;

        fakes.print(printer);

        EXPECT_EQ(printer.printedPages().size(), c.printed);
        EXPECT_EQ(printer.discardedPages().size(), c.discarded);
        EXPECT_EQ(fakes.journal, c.journal);
        EXPECT_EQ(fakes.progress.printed, QString::fromUtf8(c.lastCounter));
        // No entry is visited after the one where Cancel was pressed, and the printouts that
        // follow do not start their loops. That holds too when the press comes at the last font,
        // where the sample page itself is finished and printed.
        EXPECT_EQ(fakes.pump.calls(), c.cancelAt);
        EXPECT_FALSE(printer.Printing());
        EXPECT_FALSE(fakes.progress.shown);
        EXPECT_TRUE(fakes.state.PrintCancelRequested);
        EXPECT_TRUE(fakes.messages.shown().empty());
    }
}

TEST(PrintRunTest, CancelFlagStaysUntilTheNextRunClearsIt) {
    PrintRunFakes fakes(fontNames(3));
    fakes.selectAll();
    fakes.options.checked = {PrintOption::Sample};
    fakes.pump.at(1, [&fakes] { fakes.state.PrintCancelRequested = true; });
    FakePrinterDevice printer;
    fakes.print(printer);
    ASSERT_TRUE(fakes.state.PrintCancelRequested);
    ASSERT_TRUE(printer.printedPages().empty());

    // The flag is still set from the first run. If the new run did not clear it before its first
    // loop, that loop would leave after one entry and lose the page again.
    fakes.print(printer);

    EXPECT_FALSE(fakes.state.PrintCancelRequested);
    ASSERT_EQ(printer.printedPages().size(), 1u);
    EXPECT_EQ(blocksOn(printer.printedPages()[0]), 3);
}

TEST(PrintRunTest, EachAxisTakesItsOwnResolution) {
    PrintRunFakes fakes(fontNames(1));
    fakes.selectAll();
    fakes.options.checked = {PrintOption::CharChart};
    FakePrinterDevice printer(360, 180);

    fakes.print(printer);

    EXPECT_EQ(fakes.state.page.PrinterDpiX, 360);
    EXPECT_EQ(fakes.state.page.PrinterDpiY, 180);
    // The canvas takes the vertical resolution. The unequal values, 360 across and 180 down, would
    // expose swapped axes, which equal ones would hide.
    EXPECT_EQ(printer.Canvas().PixelsPerInch(), 180);
}

// A printer error ends the run with no document open and the dialog hidden; the next run
// prints.
TEST(PrintRunTest, PrinterErrorsEndTheRunCleanly) {
    const struct {
        const char* name;
        std::set<PrintOption> checked;
        int fonts;
        // A plain function pointer, so the lambdas in the table cannot capture; the printer and
        // the fakes of the case are handed in instead.
        void (*setUp)(FakePrinterDevice&, PrintRunFakes&);
        const char* error;
        size_t printed;
    } cases[] = {
        {"the run's document cannot begin",
         {PrintOption::Sample},
         2,
         [](FakePrinterDevice& p, PrintRunFakes&) {
             // The first begin is the run's own document, before any font is drawn. In the next
             // case the second begin is the sample page that the twelfth font needs, so one page
             // has already printed.
             p.failBeginAt(1, "The printer is not ready.");
         },
         "The printer is not ready.",
         0},
        {"the next sample page cannot begin",
         {PrintOption::Sample},
         12,
         [](FakePrinterDevice& p, PrintRunFakes&) { p.failBeginAt(2, "The printer is offline."); },
         "The printer is offline.",
         1},
        {"the last sample page fails",
         {PrintOption::Sample, PrintOption::CharChart},
         2,
         [](FakePrinterDevice& p, PrintRunFakes&) {
             p.failEndAt(1, "The printer failed the job.");
         },
         "The printer failed the job.",
         0},
        {"a chart page fails",
         {PrintOption::CharChart, PrintOption::FullPage},
         3,
         [](FakePrinterDevice& p, PrintRunFakes&) { p.failEndAt(2, "The queue refused the job."); },
         "The queue refused the job.",
         1},
        {"a page cannot be drawn",
         {PrintOption::CharChart},
         2,
         [](FakePrinterDevice&, PrintRunFakes& f) {
             // Replaces the function that prepares the printout. Preparing succeeds and the
             // drawing function it returns throws, so the error arises with a document open.
             f.printouts.characterChart = [] {
                 return [](PrinterCanvas&, const QString&) {
                     throw GlyphoraError(QStringLiteral("Out of memory."));
                 };
             };
         },
         "Out of memory.",
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PrintRunFakes fakes(fontNames(c.fonts));
        fakes.selectAll();
        fakes.options.checked = c.checked;
        FakePrinterDevice printer;
        c.setUp(printer, fakes);

        try {
            fakes.print(printer);
            ADD_FAILURE() << "no error";
        } catch (const GlyphoraError& error) {
            EXPECT_EQ(error.text(), QString::fromUtf8(c.error));
        }
        EXPECT_FALSE(printer.Printing());
        EXPECT_FALSE(fakes.progress.shown);
        EXPECT_EQ(fakes.progress.events.last(), QStringLiteral("Hide"));
        EXPECT_EQ(printer.printedPages().size(), c.printed);

        // Puts back a chart that can be drawn, which the last case had replaced. The same printer
        // and fakes then run again, to show that the failure left nothing behind that blocks a
        // run.
        fakes.printouts.characterChart = test::notingPrintout("chart", fakes.journal);
        fakes.print(printer);
        // Printed pages add up over both runs, so the second run has to go beyond the count of the
        // first.
        EXPECT_GT(printer.printedPages().size(), c.printed);
        EXPECT_FALSE(printer.Printing());
    }
}

TEST(PrintRunTest, JobAlreadyInProgressIsReportedAndLeftAlone) {
    PrintRunFakes fakes(fontNames(2));
    fakes.selectAll();
    fakes.options.checked = {PrintOption::Sample};
    FakePrinterDevice printer;
    // This document belongs to someone other than the run. The run must report it without aborting
    // it, so its clean-up may only touch a document it began itself.
    printer.BeginDoc();

    try {
        fakes.print(printer);
        ADD_FAILURE() << "no error";
    } catch (const GlyphoraError& error) {
        EXPECT_EQ(error.text(), QStringLiteral("A print job is already in progress."));
    }
    EXPECT_TRUE(printer.Printing());
    EXPECT_EQ(printer.abortCount(), 0);
    EXPECT_FALSE(fakes.progress.shown);
}

}  // namespace
}  // namespace glyphora
