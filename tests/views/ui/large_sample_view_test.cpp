// The Large Sample page in the main window.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include "catalogue/ui/main_page.h"
#include "controls/spin_edit.h"
#include "settings/ui/edit_sample_text_page.h"
#include "views/ui/main_window_fixture.h"
#include "views/ui/view_pages.h"

namespace glyphora {
namespace {

// Drives the Large Sample page through the real main window: tab clicks, keys typed into the size
// box and clicks on the style boxes go in, and the memo's font, its text and its drawn pixels are
// read back. Each test calls start() before anything else, since page() goes through the window
// that start() builds. Fonts are chosen on the Main tab and take effect here when the page's tab
// is clicked, so tests that change the font go to Main and back. Size tests enter through a helper
// that leaves the old number selected, ready to be typed over.
class LargeSampleViewTest : public test::MainWindowTest {
protected:
    LargeSamplePage& page() { return *frm->tabLargeSample; }
    // Returns a copy, so a test must call it again after each change to see the new font.
    QFont memoFont() { return page().memLargeSample->font(); }

    // Enters the page with its size box focused and its text selected, as after a tab.
    SpinEdit& enterWithSizeBoxSelected() {
        // Keys reach the box only in an active window, so this comes before the focus is set.
        activate();
        clickTab(frm->tabLargeSample);
        SpinEdit& box = *page().spnLargeSample;
        box.setFocus();
        // The spin box's text belongs to its inner line edit; with all of it selected, the first
        // key replaces the old size instead of adding a digit to it.
        box.findChild<QLineEdit*>()->selectAll();
        return box;
    }

