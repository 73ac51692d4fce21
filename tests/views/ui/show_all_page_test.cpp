// The Show All Selected page in the main window, at 96 pixels per inch.
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>

#include "catalogue/ui/font_catalogue.h"
#include "controls/paint_box.h"
#include "controls/scroll_box.h"
#include "controls/spin_edit.h"
#include "settings/ui/edit_sample_text_page.h"
#include "support/named_controls.h"
#include "views/ui/main_window_fixture.h"
#include "views/ui/show_all_page.h"

namespace glyphora {
namespace {

using test::control;

// A scroll box 436 pixels high, as the design's box is at its own resolution, so that a page
// is 414 pixels.
constexpr int kBoxHeight = 436;

using test::control;

// Checks the height, scroll range, drawing and page keys of the Show All Selected view against one
// layout rule: 5 pixels on top, then for each font a 14 pixel name line and its sample, then 14
// pixels below. At 12 points a sample takes 21 pixels, so a font takes 35. Painting sets the range
// to the height plus 1, while a change of size sets it at once to 101 % of the height, rounded
// down. Fonts are selected on the Main tab before the page is entered, and checks wait for the
// paint wherever it sets the height.
class ShowAllPageTest : public test::MainWindowTest {
  protected:
    // The page is made before the window shows, its scroll box resized, the page keys' step
    // taken again from the box.
    void beforeShow() override {
        // Asking for the page makes it, so its scroll box exists to be resized. The step has to be
        // taken last, or it would come from the old height.
        ShowAllPage& page = frm->showAllPage();
        box().resize(box().width(), kBoxHeight);
        page.takePageScrollStep();
    }

    // Asks for the page first, so that its controls are there to be found by name.
    QWidget& sheet() {
        frm->showAllPage();
        return *frm->tabShowAll;
    }
    ScrollBox& box() { return *control<ScrollBox>(sheet(), "ScrollBox1"); }
    PaintBox& paintBox() { return *control<PaintBox>(sheet(), "pbxSelected"); }
    SpinEdit& sizeBox() { return *control<SpinEdit>(sheet(), "spnSelected"); }
    QListWidget& list() { return *control<QListWidget>(*frm->tabMain, "lstFonts"); }

    // Selects exactly the named fonts in the font list.
    void select(const QStringList& names) {
        // Every name must be in the list, since the first match is used without a check.
        list().clearSelection();
        for (const QString& name : names) {
            list().findItems(name, Qt::MatchExactly).front()->setSelected(true);
        }
    }

    void enterPage() {
        clickTab(frm->tabShowAll);
        ASSERT_EQ(frm->PageControl1->ActivePage(), frm->tabShowAll);
    }

    // Waits for the view's paint to size the paint box to `height`.
    void expectPaintedHeight(int height) {
        // The paint comes with later events, so the height is polled for up to two seconds.
        EXPECT_TRUE(waitUntil([&] { return paintBox().height() == height; }))
            << "height " << paintBox().height() << ", expected " << height;
    }

    void pressKey(Qt::Key key) {
        // Sends the key where the window would: to the focused control, or to the window itself if
        // none has the focus.
        QWidget* focus = frm->focusWidget() != nullptr ? frm->focusWidget() : frm.get();
        QTest::keyClick(focus, key);
    }

