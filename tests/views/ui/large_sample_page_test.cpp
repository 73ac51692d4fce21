// The Large Sample page in the main window.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include "catalogue/ui/main_page.h"
#include "controls/spin_edit.h"
#include "settings/ui/edit_sample_text_page.h"
#include "support/named_controls.h"
#include "views/ui/main_window_fixture.h"
#include "views/ui/view_pages.h"

namespace glyphora {
namespace {

using test::control;

// Checks how the Large Sample page's size box, style boxes and chosen font reach the font of its
// memo, in a real main window. Making the page fills the memo; entering it by its tab applies the
// current font's name and family. Size, bold, italic and typed text belong to the page and outlive
// a change of font, unlike the Font Map's boxes, which each entry clears. The size runs from 4 to
// 60 points, and the tests cover what is shown while the box holds text outside that range.
class LargeSamplePageTest : public test::MainWindowTest {
  protected:
    QFont memoFont() {
        return control<QPlainTextEdit>(*frm->tabLargeSample, "memLargeSample")->font();
    }

    // Enters the page with its size box focused and its text selected, as after a tab.
    SpinEdit& enterWithSizeBoxSelected() {
        activate();
        clickTab(frm->tabLargeSample);
        SpinEdit& box = *control<SpinEdit>(*frm->tabLargeSample, "spnLargeSample");
        box.setFocus();
        // The line edit inside the box holds the selection. With all of it selected, the first key
        // typed replaces the old size instead of adding to it.
        box.findChild<QLineEdit*>()->selectAll();
        return box;
    }

    // Types into the size box as the user does.
    void typeIntoSizeBox(const QString& keys) {
        QTest::keyClicks(control<SpinEdit>(*frm->tabLargeSample, "spnLargeSample"), keys);
    }
};

TEST_F(LargeSamplePageTest, FirstEntryShowsTheFirstFontAt24PointsUpright) {
    start();
    clickTab(frm->tabLargeSample);
    ASSERT_EQ(frm->PageControl1->ActivePage(), frm->tabLargeSample);
    EXPECT_EQ(control<QLabel>(*frm->tabLargeSample, "lblLargeSample")->text(),
              QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(memoFont().family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(memoFont().pointSize(), 24);
    EXPECT_FALSE(memoFont().bold());
    EXPECT_FALSE(memoFont().italic());
    EXPECT_FALSE(control<QCheckBox>(*frm->tabLargeSample, "chkLargeBold")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(*frm->tabLargeSample, "chkLargeItalic")->isChecked());
    // The face's own glyphs alone, never another font's.
    EXPECT_TRUE(memoFont().styleStrategy() & QFont::NoFontMerging);
}

// Looks at painted pixels, because the font would report itself bold or italic even if the made-up
// styles were not drawn.
TEST_F(LargeSamplePageTest, BoldAndItalicOfAFamilyWithoutThemShowAtSixtyPoints) {
    // The symbol family has a regular face alone: its bold and italic are made up, at the
    // largest size too (80 pixels, past where Qt stops making up a bold by default).
    start();
    chooseFont(test::kSymbolFont);
    clickTab(frm->tabLargeSample);
    ASSERT_EQ(frm->PageControl1->ActivePage(), frm->tabLargeSample);
    control<SpinEdit>(*frm->tabLargeSample, "spnLargeSample")->setValue(60);
    control<QPlainTextEdit>(*frm->tabLargeSample, "memLargeSample")
        ->setPlainText(QStringLiteral("ABCabc"));
    // Takes the viewport alone, so neither the frame nor a scroll bar counts, and turns it to grey
    // so that coloured edge pixels of smoothed text do not matter.
    const auto picture = [&] {
        return control<QPlainTextEdit>(*frm->tabLargeSample, "memLargeSample")
            ->viewport()
            ->grab()
            .toImage()
            .convertToFormat(QImage::Format_Grayscale8);
    };
    const auto darkPixels = [](const QImage& image) {
        qsizetype dark = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                dark += image.pixelColor(x, y).value() < 128 ? 1 : 0;
            }
        }
        return dark;
    };
    const QImage regular = picture();
    control<QCheckBox>(*frm->tabLargeSample, "chkLargeBold")->click();
    const QImage bold = picture();
    // Bold is switched off again first, so the last picture shows italic alone.
    control<QCheckBox>(*frm->tabLargeSample, "chkLargeBold")->click();
    control<QCheckBox>(*frm->tabLargeSample, "chkLargeItalic")->click();
    const QImage italic = picture();
    // The floor makes sure that text was drawn at all. Bold must then add more than a tenth: with
    // 2000 dark pixels in the regular picture it needs more than 2200. Slanting need not add any
    // ink, so italic only has to differ.
    ASSERT_GT(darkPixels(regular), 1000);
    EXPECT_GT(darkPixels(bold), darkPixels(regular) * 11 / 10);
    EXPECT_NE(italic, regular);
}

TEST_F(LargeSamplePageTest, TheMemoHoldsTheAlphabetsTheSignsAndTheSampleText) {
    start();
    // Both pages are made but not entered: the memo's text is there as soon as the page exists.
    // The last line is compared with the sample on the edit page, so the test holds whatever that
    // sample is.
    frm->editPage();
    const QString sample = control<QLineEdit>(*frm->tabEdit, "txtSample")->text();
    frm->largeSamplePage();
    EXPECT_EQ(control<QPlainTextEdit>(*frm->tabLargeSample, "memLargeSample")->toPlainText(),
              QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ\nabcdefghijklmnopqrstuvwxyz\n"
                             "1234567890!@#$%^&*()-=+{}[];:'\",.?\n") +
                  sample);
}

TEST_F(LargeSamplePageTest, TypingSevenThenSeventyThenLeavingTheBox) {
    start();
    SpinEdit& box = enterWithSizeBoxSelected();

    typeIntoSizeBox(QStringLiteral("7"));
    EXPECT_EQ(memoFont().pointSize(), 7);
    typeIntoSizeBox(QStringLiteral("0"));
    // 70 is over the limit of 60. While the user is still typing, the box keeps the text and the
    // memo keeps its last valid size, 7.
    EXPECT_EQ(box.text(), QStringLiteral("70"));
    EXPECT_EQ(memoFont().pointSize(), 7);

    // Leaving the box settles the value: the text is corrected to 60, and only then does the memo
    // follow.
    control<QCheckBox>(*frm->tabLargeSample, "chkLargeBold")->setFocus();
    EXPECT_EQ(box.text(), QStringLiteral("60"));
    EXPECT_EQ(memoFont().pointSize(), 60);
}

// Text that is no number counts as the smallest size at once, without waiting for the box to lose
// the focus. The step to 30 in between shows that the second 4 comes from the sign and is not left
// over from the empty box.
TEST_F(LargeSamplePageTest, AnEmptyBoxOrALoneSignReadsAsFour) {
    start();
    SpinEdit& box = enterWithSizeBoxSelected();
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), QString());
    EXPECT_EQ(memoFont().pointSize(), 4);

    typeIntoSizeBox(QStringLiteral("30"));
    EXPECT_EQ(memoFont().pointSize(), 30);
    box.findChild<QLineEdit*>()->selectAll();
    typeIntoSizeBox(QStringLiteral("-"));
    EXPECT_EQ(memoFont().pointSize(), 4);
}