    // Types into the size box as the user does.
    void typeIntoSizeBox(const QString& keys) { QTest::keyClicks(page().spnLargeSample, keys); }
};

TEST_F(LargeSampleViewTest, FirstEntryShowsTheFirstFontAt24PointsUpright) {
    start();
    clickTab(frm->tabLargeSample);
    ASSERT_EQ(frm->PageControl1->ActivePage(), frm->tabLargeSample);
    EXPECT_EQ(page().lblLargeSample->text(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(memoFont().family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(memoFont().pointSize(), 24);
    EXPECT_FALSE(memoFont().bold());
    EXPECT_FALSE(memoFont().italic());
    EXPECT_FALSE(page().chkLargeBold->isChecked());
    EXPECT_FALSE(page().chkLargeItalic->isChecked());
    // The face's own glyphs alone, never another font's.
    EXPECT_TRUE(memoFont().styleStrategy() & QFont::NoFontMerging);
}

TEST_F(LargeSampleViewTest, BoldAndItalicOfAFamilyWithoutThemShowAtSixtyPoints) {
    // The symbol family has a regular face alone: its bold and italic are made up, at the
    // largest size too (80 pixels, past where Qt stops making up a bold by default).
    start();
    chooseFont(test::kSymbolFont);
    clickTab(frm->tabLargeSample);
    ASSERT_EQ(frm->PageControl1->ActivePage(), frm->tabLargeSample);
    page().spnLargeSample->setValue(60);
    // A fixed text keeps the three pictures comparable: they differ in style alone.
    page().memLargeSample->setPlainText(QStringLiteral("ABCabc"));
    // Grabs the viewport, so the memo's frame stays out of the comparison.
    const auto picture = [&] {
        return page().memLargeSample->viewport()->grab().toImage().convertToFormat(
            QImage::Format_Grayscale8);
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
    // Bold is switched off again before italic is switched on, so each style is compared with the
    // regular picture by itself.
    const QImage regular = picture();
    page().chkLargeBold->click();
    const QImage bold = picture();
    page().chkLargeBold->click();
    page().chkLargeItalic->click();
    const QImage italic = picture();
    // Guards against blank pictures, which would make the comparisons below meaningless. Bold must
    // add over a tenth: 2000 dark pixels in regular ask for more than 2200.
    ASSERT_GT(darkPixels(regular), 1000);
    EXPECT_GT(darkPixels(bold), darkPixels(regular) * 11 / 10);
    // A slant moves ink without having to add any, so only a difference is asked for.
    EXPECT_NE(italic, regular);
}

// The tab is not clicked here: the memo has to hold its text before the page is first entered.
TEST_F(LargeSampleViewTest, TheMemoHoldsTheAlphabetsTheSignsAndTheSampleText) {
    start();
    const QString sample = frm->editPage().txtSample->text();
    EXPECT_EQ(page().memLargeSample->toPlainText(),
              QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ\nabcdefghijklmnopqrstuvwxyz\n"
                             "1234567890!@#$%^&*()-=+{}[];:'\",.?\n") +
                  sample);
}

TEST_F(LargeSampleViewTest, TypingSevenThenSeventyThenLeavingTheBox) {
    start();
    SpinEdit& box = enterWithSizeBoxSelected();

    typeIntoSizeBox(QStringLiteral("7"));
    EXPECT_EQ(memoFont().pointSize(), 7);
    // 70 is above the largest size. The box lets it stand while typing goes on, and the memo keeps
    // 7, the last size that was in range.
    typeIntoSizeBox(QStringLiteral("0"));
    EXPECT_EQ(box.text(), QStringLiteral("70"));
    EXPECT_EQ(memoFont().pointSize(), 7);

    // Moving the focus away ends the typing: the box corrects 70 to 60, and only then does the
    // memo follow.
    page().chkLargeBold->setFocus();
    EXPECT_EQ(box.text(), QStringLiteral("60"));
    EXPECT_EQ(memoFont().pointSize(), 60);
}

TEST_F(LargeSampleViewTest, AnEmptyBoxOrALoneSignReadsAsFour) {
    start();
    SpinEdit& box = enterWithSizeBoxSelected();
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), QString());
    EXPECT_EQ(memoFont().pointSize(), 4);

    typeIntoSizeBox(QStringLiteral("30"));
    EXPECT_EQ(memoFont().pointSize(), 30);
    // Without a new selection the sign would join the 30 instead of standing alone.
    box.findChild<QLineEdit*>()->selectAll();
    typeIntoSizeBox(QStringLiteral("-"));
    EXPECT_EQ(memoFont().pointSize(), 4);
}

TEST_F(LargeSampleViewTest, BoldAndItalicStayForTheNextFont) {
    start();
    clickTab(frm->tabLargeSample);
    page().chkLargeBold->click();
    EXPECT_TRUE(memoFont().bold());
    EXPECT_FALSE(memoFont().italic());
    page().chkLargeItalic->click();
    EXPECT_TRUE(memoFont().italic());

    clickTab(frm->tabMain);
    chooseFont(QStringLiteral("FreeMono"));
    clickTab(frm->tabLargeSample);
    EXPECT_EQ(page().lblLargeSample->text(), QStringLiteral("FreeMono"));
    EXPECT_EQ(memoFont().family(), QStringLiteral("FreeMono"));
    EXPECT_TRUE(memoFont().bold());
    EXPECT_TRUE(memoFont().italic());
    EXPECT_TRUE(page().chkLargeBold->isChecked());

    // Switching bold off must leave italic on: the two boxes act independently.
    page().chkLargeBold->click();
    EXPECT_FALSE(memoFont().bold());
    EXPECT_TRUE(memoFont().italic());
}

TEST_F(LargeSampleViewTest, TypedTextStaysAcrossPagesAndFonts) {
    start();
    clickTab(frm->tabLargeSample);
    page().memLargeSample->setPlainText(QStringLiteral("my own words"));
    clickTab(frm->tabFontMap);
    clickTab(frm->tabMain);
    chooseFont(QStringLiteral("Liberation Serif"));
    clickTab(frm->tabLargeSample);
    EXPECT_EQ(page().memLargeSample->toPlainText(), QStringLiteral("my own words"));
}

TEST_F(LargeSampleViewTest, APrinterOnlyFontNeverReachesThePage) {
    start();
    chooseFont(test::kPrinterOnlyFont);
    // Makes sure that the refusal below comes from the missing screen font.
    ASSERT_TRUE(frm->state().catalogue.NoScreenFont);
    clickTab(frm->tabLargeSample);
    EXPECT_EQ(frm->PageControl1->ActivePage(), frm->tabMain);
    // The label is unchanged, which shows that the page's entry step did not run; otherwise it
    // would carry the font's name.
    EXPECT_EQ(page().lblLargeSample->text(), QStringLiteral("Font Name"));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.shown()[0].text.contains(QStringLiteral("screen font,\r\nso the")));
}

}  // namespace
}  // namespace glyphora
