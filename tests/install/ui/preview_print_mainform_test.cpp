// Print on the Preview/Install page inside the main window, on the fake printer: the blocks of
// the selected previewed fonts, the files added for them and when they are removed, Cancel, and
// the page held while the printout runs.

#include <gtest/gtest.h>

#include <QLabel>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "controls/file_controls.h"
#include "controls/page_control.h"
#include "controls/spin_edit.h"
#include "install/ui/install_page.h"
#include "install/ui/preview_list_box.h"
#include "install/ui/preview_page_held_controls.h"
#include "settings/ui/edit_sample_text_page.h"
#include "support/mainform_fixture.h"
#include "support/named_controls.h"
#include "support/own_script_fonts.h"
#include "support/test_files.h"
#include "support/test_fonts.h"

namespace glyphora {
namespace {

using test::control;
using test::TextOutCall;

// Prints the previewed fonts from a complete main window and reads the result back from the fake
// printer's recorded text calls. selectFonts() writes numbered font files, previews them and moves
// them to the selected list; a click on Print then runs the whole printout before it returns.
// Anything to be seen or done in between, such as Cancel, is registered with the fixture's pump
// beforehand. added() tells how often a file is currently added, which is how the tests follow the
// files through printing, printing again and closing. A file shown as the sample counts there as
// well, so several tests compare with a number taken earlier.
class PreviewPrintInMainform : public ::testing::Test {
  protected:
    void SetUp() override {
        // The closing separator is needed twice: path() simply joins the two strings, and the
        // folder recorded for the printout is compared with this very text.
        folder = test::freshTestFolder() + u'/';
        window = &fixture.start();
        window->installPage();
        page = window->tabInstall;
        window->editPage();
        // Becomes the first line of the printed heading.
        test::control<QLineEdit>(*window->tabEdit, "txtTitle")
            ->setText(QStringLiteral("Specimens"));
        // Comes last, so that each test begins with the Preview/Install page as the current tab.
        window->PageControl1->setCurrentWidget(page);
    }

    // Writes a font file per full name, `family` its family name, previews the folder and moves
    // every entry to the selected list.
    void selectFonts(const QStringList& fullNames, const QString& family = QString()) {
        // Files are numbered in the order of the names given, with two digits: pp00.ttf, pp01.ttf,
        // up to pp10.ttf for an eleventh font. added() builds the same names, so both patterns
        // must change together.
        int file = 0;
        for (const QString& fullName : fullNames) {
            test::TestFontSpec layout{family.isEmpty() ? fullName : family,
                                      QStringLiteral("Regular"), fullName};
            test::writeTestFont(path(QStringLiteral("pp%1.ttf").arg(file++, 2, 10, QChar(u'0'))),
                                layout);
        }
        // The folder is opened after the files are written, so that they are there when the box
        // reads it.
        control<DirectoryListBox>(*page, "Dir1")->setDirectory(folder);
        control<QPushButton>(*page, "cmdPreview")->click();
        control<QToolButton>(*page, "cmdAddAll")->click();
    }
    QString path(const QString& fileName) const { return folder + fileName; }
    // A balance, not a history: an addition raises it and a removal lowers it again.
    int added(int file) const {
        return fixture.fonts.addedCount(
            path(QStringLiteral("pp%1.ttf").arg(file, 2, 10, QChar(u'0'))));
    }

    // The name lines of a printed page, in the heading face below the heading.
    QStringList namesOn(size_t printed) const {
        QStringList names;
        for (const TextOutCall& text : fixture.printer->printedTextOuts(printed)) {
            // The position leaves out the heading, which uses the same face. A test font named
            // Arial would be taken for a name line here and be missing from samplesOn().
            if (text.y > 135 && text.face == QStringLiteral("Arial")) {
                names << text.text;
            }
        }
        return names;
    }
    // The sample lines of a printed page: those not in the heading face.
    std::vector<TextOutCall> samplesOn(size_t printed) const {
        std::vector<TextOutCall> samples;
        for (const TextOutCall& text : fixture.printer->printedTextOuts(printed)) {
            if (text.face != QStringLiteral("Arial")) {
                samples.push_back(text);
            }
        }
        return samples;
    }