TEST_F(LargeSamplePageTest, BoldAndItalicStayForTheNextFont) {
    start();
    clickTab(frm->tabLargeSample);
    control<QCheckBox>(*frm->tabLargeSample, "chkLargeBold")->click();
    EXPECT_TRUE(memoFont().bold());
    EXPECT_FALSE(memoFont().italic());
    control<QCheckBox>(*frm->tabLargeSample, "chkLargeItalic")->click();
    EXPECT_TRUE(memoFont().italic());

    clickTab(frm->tabMain);
    chooseFont(QStringLiteral("FreeMono"));
    clickTab(frm->tabLargeSample);
    EXPECT_EQ(control<QLabel>(*frm->tabLargeSample, "lblLargeSample")->text(),
              QStringLiteral("FreeMono"));
    EXPECT_EQ(memoFont().family(), QStringLiteral("FreeMono"));
    EXPECT_TRUE(memoFont().bold());
    EXPECT_TRUE(memoFont().italic());
    EXPECT_TRUE(control<QCheckBox>(*frm->tabLargeSample, "chkLargeBold")->isChecked());

    // Taking off bold must leave italic alone; each box changes its own style only, also after a
    // change of font.
    control<QCheckBox>(*frm->tabLargeSample, "chkLargeBold")->click();
    EXPECT_FALSE(memoFont().bold());
    EXPECT_TRUE(memoFont().italic());
}

// The memo is filled when the page is made and not on entry, so neither other pages nor another
// font may bring the standard text back.
TEST_F(LargeSamplePageTest, TypedTextStaysAcrossPagesAndFonts) {
    start();
    clickTab(frm->tabLargeSample);
    control<QPlainTextEdit>(*frm->tabLargeSample, "memLargeSample")
        ->setPlainText(QStringLiteral("my own words"));
    clickTab(frm->tabFontMap);
    clickTab(frm->tabMain);
    chooseFont(QStringLiteral("Liberation Serif"));
    clickTab(frm->tabLargeSample);
    EXPECT_EQ(control<QPlainTextEdit>(*frm->tabLargeSample, "memLargeSample")->toPlainText(),
              QStringLiteral("my own words"));
}

TEST_F(LargeSamplePageTest, APrinterOnlyFontNeverReachesThePage) {
    start();
    chooseFont(test::kPrinterOnlyFont);
    ASSERT_TRUE(frm->state().catalogue.NoScreenFont);
    clickTab(frm->tabLargeSample);
    // The click on the tab ends on the Main page with one message. The heading still has its
    // design caption, which shows that the entry code never ran for this font.
    EXPECT_EQ(frm->PageControl1->ActivePage(), frm->tabMain);
    EXPECT_EQ(control<QLabel>(*frm->tabLargeSample, "lblLargeSample")->text(),
              QStringLiteral("Font Name"));
    // A fatal check, because the next line reads the first message and there must be one.
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("screen font,\r\nso the")));
}

TEST_F(LargeSamplePageTest, EnteredFromAnotherPagesControlTheSizeBoxTakesTheFocus) {
    start();
    // Focus can be read only in an active window. It starts on another page's control, so the size
    // box has to take it over on entry.
    activate();
    control<QListWidget>(*frm->tabMain, "lstFonts")->setFocus();
    clickTab(frm->tabLargeSample);
    EXPECT_EQ(QApplication::focusWidget(),
              control<SpinEdit>(*frm->tabLargeSample, "spnLargeSample"));
}

}  // namespace
}  // namespace glyphora
