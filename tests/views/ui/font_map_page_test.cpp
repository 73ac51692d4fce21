// The Font Map page in the main window.
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QTableWidget>

#include "support/named_controls.h"
#include "views/ui/font_map_cells.h"
#include "views/ui/font_map_page.h"
#include "views/ui/main_window_fixture.h"

namespace glyphora {
namespace {

using test::control;

// Drives the Font Map page in a real main window and checks the grid, the caption label and the
// character panel against the code of the current cell. That code is 32 + 32 * row + column, so 7
// rows of 32 columns cover 32 to 255. A test calls start() first; clicking the page's tab then
// enters the page, which sets the fonts, clears the style boxes and moves to cell (1, 1). The
// helpers find the controls by name on each call, and sheet() makes the page without entering it,
// so the state before the first entry can be checked too.
class FontMapPageTest : public test::MainWindowTest {
  protected:
    // The page's sheet, the page made first if it has not been entered.
    QWidget& sheet() {
        frm->fontMapPage();
        return *frm->tabFontMap;
    }
    QTableWidget& grid() { return *control<QTableWidget>(sheet(), "grdFontMap"); }
    QString label() { return control<QLabel>(sheet(), "lblCurrChar")->text(); }
    QString panel() { return control<QLabel>(sheet(), "pnlCurrChar")->text(); }
    QFont panelFont() { return control<QLabel>(sheet(), "pnlCurrChar")->font(); }
    const FontMapCells& cells() {
        return *qobject_cast<const FontMapCells*>(grid().itemDelegate());
    }

    // Records the label each time the grid's click handler has run.
    void recordLabels() {
        // Qt runs slots in the order they were connected. grid() makes the page before this
        // connection is added, so the page's own handler has already written the new label when
        // the lambda reads it. A second call in one test would record each change twice.
        QObject::connect(&grid(), &QTableWidget::currentCellChanged, &grid(),
                         [this] { labels << label(); });
    }

    // Clicks cell (column, row) with the mouse.
    void clickCell(int column, int row) {
        // The helper takes the column first, as the labels' cell notation does, while the model
        // wants the row first. visualRect() answers in viewport coordinates, so the click goes to
        // the viewport and not to the grid.
        const QRect cell = grid().visualRect(grid().model()->index(row, column));
        QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, cell.center());
    }