    // In the order in which the picture lists them, so it can be compared with the picture's names
    // directly.
    const QStringList threeFonts{QStringLiteral("DejaVu Sans"), QStringLiteral("FreeMono"),
                                 QStringLiteral("Liberation Serif")};
};

TEST_F(ShowAllPageTest, ThreeFontsAt12PointsNeed124PixelsAndARangeOf125) {
    start();
    // The pixel heights in these tests hold only at this resolution.
    ASSERT_EQ(paintBox().logicalDpiY(), 96);
    select(threeFonts + QStringList{test::kPrinterOnlyFont});
    enterPage();
    // 5 + 3 × 35 + 14 = 124: the printer font takes no room.
    expectPaintedHeight(124);
    EXPECT_EQ(box().VertRange(), 125);
    EXPECT_EQ(sizeBox().Value(), 12);
}

TEST_F(ShowAllPageTest, ThePictureReadsTheSelectionSampleTextHeadingFontAndSampleStyle) {
    start();
    select(threeFonts + QStringList{test::kPrinterOnlyFont});
    frm->editPage();
    control<QLineEdit>(*frm->tabEdit, "txtSample")->setText(QStringLiteral("Unsaved sample"));
    control<QCheckBox>(*frm->tabMain, "chkSampleItalic")->click();
    // Read without entering the page, so the picture must come from the current controls and not
    // from an earlier paint.
    const SelectedFontsPicture picture = frm->showAllPage().currentPicture();
    // The printer font without a screen font is left out, without a gap.
    EXPECT_EQ(picture.names, threeFonts);
    EXPECT_EQ(picture.headingFontName, frm->state().printing.page.HeadingFontName);
    EXPECT_EQ(picture.sampleText, QStringLiteral("Unsaved sample"));
    EXPECT_FALSE(picture.sampleBold);
    EXPECT_TRUE(picture.sampleItalic);
    EXPECT_EQ(picture.ppi, 96);
}

TEST_F(ShowAllPageTest, TheViewFollowsTheSelectionAndARebuiltList) {
    start();
    select(threeFonts);
    enterPage();
    expectPaintedHeight(124);
    clickTab(frm->tabMain);
    select({QStringLiteral("FreeMono")});
    enterPage();
    expectPaintedHeight(5 + 35 + 14);
    EXPECT_EQ(frm->showAllPage().currentPicture().names, QStringList{"FreeMono"});

    // Rebuilt from the printer, the list has its first entry selected; a name added to the
    // screen fonts counts from then on.
    frm->mainPage().rebuildFontList();
    EXPECT_EQ(frm->showAllPage().currentPicture().names, QStringList{"DejaVu Sans"});
    control<QListWidget>(*frm->tabMain, "lstFonts")->selectAll();
    // The three fonts and the symbol font; the printer font is selected too but not counted until
    // its name is added below.
    EXPECT_EQ(frm->showAllPage().currentPicture().names.size(), 4);
    frm->state().catalogue.ScreenFonts.add(test::kPrinterOnlyFont);
    EXPECT_EQ(frm->showAllPage().currentPicture().names.size(), 5);
}

TEST_F(ShowAllPageTest, WithNoDrawableFontTheHeightIs19) {
    start();
    select({test::kPrinterOnlyFont});
    enterPage();
    // Only the margins remain: 5 + 14.
    expectPaintedHeight(19);
    EXPECT_EQ(box().VertRange(), 20);
}

TEST_F(ShowAllPageTest, ChangingTheSizeTo24) {
    start();
    select(threeFonts);
    enterPage();
    expectPaintedHeight(124);
    sizeBox().setValue(24);
    // 5 + 3 × (14 + 42) + 14. There is no wait, as the change itself measures the new height.
    EXPECT_EQ(paintBox().height(), 187);
    // 187 × 101 / 100 is 188 in whole numbers, the same as the 187 + 1 of a paint, so the repaint
    // below leaves it alone.
    EXPECT_EQ(box().VertRange(), 188);
    paintBox().repaint();
    EXPECT_EQ(box().VertRange(), 188);
}

TEST_F(ShowAllPageTest, ASizeOutsideTheRangeIsMeasuredButNotPainted) {
    start();
    select(threeFonts);
    enterPage();
    expectPaintedHeight(124);
    sizeBox().setText(QStringLiteral("70"));
    // 5 + 3 × (14 + 121) + 14; the range is the change's 1 % more.
    EXPECT_EQ(paintBox().height(), 424);
    EXPECT_EQ(box().VertRange(), 428);
    // A paint that took place would bring the range down to 425; it stays at 428 because 70 is out
    // of range.
    paintBox().repaint();
    EXPECT_EQ(paintBox().height(), 424);
    EXPECT_EQ(box().VertRange(), 428);

    sizeBox().setText(QString());
    // An empty box is measured with a 7 pixel sample, the same as size 4.
    EXPECT_EQ(paintBox().height(), 5 + 3 * (14 + 7) + 14);
}

TEST_F(ShowAllPageTest, PaintingDrawsTheNamesWhereTheLayoutPutsThem) {
    start();
    select(threeFonts);
    frm->editPage();
    control<QLineEdit>(*frm->tabEdit, "txtSample")->setText(QStringLiteral("Sample"));
    enterPage();
    expectPaintedHeight(124);
    const QImage picture = paintBox().grab().toImage();
    // Each name line starts at x = 5 and its ink lies between its y and the next line's.
    auto inkRows = [&](int top, int bottom) {
        int rows = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (qGray(picture.pixel(x, y)) < 128) {
                    ++rows;
                    break;
                }
            }
        }
        return rows;
    };
    EXPECT_EQ(inkRows(0, 5), 0);
    // The names start 35 pixels apart. Ink is looked for in the 14 pixels of the name, then in the
    // 21 of the sample.
    for (int nameY : {5, 40, 75}) {
        EXPECT_GT(inkRows(nameY, nameY + 14), 0) << nameY;
        EXPECT_GT(inkRows(nameY + 14, nameY + 35), 0) << nameY;
    }
    // The last font ends at 5 + 3 × 35 = 110, and the bottom margin stays empty.
    EXPECT_EQ(inkRows(110, 124), 0);
}