    test::MainformFixture fixture;
    TfrmMain* window = nullptr;
    QWidget* page = nullptr;  // the page's sheet, its tab
    QString folder;
};

TEST_F(PreviewPrintInMainform, OneFontAtTwentyPointsPrintsOnePageAndItsFileStaysAdded) {
    selectFonts({QStringLiteral("Ash")});
    control<SpinEdit>(*page, "spnPreviewPrintSize")->setValue(20);
    // The file may already be added once for the sample pane. Noting that here lets the check
    // below ask for exactly one more.
    const int shownInPane = added(0);
    window->editPage();
    test::control<QLineEdit>(*window->tabEdit, "txtSample")
        ->setText(QStringLiteral("Quartz sphinx"));

    control<QPushButton>(*page, "cmdPreviewPrint")->click();

    ASSERT_EQ(fixture.printer->printedPages().size(), 1u);
    EXPECT_EQ(namesOn(0), QStringList{"Ash"});
    const std::vector<TextOutCall> heading = fixture.printer->printedTextOuts(0);
    // Stops the test before the two elements are read if the page has too little text.
    ASSERT_GE(heading.size(), 2u);
    EXPECT_EQ(heading[0].text, "Specimens");
    EXPECT_EQ(heading[1].text, "   Size: 20 points");
    const std::vector<TextOutCall> samples = samplesOn(0);
    // A font's block has three sample lines; the last is the user's own sample text, entered on
    // the edit page above.
    ASSERT_EQ(samples.size(), 3u);
    EXPECT_EQ(samples[2].text, "Quartz sphinx");
    for (const TextOutCall& line : samples) {
        EXPECT_EQ(line.face, "Ash");
        EXPECT_EQ(line.size, 20.0);
    }
    // The added file outlives the printout. It is recorded with its folder so that a later step
    // can remove it.
    EXPECT_EQ(added(0), shownInPane + 1);
    ASSERT_EQ(window->state().install.PrintAddedFonts.size(), 1u);
    EXPECT_EQ(window->state().install.PrintAddedFonts[0].FullName, "Ash");
    EXPECT_EQ(window->state().install.PrintAddedFolder, folder);
    EXPECT_FALSE(fixture.printing->isVisible());
    EXPECT_FALSE(fixture.printer->Printing());
}

// Compare ticked: Print makes the comparison sheet of the selected list, each name over the
// sample in the previewed face, the file added as for the sample pages.
TEST_F(PreviewPrintInMainform, CompareTickedPrintsTheComparisonSheetOfTheSelectedList) {
    selectFonts({QStringLiteral("Ash"), QStringLiteral("Birch")});
    control<QCheckBox>(*page, "chkPreviewCompare")->setChecked(true);

    control<QPushButton>(*page, "cmdPreviewPrint")->click();

    ASSERT_EQ(fixture.printer->printedPages().size(), 1u);
    const std::vector<TextOutCall> texts = fixture.printer->printedTextOuts(0);
    // The sheet has two heading texts, then a name and a sample for each font, then the page
    // number: 2 + 2 x 2 puts "Page 1" at index 6.
    ASSERT_GE(texts.size(), 7u);
    EXPECT_EQ(texts[0].text, "Compare Fonts");
    EXPECT_EQ(texts[2].text, "Ash");
    EXPECT_EQ(texts[3].face, "Ash");
    EXPECT_EQ(texts[4].text, "Birch");
    EXPECT_EQ(texts[5].face, "Birch");
    EXPECT_EQ(texts[6].text, "Page 1");
    // The comparison sheet gives the run its own title, with the number of fonts in it.
    EXPECT_EQ(fixture.printer->runTitles,
              std::vector<QString>{QStringLiteral("Glyphora: Compare Fonts \u2014 2 fonts")});
    EXPECT_EQ(window->state().install.PrintAddedFonts.size(), 2u);
}

TEST_F(PreviewPrintInMainform,
       AFaceThatLacksTheSamplesLettersPrintsItsOwnScriptMarkedAfterItsName) {
    selectFonts({QStringLiteral("Ash"), QStringLiteral("Beech")});
    // pp01.ttf is the second font, Beech. It gets Arabic letters, Arabic digits and the space but
    // no Latin letter, so it cannot show the usual sample; Ash keeps its normal coverage.
    fixture.fonts.setCoverage(
        path(QStringLiteral("pp01.ttf")), 0,
        test::rangesOf(test::codeRange(0x0620, 0x064A) + test::codeRange(0x0660, 0x0669) + u' '));

    control<QPushButton>(*page, "cmdPreviewPrint")->click();

    ASSERT_EQ(fixture.printer->printedPages().size(), 1u);
    EXPECT_EQ(namesOn(0), QStringList({"Ash", "Beech (Arabic sample)"}));
    const std::vector<TextOutCall> samples = samplesOn(0);
    // Two blocks of three lines, so Beech's begins at index 3. Its own script needs just one line,
    // and the other two are printed empty, which keeps the block's size.
    ASSERT_EQ(samples.size(), 6u);
    EXPECT_EQ(samples[0].text, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_EQ(samples[3].text, test::kArabicLine);
    EXPECT_EQ(samples[3].face, "Beech");
    EXPECT_EQ(samples[4].text, QString());
    EXPECT_EQ(samples[5].text, QString());
}

// The comparison sheet follows the same rule: the face's own script's line under its marked
// name, and that line is what the face is tried on before its file is added.
TEST_F(PreviewPrintInMainform, OnTheComparisonSheetAFaceThatLacksTheLettersPrintsItsOwnScript) {
    selectFonts({QStringLiteral("Ash"), QStringLiteral("Beech")});
    fixture.fonts.setCoverage(
        path(QStringLiteral("pp01.ttf")), 0,
        test::rangesOf(test::codeRange(0x0620, 0x064A) + test::codeRange(0x0660, 0x0669) + u' '));
    control<QCheckBox>(*page, "chkPreviewCompare")->setChecked(true);

    control<QPushButton>(*page, "cmdPreviewPrint")->click();

    ASSERT_EQ(fixture.printer->printedPages().size(), 1u);
    const std::vector<TextOutCall> texts = fixture.printer->printedTextOuts(0);
    ASSERT_GE(texts.size(), 7u);
    EXPECT_EQ(texts[2].text, "Ash");
    EXPECT_EQ(texts[4].text, "Beech (Arabic sample)");
    EXPECT_EQ(texts[5].text, test::kArabicLine);
    EXPECT_EQ(texts[5].face, "Beech");
    // Ash has the letters and keeps the common sample: the choice is made for each face, not for
    // the whole sheet.
    EXPECT_NE(texts[3].text, test::kArabicLine);
    EXPECT_EQ(texts[3].face, "Ash");
    // The replaced line does not keep Beech out: its file is added and recorded like that of Ash.
    EXPECT_EQ(window->state().install.PrintAddedFonts.size(), 2u);
}

// The same file is held by two owners, the sample pane and the printout. Closing must settle both,
// one removal each, or the file would stay added.
TEST_F(PreviewPrintInMainform, ClosingTheWindowRemovesTheSampleFileAndThePrintedFileOnceEach) {
    selectFonts({QStringLiteral("Ash")});
    // Makes sure the first entry of the selected list is the sample, so the count starts from a
    // known 1.
    window->installPage().showSelectedFont(0);
    ASSERT_EQ(added(0), 1);
    control<QPushButton>(*page, "cmdPreviewPrint")->click();
    ASSERT_EQ(added(0), 2);
    const int notices = fixture.fonts.notices();

    window->close();

    // The window is only closed, not destroyed: its state is still read below.
    EXPECT_EQ(added(0), 0);
    EXPECT_EQ(fixture.fonts.notices(), notices + 2);
    EXPECT_TRUE(window->state().install.PrintAddedFonts.empty());
}

// The eleventh font fills the first page exactly, and the next page is begun at once instead of
// waiting for another font. The second page therefore has a heading and no names.
TEST_F(PreviewPrintInMainform, ElevenFontsFillAPageAndBeginASecondThatHoldsOnlyItsHeading) {
    QStringList names;
    for (int i = 0; i < 11; ++i) {
        // Counts down from "Font 10" to "Font 00", so the file order is the reverse of the name
        // order and the page must follow the sorted list. Two digits make the text order equal to
        // the numeric one.
        names << QStringLiteral("Font %1").arg(10 - i, 2, 10, QChar(u'0'));
    }
    selectFonts(names);

    control<QPushButton>(*page, "cmdPreviewPrint")->click();

    ASSERT_EQ(fixture.printer->printedPages().size(), 2u);
    QStringList sorted = names;
    sorted.sort();
    EXPECT_EQ(namesOn(0), sorted);
    EXPECT_EQ(namesOn(1), QStringList());
    EXPECT_EQ(fixture.printer->printedTextOuts(1).size(), 2u);  // the title and the label
    for (int file = 0; file < 11; ++file) {
        // At least one, not exactly one, because the file of the sample shown is added a second
        // time.
        EXPECT_GE(added(file), 1) << file;
    }
    EXPECT_EQ(window->state().install.PrintAddedFonts.size(), 11u);
}

// Files of a printout stay added until the next one starts. The second printout draws its heading,
// withdraws the old files and only then adds its own.
TEST_F(PreviewPrintInMainform, ASecondPrintoutRemovesTheFirstOnesFilesAfterItsHeading) {
    selectFonts({QStringLiteral("Ash"), QStringLiteral("Beech")});
    control<QPushButton>(*page, "cmdPreviewPrint")->click();
    // The printout's own addition is taken off, which leaves the number each file has without any
    // printout.
    const int base0 = added(0) - 1;
    const int base1 = added(1) - 1;
    // A count cannot be -1, so the checks fail if the pump never reaches the callback.
    int seen0 = -1;
    int seen1 = -1;
    size_t drawnBefore = 0;
    // Runs in the first turn of the second printout: the old files are gone, none is added yet,
    // and the heading is already on the canvas.
    fixture.pump.at(fixture.pump.calls() + 1, [&] {
        seen0 = added(0);
        seen1 = added(1);
        drawnBefore = test::textOutsOf(fixture.printer->Canvas().calls()).size();
    });

    control<QPushButton>(*page, "cmdPreviewPrint")->click();

    EXPECT_EQ(seen0, base0);
    EXPECT_EQ(seen1, base1);
    EXPECT_GT(drawnBefore, 0u);
    EXPECT_EQ(added(0), base0 + 1);
    EXPECT_EQ(added(1), base1 + 1);
    EXPECT_EQ(window->state().install.PrintAddedFonts.size(), 2u);
}

// Fonts selected, then the pages expected to be printed and to be thrown away.
struct CancelCase {
    int fonts;
    size_t printed;
    size_t discarded;
};

class PreviewPrintCancel : public PreviewPrintInMainform,
                           public ::testing::WithParamInterface<CancelCase> {};

// Cancel takes effect after the current font, not at once: Ash is still added and recorded, while
// Beech is never reached.
TEST_P(PreviewPrintCancel, CancelInTheFirstTurnKeepsTheFirstFileRecorded) {
    const CancelCase c = GetParam();
    QStringList names{QStringLiteral("Ash"), QStringLiteral("Beech")};
    selectFonts(names.mid(0, c.fonts));
    // With one font there is no second file to count.
    const int before1 = c.fonts > 1 ? added(1) : 0;
    fixture.pump.at(fixture.pump.calls() + 1, [&] { fixture.printing->cmdCancel->click(); });

    control<QPushButton>(*page, "cmdPreviewPrint")->click();

    EXPECT_EQ(fixture.printer->printedPages().size(), c.printed);
    EXPECT_EQ(fixture.printer->discardedPages().size(), c.discarded);
    ASSERT_EQ(window->state().install.PrintAddedFonts.size(), 1u);
    EXPECT_EQ(window->state().install.PrintAddedFonts[0].FullName, "Ash");
    if (c.fonts > 1) {
        EXPECT_EQ(added(1), before1);
    }
    EXPECT_FALSE(fixture.printer->Printing());
    EXPECT_FALSE(fixture.printing->isVisible());
}

// With two fonts the cancelled page is unfinished, so it is discarded and none is printed. With
// one font Cancel comes when nothing is left to print, and the page counts as complete.
INSTANTIATE_TEST_SUITE_P(Entries, PreviewPrintCancel,
                         ::testing::Values(CancelCase{2, 0, 1}, CancelCase{1, 1, 0}));

TEST_F(PreviewPrintInMainform, TheLastFaceTheFamilyReportsDecidesTheStyle) {
    // Installed faces of the family "Ash": the enumeration of "Ash" reports them, the last
    // (Bold Italic) deciding; "Ash Condensed" is no family, so it prints upright.
    fixture.fonts.addTrueTypeFamily(QStringLiteral("Ash"),
                                    {QStringLiteral("Regular"), QStringLiteral("Bold Italic")});
    // Both files carry the family name Ash and differ in their full names alone.
    selectFonts({QStringLiteral("Ash"), QStringLiteral("Ash Condensed")}, QStringLiteral("Ash"));

    control<QPushButton>(*page, "cmdPreviewPrint")->click();

    const std::vector<TextOutCall> samples = samplesOn(0);
    ASSERT_EQ(samples.size(), 6u);
    EXPECT_EQ(samples[0].style, FontStyles(fsBold | fsItalic));
    // Index 3 is the first line of the second block. Its style is plain because the lookup by full
    // name finds no family, but the face used for drawing is still the family name, Ash.
    EXPECT_EQ(samples[3].style, FontStyles());
    EXPECT_EQ(samples[3].face, "Ash");
}

// The loop over the selected list lets events through, so a click could change that list under it.
// Controls and tabs are therefore off until the printout ends.
TEST_F(PreviewPrintInMainform, ThePageIsHeldWhileThePrintoutRuns) {
    selectFonts({QStringLiteral("Ash"), QStringLiteral("Beech")});
    const QList<QWidget*> held = test::previewPageHeldControls(*page);
    QList<bool> during;
    QList<bool> pagesDuring;
    QString printed;
    // The second turn rather than the first: one font is done by then, which gives the progress
    // label a count of 1.
    fixture.pump.at(fixture.pump.calls() + 2, [&] {
        for (QWidget* control : held) {
            during << control->isEnabled();
        }
        for (int i = 0; i < window->PageControl1->count(); ++i) {
            pagesDuring << window->PageControl1->isTabEnabled(i);
        }
        printed = fixture.printing->lblPrinted->text();
        control<QPushButton>(*page, "cmdPreviewPrint")->click();  // disabled: no second printout
    });

    control<QPushButton>(*page, "cmdPreviewPrint")->click();

    EXPECT_EQ(during, QList<bool>(9, false));
    // Five tabs are off and the last, the page itself, stays on, since it is the one being shown.
    EXPECT_EQ(pagesDuring, QList<bool>({false, false, false, false, false, true}));
    EXPECT_EQ(printed, "Samples Printed: 1");
    EXPECT_EQ(fixture.printing->lblSelected->text(), "Fonts Selected: 2");
    // A click on a disabled button does nothing, so the printer was started once.
    EXPECT_EQ(fixture.printer->beginCount(), 1);
    // Preview Fonts and the two add buttons are left out: the folder is already loaded and the
    // available list is empty, so they have no reason to come back on.
    for (QWidget* control : std::initializer_list<QWidget*>{
             control<DriveComboBox>(*page, "Drive1"), control<DirectoryListBox>(*page, "Dir1"),
             control<QToolButton>(*page, "cmdRemove"), control<QToolButton>(*page, "cmdRemoveAll"),
             control<QPushButton>(*page, "cmdInstall"),
             control<QPushButton>(*page, "cmdPreviewPrint")}) {
        EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
    }
    for (int i = 0; i < window->PageControl1->count(); ++i) {
        EXPECT_TRUE(window->PageControl1->isTabEnabled(i)) << i;
    }
}

// The printer fails as the second printout begins. The message is shown once, and the page must
// come back just as after a normal end, or it would stay locked.
TEST_F(PreviewPrintInMainform, APrinterErrorEndsThePrintoutAndGivesThePageBack) {
    selectFonts({QStringLiteral("Ash"), QStringLiteral("Beech")});
    control<QPushButton>(*page, "cmdPreviewPrint")->click();
    const int printedBefore = added(0);
    // The printout above was the first start, so number 2 is the next click.
    fixture.printer->failBeginAt(2, QStringLiteral("The printer is not ready."));
    // Leaves the printer's error as the one message to compare.
    fixture.messages.clear();

    control<QPushButton>(*page, "cmdPreviewPrint")->click();

    EXPECT_EQ(fixture.messages.texts(), QStringList{"The printer is not ready."});
    EXPECT_FALSE(fixture.printing->isVisible());
    EXPECT_FALSE(fixture.printer->Printing());
    EXPECT_TRUE(control<QPushButton>(*page, "cmdPreviewPrint")->isEnabled());
    EXPECT_TRUE(control<DirectoryListBox>(*page, "Dir1")->isEnabled());
    for (int i = 0; i < window->PageControl1->count(); ++i) {
        EXPECT_TRUE(window->PageControl1->isTabEnabled(i)) << i;
    }
    // The error came before the first heading: the earlier printout's files are still recorded.
    EXPECT_EQ(added(0), printedBefore);
    EXPECT_EQ(window->state().install.PrintAddedFonts.size(), 2u);
}

}  // namespace
}  // namespace glyphora