    QStringList labels;
};

TEST_F(FontMapPageTest, TheGridHoldsCodes32To255RowByRow) {
    start();
    ASSERT_EQ(grid().columnCount(), 32);
    ASSERT_EQ(grid().rowCount(), 7);
    EXPECT_EQ(grid().item(0, 0)->text(), QStringLiteral(" "));
    EXPECT_EQ(grid().item(1, 1)->text(), QStringLiteral("A"));
    // 32 + 32 * 3 + 0 = 128. The cell shows the Windows-1252 character of that code, the euro
    // sign, and not U+0080.
    EXPECT_EQ(grid().item(3, 0)->text(), QString(QChar(0x20AC)));  // code 128
    EXPECT_EQ(grid().item(6, 31)->text(), QString(QChar(0xFF)));
    EXPECT_EQ(grid().font().pointSize(), 12);
    // Before the first entry: the design captions and the current cell at (0, 0).
    EXPECT_EQ(label(), QStringLiteral("Current Character"));
    EXPECT_EQ(panel(), QStringLiteral("A"));
    EXPECT_EQ(grid().currentRow(), 0);
    EXPECT_EQ(grid().currentColumn(), 0);
    // Both the first and the last row are checked, so neither may take the pixels left over by the
    // integer division.
    EXPECT_EQ(grid().rowHeight(0), (grid().height() - 6) / 7);
    EXPECT_EQ(grid().rowHeight(6), (grid().height() - 6) / 7);
}

TEST_F(FontMapPageTest, FirstEntryPassesThroughCode33AndEndsAtA) {
    start();
    recordLabels();
    clickTab(frm->tabFontMap);
    // The current cell goes from (0, 0) to (1, 1) in two moves, the column first: (1, 0) is 32 + 1
    // = 33, then (1, 1) is 32 + 32 + 1 = 65. Each move raises the signal once, hence two labels.
    EXPECT_EQ(labels, (QStringList{"Current Character:  33  !", "Current Character:  65  A"}));
    EXPECT_EQ(panel(), QStringLiteral("A"));
    EXPECT_EQ(control<QLabel>(sheet(), "lblGridHeading")->text(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(grid().font().family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(panelFont().family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(panelFont().pointSize(), 30);
}

// The grid signals only a change of the current cell. It already stands at (1, 1) from the first
// entry, so the second entry raises no signal and the label has to be still right from before.
TEST_F(FontMapPageTest, ReentryAtTheSameCellRaisesNothing) {
    start();
    clickTab(frm->tabFontMap);
    clickTab(frm->tabMain);
    recordLabels();
    clickTab(frm->tabFontMap);
    EXPECT_TRUE(labels.isEmpty());
    EXPECT_EQ(label(), QStringLiteral("Current Character:  65  A"));
}

// The cell to click and the texts expected for it. The texts are what text() returns, not what is
// painted, so an ampersand stands doubled in them.
struct CellCase {
    int column;
    int row;
    QString label;
    QString panel;
};

class FontMapCellTest : public FontMapPageTest, public ::testing::WithParamInterface<CellCase> {};

TEST_P(FontMapCellTest, ClickingACellShowsItsCodeAndCharacter) {
    start();
    clickTab(frm->tabFontMap);
    clickCell(GetParam().column, GetParam().row);
    EXPECT_EQ(grid().currentColumn(), GetParam().column);
    EXPECT_EQ(grid().currentRow(), GetParam().row);
    EXPECT_EQ(label(), GetParam().label);
    EXPECT_EQ(panel(), GetParam().panel);
}

// An ordinary code whose character needs doubling (32 + 6 = 38), both ends of the range, and the
// first code where Windows-1252 and Unicode differ. None of them is (1, 1), where entry leaves the
// grid, so each click really changes the cell.
INSTANTIATE_TEST_SUITE_P(
    Cells, FontMapCellTest,
    ::testing::Values(CellCase{6, 0, "Current Character:  38  &&", "&&"},
                      CellCase{0, 0, "Current Character:  32   ", " "},
                      CellCase{31, 6, QStringLiteral("Current Character:  255  ") + QChar(0xFF),
                               QString(QChar(0xFF))},
                      CellCase{0, 3, QStringLiteral("Current Character:  128  ") + QChar(0x20AC),
                               QString(QChar(0x20AC))}));

QImage rendered(QWidget& widget) {
    return widget.grab().toImage();
}

// text() alone can't tell how many ampersands reach the screen, so the panel is compared by its
// pixels with a label that copies its font, frame, colours and size. Anything left uncopied would
// make the pictures differ for a reason other than the text.
TEST_F(FontMapPageTest, TheDoubledAmpersandShowsAsOne) {
    start();
    clickTab(frm->tabFontMap);
    clickCell(6, 0);
    QLabel& shown = *control<QLabel>(sheet(), "pnlCurrChar");
    QLabel reference;
    reference.setFont(shown.font());
    reference.setAlignment(shown.alignment());
    reference.setFrameStyle(shown.frameStyle());
    reference.setPalette(shown.palette());
    reference.setAutoFillBackground(true);
    reference.resize(shown.size());
    reference.setText(QStringLiteral("&"));
    EXPECT_EQ(rendered(shown), rendered(reference));
    // The same label with two characters has to look different, which proves that the comparison
    // above would notice a second ampersand.
    reference.setText(QStringLiteral("&&"));
    EXPECT_NE(rendered(shown), rendered(reference));
}

TEST_F(FontMapPageTest, EnteredFromAnotherPagesControlTheBoldBoxTakesTheFocus) {
    start();
    // QApplication::focusWidget() reports a widget only while its window is active, so the window
    // is activated before any focus is set or read.
    activate();
    control<QListWidget>(*frm->tabMain, "lstFonts")->setFocus();
    clickTab(frm->tabFontMap);
    EXPECT_EQ(QApplication::focusWidget(), control<QCheckBox>(sheet(), "chkGridBold"));
    // Entered again, the page's control that had the focus last takes it.
    grid().setFocus();
    clickTab(frm->tabMain);
    control<QListWidget>(*frm->tabMain, "lstFonts")->setFocus();
    clickTab(frm->tabFontMap);
    EXPECT_EQ(QApplication::focusWidget(), &grid());
}

// From 65 the right key adds 1 and gives 66; the up key then takes off a row of 32 and gives 34,
// the quotation mark.
TEST_F(FontMapPageTest, TheKeyboardMovesTheCurrentCell) {
    start();
    activate();
    clickTab(frm->tabFontMap);
    grid().setFocus();
    QTest::keyClick(&grid(), Qt::Key_Right);
    EXPECT_EQ(label(), QStringLiteral("Current Character:  66  B"));
    QTest::keyClick(&grid(), Qt::Key_Up);
    EXPECT_EQ(label(), QStringLiteral("Current Character:  34  \""));
}

TEST_F(FontMapPageTest, EntryClearsTheStyleBoxesAndTheirStyle) {
    start();
    clickTab(frm->tabFontMap);
    control<QCheckBox>(sheet(), "chkGridBold")->click();
    control<QCheckBox>(sheet(), "chkGridItalic")->click();
    EXPECT_TRUE(grid().font().bold());
    EXPECT_TRUE(panelFont().bold());
    EXPECT_TRUE(grid().font().italic());
    EXPECT_TRUE(panelFont().italic());

    // Leaving for another page and coming back is what clears the boxes. The fonts are checked
    // along with them, because a cleared box over a font that is still bold would mislead the
    // user.
    clickTab(frm->tabShowAll);
    clickTab(frm->tabFontMap);
    EXPECT_FALSE(control<QCheckBox>(sheet(), "chkGridBold")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(sheet(), "chkGridItalic")->isChecked());
    EXPECT_FALSE(grid().font().bold());
    EXPECT_FALSE(panelFont().bold());
    EXPECT_FALSE(grid().font().italic());
    EXPECT_FALSE(panelFont().italic());
    EXPECT_EQ(grid().font().pointSize(), 12);
}

TEST_F(FontMapPageTest, EntryReturnsToCellA) {
    start();
    clickTab(frm->tabFontMap);
    clickCell(20, 5);
    clickTab(frm->tabMain);
    recordLabels();
    clickTab(frm->tabFontMap);
    EXPECT_EQ(grid().currentColumn(), 1);
    EXPECT_EQ(grid().currentRow(), 1);
    // From (20, 5) the column moves first, to (1, 5), then the row.
    EXPECT_EQ(labels, (QStringList{QStringLiteral("Current Character:  193  ") + QChar(0xC1),
                                   "Current Character:  65  A"}));
}

// Without font merging a missing character is not borrowed from another font, so the map shows
// what the chosen font really has.
TEST_F(FontMapPageTest, GridAndPanelDrawOnlyTheFontsOwnCharacters) {
    start();
    clickTab(frm->tabFontMap);
    EXPECT_TRUE(grid().font().styleStrategy() & QFont::NoFontMerging);
    EXPECT_TRUE(panelFont().styleStrategy() & QFont::NoFontMerging);
    EXPECT_FALSE(cells().symbolFont());
    EXPECT_EQ(cells().drawnText(128), QString(QChar(0x20AC)));
    EXPECT_EQ(cells().drawnText(65), QStringLiteral("A"));
}

TEST_F(FontMapPageTest, ASymbolFontShowsItsOwnGlyphsAt20Points) {
    start();
    chooseFont(test::kSymbolFont);
    clickTab(frm->tabFontMap);
    EXPECT_EQ(panelFont().pointSize(), 20);
    EXPECT_EQ(panelFont().family(), test::kSymbolFont);
    EXPECT_TRUE(cells().symbolFont());
    // A symbol font is drawn by the bare code, U+0080 for 128, where a text font gets the euro
    // sign. The label below still names the Windows-1252 character, so label and panel differ on
    // purpose.
    EXPECT_EQ(cells().drawnText(128), QString(QChar(0x80)));
    clickCell(0, 3);
    EXPECT_EQ(label(), QStringLiteral("Current Character:  128  ") + QChar(0x20AC));
    EXPECT_EQ(panel(), QString(QChar(0x80)));

    // Going back to a text font has to undo both the smaller panel size and the symbol drawing, so
    // neither may linger from the font before.
    clickTab(frm->tabMain);
    chooseFont(QStringLiteral("FreeMono"));
    clickTab(frm->tabFontMap);
    EXPECT_EQ(panelFont().pointSize(), 30);
    EXPECT_FALSE(cells().symbolFont());
}

}  // namespace
}  // namespace glyphora