TEST_F(ShowAllPageTest, EnteringThePageShowsTheTop) {
    start(QStringList{"Face 01", "Face 02", "Face 03", "Face 04", "Face 05", "Face 06"});
    select({"Face 01", "Face 02", "Face 03", "Face 04", "Face 05", "Face 06"});
    sizeBox().setValue(60);
    enterPage();
    // At 60 points each font takes 14 + 104 pixels, 727 in all, which is well over the box's
    // height and leaves room to scroll to 200.
    expectPaintedHeight(5 + 6 * 118 + 14);
    box().setVertPosition(200);
    ASSERT_EQ(box().VertPosition(), 200);
    clickTab(frm->tabMain);
    clickTab(frm->tabShowAll);
    EXPECT_EQ(box().VertPosition(), 0);
}

// Starts each test on a picture much taller than the box: 40 faces at 12 points, 5 + 40 × 35 + 14
// = 1419 pixels. The window is active, so keys arrive, and the view is at the top.
class ShowAllKeysTest : public ShowAllPageTest {
  protected:
    void SetUp() override {
        QStringList faces;
        for (int i = 1; i <= 40; ++i) {
            faces << QStringLiteral("Face %1").arg(i, 2, 10, QLatin1Char('0'));
        }
        start(faces);
        activate();
        select(faces);
        enterPage();
        expectPaintedHeight(5 + 40 * 35 + 14);
        // Read only after the painted height has been seen, because the paint sets the final
        // range.
        range = box().VertRange();
        ASSERT_EQ(range, 1420);
        ASSERT_EQ(frm->showAllPage().pageScrollStep(), 414);
        // The furthest scroll position: 1420 − 436 = 984 when the box shows its full height.
        bottom = range - box().visibleHeight();
    }

    int range = 0;
    int bottom = 0;
};

TEST_F(ShowAllKeysTest, PageKeysScrollByMostOfTheBox) {
    pressKey(Qt::Key_PageDown);
    EXPECT_EQ(box().VertPosition(), 414);
    pressKey(Qt::Key_PageDown);
    EXPECT_EQ(box().VertPosition(), 828);
    // A full step would lead to 1242, so the position stops at the end.
    pressKey(Qt::Key_PageDown);
    EXPECT_EQ(box().VertPosition(), bottom);
    pressKey(Qt::Key_PageUp);
    EXPECT_EQ(box().VertPosition(), bottom - 414);
    pressKey(Qt::Key_Home);
    EXPECT_EQ(box().VertPosition(), 0);
    box().setVertPosition(100);
    pressKey(Qt::Key_PageUp);
    EXPECT_EQ(box().VertPosition(), 0);
    pressKey(Qt::Key_End);
    EXPECT_EQ(box().VertPosition(), bottom);
    // The scrolled view shows the rows that came into sight.
    EXPECT_EQ(paintBox().y(), -bottom);
}

