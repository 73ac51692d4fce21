// The sample pane on the page: the file added for as long as its sample shows and removed
// exactly once, the face asked for, the size boxes.

#include <QKeyEvent>

#include "install/ui/install_page_fixture.h"
#include "support/listed_coverage.h"
#include "support/own_script_fonts.h"

namespace glyphora {
namespace {

using test::control;

// Drives the page's lists, size boxes and sample pane over font services that log each file added
// or removed. Writing fonts and loading the folder shows the first entry's sample; clicks and keys
// then move it. The results are read back from the heading label, the pane's font and text, the
// page state and the log.
class PreviewSampleTest : public test::InstallPageFixture {};

// Loading adds Ash, the first click swaps it for Beech, and the second click on the same row
// removes and adds Beech again. The first removeSampleFont takes Beech out and the second finds
// nothing to remove, which makes six log entries.
TEST_F(PreviewSampleTest, EachSampleAddsItsFileOnceAndTheNextRemovesIt) {
    loadFonts({"Ash", "Beech"});
    click(control<PreviewListBox>(sheet(), "lstPreview"), 1);
    click(control<PreviewListBox>(sheet(), "lstPreview"), 1);
    page->removeSampleFont();
    page->removeSampleFont();
    EXPECT_EQ(fonts.log,
              QStringList({added("Ash.ttf"), removed("Ash.ttf"), added("Beech.ttf"),
                           removed("Beech.ttf"), added("Beech.ttf"), removed("Beech.ttf")}));
    // One notice goes out for each add and each removal, so six here.
    EXPECT_EQ(fonts.notices(), fonts.log.size());
    EXPECT_EQ(fonts.addedCount(pathOf("Ash.ttf")), 0);
    EXPECT_EQ(fonts.addedCount(pathOf("Beech.ttf")), 0);
    EXPECT_EQ(state.PreviewSampleFile, QString());
}

TEST_F(PreviewSampleTest, TheSelectedListShowsItsSampleToo) {
    loadFonts({"Ash", "Beech"});
    control<QToolButton>(sheet(), "cmdAddAll")->click();
    click(control<PreviewListBox>(sheet(), "lstSelected"), 1);
    EXPECT_EQ(control<QLabel>(sheet(), "lblPreviewSample")->text(), "Sample: Beech");
    EXPECT_EQ(state.PreviewSampleFile, pathOf("Beech.ttf"));
}

TEST_F(PreviewSampleTest, ChoosingAnEntryByKeyboardShowsItsSample) {
    loadFonts({"Ash", "Beech"});
    control<PreviewListBox>(sheet(), "lstPreview")->setFocus();
    // Loading leaves Ash current, so a single Key_Down lands on Beech.
    QTest::keyClick(control<PreviewListBox>(sheet(), "lstPreview"), Qt::Key_Down);
    EXPECT_EQ(control<QLabel>(sheet(), "lblPreviewSample")->text(), "Sample: Beech");
}

TEST_F(PreviewSampleTest, AShortFullNameIsTheFaceAndALongOneTheFamilyWithItsStyle) {
    const QString longName = "Extraordinarily Long Font Name Semibold Italic";
    fonts.addTrueTypeFamily("Long Family", {"Semibold Italic"});
    fonts.addTrueTypeFamily("Short Face", {"Regular"});
    // The short font's own family, "Unused Family", is not among the registered ones: if the page
    // asked for it instead of the full name, the check for "Short Face" would fail.
    writeFont("long.ttf", longName, "Long Family");
    writeFont("short.ttf", "Short Face", "Unused Family");
    loadFolder();
    ASSERT_EQ(control<PreviewListBox>(sheet(), "lstPreview")->entries().entry(0).Text, longName);
    QFont font = control<QPlainTextEdit>(sheet(), "memDispPreview")->font();
    EXPECT_EQ(font.family(), "Long Family");
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.italic());
    EXPECT_TRUE(state.FaceBold);
    EXPECT_EQ(control<QLabel>(sheet(), "lblPreviewSample")->text(), "Sample: " + longName);
    // Going from the long name to the short one also shows that bold and italic are cleared rather
    // than carried over from the previous face.
    click(control<PreviewListBox>(sheet(), "lstPreview"), 1);
    font = control<QPlainTextEdit>(sheet(), "memDispPreview")->font();
    EXPECT_EQ(font.family(), "Short Face");
    EXPECT_FALSE(font.bold());
    EXPECT_FALSE(font.italic());
    EXPECT_EQ(font.pointSize(), 12);
}

TEST_F(PreviewSampleTest, AFaceThatLacksTheSamplesLettersShowsItsOwnScriptAndTheTextComesBack) {
    loadFonts({"Ash", "Beech"});
    // Beech gets Arabic letters, Arabic-Indic digits and the space only, so it can draw no letter
    // of the Latin sample text.
    fonts.setCoverage(pathOf("Beech.ttf"), 0,
                      test::rangesOf(test::codeRange(0x0620, 0x064A) +
                                     test::codeRange(0x0660, 0x0669) + QStringLiteral(" ")));
    auto* pane = control<QPlainTextEdit>(sheet(), "memDispPreview");
    auto* heading = control<QLabel>(sheet(), "lblPreviewSample");
    const QString sample = QStringLiteral("The quick brown fox");
    pane->setPlainText(sample);

    click(control<PreviewListBox>(sheet(), "lstPreview"), 1);
    EXPECT_EQ(heading->text(), "Sample: Beech (Arabic sample)");
    EXPECT_EQ(pane->toPlainText(), test::kArabicLine);
    EXPECT_EQ(state.PreviewSampleFile, pathOf("Beech.ttf"));
    // The Arabic line must not replace the user's text: going back to Ash brings back the text set
    // before the first click.
    click(control<PreviewListBox>(sheet(), "lstPreview"), 0);
    EXPECT_EQ(heading->text(), "Sample: Ash");
    EXPECT_EQ(pane->toPlainText(), sample);

    // Turned off, the face shows the text as it is.
    ownScriptSamples->setEnabled(false);
    click(control<PreviewListBox>(sheet(), "lstPreview"), 1);
    EXPECT_EQ(heading->text(), "Sample: Beech");
    EXPECT_EQ(pane->toPlainText(), sample);
}

struct SizeCase {
    QString typed;
    int pointSize;
};

class SampleSize : public test::InstallPageFixture,
                   public ::testing::WithParamInterface<SizeCase> {};

TEST_P(SampleSize, AppliesValuesInsideTheBoxRange) {
    control<SpinEdit>(sheet(), "spnPreviewSize")->setText(GetParam().typed);
    EXPECT_EQ(control<QPlainTextEdit>(sheet(), "memDispPreview")->font().pointSize(),
              GetParam().pointSize);
}

// The range runs from 4 to 20, both included. 21 and 3 fall outside and leave the pane at 12,
// while an empty box counts as the lower end, 4.
INSTANTIATE_TEST_SUITE_P(Cases, SampleSize,
                         ::testing::Values(SizeCase{"20", 20}, SizeCase{"21", 12}, SizeCase{"", 4},
                                           SizeCase{"4", 4}, SizeCase{"3", 12}));

TEST_F(PreviewSampleTest, ThePrintSizeBoxReappliesTheSampleSize) {
    loadFonts({"Ash"});
    control<SpinEdit>(sheet(), "spnPreviewSize")->setText("16");
    // The pane's font is set to 9 directly, past the page. Without this the pane would already be
    // at 16 and the check could not tell whether the size was applied again.
    QFont font = control<QPlainTextEdit>(sheet(), "memDispPreview")->font();
    font.setPointSize(9);
    control<QPlainTextEdit>(sheet(), "memDispPreview")->setFont(font);
    control<SpinEdit>(sheet(), "spnPreviewPrintSize")->setText("18");
    // The pane gets 16 from the sample box, not the 18 typed for print, and the single log entry
    // shows that the file was not added again.
    EXPECT_EQ(control<QPlainTextEdit>(sheet(), "memDispPreview")->font().pointSize(), 16);
    EXPECT_EQ(control<QLabel>(sheet(), "lblPreviewSample")->text(), "Sample: Ash");
    EXPECT_EQ(fonts.log.size(), 1);
}

}  // namespace
}  // namespace glyphora