TEST_F(ShowAllKeysTest, TheRowsAPageKeyShowsNextHaveTheirFontsBeforeThePaint) {
    // Tells whether the font of a numbered face is already held for a 12 point row.
    const auto held = [&](int face) {
        return frm->showAllPage().rowFonts().holds(
            QStringLiteral("Face %1").arg(face, 2, 10, QLatin1Char('0')), 12, false, false,
            &paintBox());
    };
    // The top shows faces 1 to 13; Page Down would show rows from 414 to 850, faces 12 to 25.
    EXPECT_TRUE(waitUntil([&] { return held(25); }));
    EXPECT_FALSE(held(30));
    pressKey(Qt::Key_PageDown);
    ASSERT_EQ(box().VertPosition(), 414);
    EXPECT_TRUE(waitUntil([&] { return held(30) && held(37); }));
    // Face 40 starts at 1370, beyond the page that would follow, which ends at 1264.
    EXPECT_FALSE(held(40));
}

TEST_F(ShowAllKeysTest, AShorterPictureBringsTheScrolledViewBack) {
    pressKey(Qt::Key_End);
    ASSERT_EQ(box().VertPosition(), bottom);
    sizeBox().setValue(4);
    // At size 4 a font takes 14 + 7 pixels, so the picture shrinks from 1419 to 859 and the old
    // position of 984 no longer exists.
    const int height = 5 + 40 * 21 + 14;
    EXPECT_EQ(paintBox().height(), height);
    // The change's own paint held the position within its range first; the change's wider
    // range leaves it there.
    EXPECT_EQ(box().VertRange(), height * 101 / 100);
    // 860 − 436 = 424; the range of 867 just set would allow 431.
    EXPECT_EQ(box().VertPosition(), height + 1 - kBoxHeight);
    EXPECT_TRUE(waitUntil([&] { return box().VertRange() == height + 1; }));
    EXPECT_EQ(box().VertPosition(), height + 1 - kBoxHeight);
    EXPECT_EQ(paintBox().y(), -box().VertPosition());
}

TEST_F(ShowAllKeysTest, TheWindowSeesThePageKeysBeforeTheSizeBox) {
    sizeBox().setFocus();
    ASSERT_TRUE(sizeBox().hasFocus());
    // Sent straight to the size box, which would otherwise step its own value on this key.
    QTest::keyClick(&sizeBox(), Qt::Key_PageDown);
    EXPECT_EQ(box().VertPosition(), 414);
    EXPECT_EQ(sizeBox().Value(), 12);
    // Other keys reach the box as usual.
    QTest::keyClick(&sizeBox(), Qt::Key_Up);
    EXPECT_EQ(sizeBox().Value(), 13);
    EXPECT_EQ(box().VertPosition(), 414);
}

TEST_F(ShowAllKeysTest, PageKeysDoNothingOnOtherPages) {
    // Away from both ends, so that any of the four keys would show if it moved the view.
    box().setVertPosition(200);
    for (QWidget* other :
         {static_cast<QWidget*>(frm->tabMain), static_cast<QWidget*>(frm->tabLargeSample),
          static_cast<QWidget*>(frm->tabEdit)}) {
        frm->PageControl1->setActivePage(other);
        for (Qt::Key key : {Qt::Key_PageDown, Qt::Key_End, Qt::Key_Home, Qt::Key_PageUp}) {
            pressKey(key);
        }
        EXPECT_EQ(box().VertPosition(), 200);
    }
}

}  // namespace
}  // namespace glyphora
