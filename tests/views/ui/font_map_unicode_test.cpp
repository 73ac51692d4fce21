// The Font Map's Unicode pages, the find field and the fonts with a character, on faces whose
// coverage the test scripts.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

#include "platform/fontconfig_font_services.h"
#include "support/cmap_codes.h"
#include "support/named_controls.h"
#include "support/null_message_boxes.h"
#include "support/unicode_files.h"
#include "views/fonts_with_character.h"
#include "views/ui/font_map_cells.h"
#include "views/ui/font_map_page.h"
#include "views/ui/fonts_with_character_dialog.h"
#include "views/ui/main_window_fixture.h"

namespace glyphora {
namespace {

using test::control;

// Checks the Unicode side of the Font Map: the page box of blocks, the find field, copying, and
// the dialog of fonts that have a character. Most tests run in the main window on three invented
// faces whose coverage is set code by code, so each count and each missing cell can be worked out
// by hand. A test picks a font on the Main page, enters the Font Map, chooses or finds a
// character, then reads the cells, label and panel. The last test instead sets the page up alone
// on Fontconfig and counts a real font's character map independently.
const QString kCyrillicFont = QStringLiteral("Glyt Cyrillic");
const QString kCyrillicTwo = QStringLiteral("Glyt Cyrillic Two");
const QString kLatinFont = QStringLiteral("Glyt Latin");
const QString kFirstPage = QString::fromUtf8("Codes 32\u2013255");

// Lays 32 codes to a row from the start of the block, so a cell's code is the block's first code +
// 32 * row + column.
class FontMapUnicodeTest : public test::MainWindowTest {
  protected:
    // The faces are added before start(), so the window comes up with them already there. The
    // ranges are chosen to give 95 Basic Latin codes, 17 + 7 = 24 Greek ones with a gap at U+03A2,
    // all 256 of Cyrillic and 129 CJK ones. The second face has only 64 Cyrillic letters, and the
    // third has no Cyrillic at all.
    void SetUp() override {
        addFamily(kCyrillicFont, "/fonts/cyrillic.ttf",
                  {{0x0020, 0x007E}, {0x0391, 0x03A1}, {0x03A3, 0x03A9}, {0x0400, 0x04FF},
                   {0x4E00, 0x4E80}});
        addFamily(kCyrillicTwo, "/fonts/cyrillic2.ttf", {{0x0410, 0x044F}});
        addFamily(kLatinFont, "/fonts/latin.ttf", {{0x0020, 0x007E}, {0x00A0, 0x00FF}});
        start();
    }

    void addFamily(const QString& family, const QString& file, std::vector<CodeRange> ranges) {
        FaceInfo face;
        face.family = family;
        face.fullName = family;
        face.styleName = QStringLiteral("Regular");
        face.pitchAndFamily = TMPF_TRUETYPE | TMPF_VECTOR;
        // The file name is the key that ties the face to its coverage, with face index 0, so two
        // families must not share one.
        face.file = file;
        fonts.addFace(face);
        fonts.setCoverage(file, 0, std::move(ranges));
    }

    // Makes the font current and enters the Font Map.
    void showFont(const QString& font) {
        // The font list is on the Main page. Going there first also makes the last click a real
        // change of page and so an entry, even when the Font Map was showing already.
        clickTab(frm->tabMain);
        chooseFont(font);
        clickTab(frm->tabFontMap);
    }

    QWidget& sheet() {
        frm->fontMapPage();
        return *frm->tabFontMap;
    }
    QTableWidget& grid() { return *control<QTableWidget>(sheet(), "grdFontMap"); }
    QComboBox& pageBox() { return *control<QComboBox>(sheet(), "cboCharPage"); }
    QLineEdit& findField() { return *control<QLineEdit>(sheet(), "txtFindChar"); }
    QPushButton& fontsButton() { return *control<QPushButton>(sheet(), "cmdFontsWithChar"); }
    QString label() { return control<QLabel>(sheet(), "lblCurrChar")->text(); }
    QString panel() { return control<QLabel>(sheet(), "pnlCurrChar")->text(); }
    const FontMapCells& cells() {
        return *qobject_cast<const FontMapCells*>(grid().itemDelegate());
    }
    QStringList entries() {
        QStringList texts;
        for (int i = 0; i < pageBox().count(); ++i) {
            texts << pageBox().itemText(i);
        }
        return texts;
    }
    // The entry must match in full, counts included. A fatal check returns from this helper only,
    // so after a missing entry the calling test runs on with the page unchanged.
    void choosePage(const QString& entry) {
        const int index = pageBox().findText(entry);
        ASSERT_GE(index, 0) << entry.toStdString();
        pageBox().setCurrentIndex(index);
    }
    // Replaces the text and searches by the Return key. The key goes straight to the field, so the
    // field needs no focus; pressing Return again without new text goes on to the next match.
    void find(const QString& text) {
        findField().setText(text);
        QTest::keyClick(&findField(), Qt::Key_Return);
    }
    std::optional<CodePoint> currentCode() {
        return cells().codeAt(grid().currentColumn(), grid().currentRow());
    }
    // Reads the middle of the cell from a picture of the viewport, the widget whose coordinates
    // visualRect() uses. The picture is in device pixels, hence the scaling on a high-density
    // screen.
    QColor pixelAtCell(int column, int row) {
        const QImage image = grid().viewport()->grab().toImage();
        const QRect cell = grid().visualRect(grid().model()->index(row, column));
        return image.pixelColor(cell.center() * image.devicePixelRatio());
    }
};

TEST_F(FontMapUnicodeTest, ThePageBoxListsTheFacesBlocksWithTheirCounts) {
    showFont(kCyrillicFont);
    // Each count is codes in the face over codes assigned in the block: 0x20 to 0x7E is 95 of 128,
    // and Greek has 17 + 7 = 24 of 135. Blocks of which the face has nothing are left out; the
    // Latin-1 letters, for one, get no entry here.
    EXPECT_EQ(entries(), (QStringList{kFirstPage, "Basic Latin (95/128)",
                                      "Greek and Coptic (24/135)", "Cyrillic (256/256)",
                                      "CJK Unified Ideographs (129/20992)"}));
    EXPECT_EQ(pageBox().currentIndex(), 0);
    EXPECT_EQ(control<QLabel>(sheet(), "lblCharPage")->buddy(), &pageBox());
    EXPECT_EQ(control<QLabel>(sheet(), "lblFindChar")->buddy(), &findField());
    EXPECT_EQ(grid().rowCount(), 7);
    EXPECT_EQ(label(), QStringLiteral("Current Character:  65  A"));
}

TEST_F(FontMapUnicodeTest, ChoosingCyrillicShowsItsFirstCodePointInCell00) {
    showFont(kCyrillicFont);
    choosePage("Cyrillic (256/256)");
    // 256 codes at 32 to a row make 8 rows, one more than the first page. Column 22 of row 0 is
    // 0x0400 + 0x16 = 0x0416, and the last cell is 0x0400 + 7 * 32 + 31 = 0x04FF.
    EXPECT_EQ(grid().rowCount(), 8);
    EXPECT_EQ(cells().codeAt(0, 0), 0x0400u);
    EXPECT_EQ(cells().codeAt(22, 0), 0x0416u);
    EXPECT_EQ(cells().codeAt(31, 7), 0x04FFu);
    EXPECT_EQ(currentCode(), 0x0400u);
    EXPECT_EQ(label(), QString::fromUtf8(
                           "Current Character:  U+0400  \u0400  CYRILLIC CAPITAL LETTER IE WITH GRAVE"));
    EXPECT_EQ(panel(), QString::fromUtf8("\u0400"));
    EXPECT_EQ(grid().rowHeight(7), grid().rowHeight(0));
    EXPECT_EQ(grid().verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);

    // Going back has to restore all that the Unicode page changed: row count, row heights, cell
    // items, scroll bar policy and the current cell at A.
    choosePage(kFirstPage);
    EXPECT_EQ(grid().rowCount(), 7);
    EXPECT_EQ(grid().rowHeight(0), (grid().height() - 6) / 7);
    EXPECT_EQ(grid().rowHeight(6), (grid().height() - 6) / 7);
    EXPECT_EQ(grid().item(1, 1)->text(), QStringLiteral("A"));
    EXPECT_EQ(grid().verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(label(), QStringLiteral("Current Character:  65  A"));
}

TEST_F(FontMapUnicodeTest, AUnicodePageShowsSevenWholeRowsAndTheFirstPageKeepsItsPlace) {
    showFont(kCyrillicFont);
    const QRect firstPage = grid().geometry();
    choosePage("CJK Unified Ideographs (129/20992)");
    const int rowHeight = grid().rowHeight(0);
    EXPECT_EQ(rowHeight, (firstPage.height() - 6) / 7);
    // The height has to be an exact multiple of the row height, or a strip of an eighth row would
    // show at the bottom. The row height itself is that of the first page, so the grid may only
    // lose the few spare pixels.
    EXPECT_EQ(grid().viewport()->height(), 7 * rowHeight);
    EXPECT_EQ(grid().rowAt(grid().viewport()->height() - 1), 6);
    EXPECT_EQ(grid().geometry().topLeft(), firstPage.topLeft());
    EXPECT_EQ(grid().width(), firstPage.width());
    // Each scroll step ends on a row edge, the last one too.
    for (const int step : {1, 100, grid().verticalScrollBar()->maximum()}) {
        grid().verticalScrollBar()->setValue(step);
        const int top = grid().rowAt(0);
        // The top row starts at 0 and the sixth row after it ends at the bottom edge, so no row is
        // cut at either end. With 656 rows the last step shows rows 649 to 655.
        EXPECT_EQ(grid().rowViewportPosition(top), 0) << step;
        EXPECT_EQ(grid().rowViewportPosition(top + 6) + rowHeight, grid().viewport()->height())
            << step;
    }
    EXPECT_EQ(grid().rowAt(grid().viewport()->height() - 1), 655);

    choosePage(kFirstPage);
    EXPECT_EQ(grid().geometry(), firstPage);
}

TEST_F(FontMapUnicodeTest, AScreenReaderReadsTheCurrentCellOfAUnicodePageAsItsLabel) {
    // The name of the cell as the grid's accessible interface gives it. Without a screen
    // reader Qt does not tell the interface of the model's changes, so each look is made
    // through a fresh one.
    const auto cellName = [this](int row, int column) {
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&grid());
        QAccessibleTableInterface* table = view != nullptr ? view->tableInterface() : nullptr;
        QAccessibleInterface* cell = table != nullptr ? table->cellAt(row, column) : nullptr;
        const QString name =
            cell != nullptr ? cell->text(QAccessible::Name) : QStringLiteral("<no cell>");
        // The name is copied out before the interface is deleted, because the cell's interface
        // comes from the table's and must not be used after it. The next call then builds a new
        // one that sees the grid as it is now.
        if (view != nullptr) {
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(view));
        }
        return name;
    };
    showFont(kCyrillicFont);
    EXPECT_EQ(cellName(1, 1), QStringLiteral("A"));  // the first page as before
    struct Case {
        QString font;
        const char* find;
        int row;
        int column;
        const char* name;
    };
    // One cell the face has, one that is assigned but lies before the face's first code U+0410,
    // and one that Unicode leaves unassigned. The last has no character to show, so the two
    // separators meet as four spaces. U+0378 is column 8 of row 0, as its block starts at U+0370.
    const Case cases[] = {
        {kCyrillicFont, "U+0416", 0, 22, "U+0416  \u0416  CYRILLIC CAPITAL LETTER ZHE"},
        {kCyrillicTwo, "U+0400", 0, 0,
         "U+0400  \u0400  CYRILLIC CAPITAL LETTER IE WITH GRAVE  <not in this font>"},
        {kCyrillicFont, "U+0378", 0, 8, "U+0378    <unassigned-0378>  <not in this font>"},
    };
    for (const Case& c : cases) {
        showFont(c.font);
        find(QString::fromLatin1(c.find));
        ASSERT_EQ(grid().currentRow(), c.row) << c.find;
        ASSERT_EQ(grid().currentColumn(), c.column) << c.find;
        EXPECT_EQ(cellName(c.row, c.column), QString::fromUtf8(c.name)) << c.find;
        EXPECT_EQ(label(), QStringLiteral("Current Character:  ") + QString::fromUtf8(c.name));
    }

    // The name goes with the current cell as the keys move it.
    showFont(kCyrillicFont);
    choosePage("Cyrillic (256/256)");
    grid().setFocus();
    QTest::keyClick(&grid(), Qt::Key_Right);
    EXPECT_EQ(cellName(0, 1), QString::fromUtf8("U+0401  \u0401  CYRILLIC CAPITAL LETTER IO"));
    // On a Unicode page the name belongs to the current cell alone. The cell just left gives an
    // empty name and holds no item, unlike the first page, where each cell has its own text.
    EXPECT_EQ(cellName(0, 0), QString());
    EXPECT_EQ(grid().item(0, 0), nullptr);

    choosePage(kFirstPage);
    EXPECT_EQ(cellName(1, 1), QStringLiteral("A"));
    EXPECT_EQ(cellName(0, 1), QStringLiteral("!"));
}

TEST_F(FontMapUnicodeTest, EntryKeepsTheChosenBlockWhereTheFaceHasIt) {
    showFont(kCyrillicFont);
    choosePage("Cyrillic (256/256)");
    // The two faces' entries read 256/256 and 64/256, so the block has to be remembered by
    // something other than its entry's text. Entry still goes to cell (1, 1), here 0x0400 + 32 + 1
    // = 0x0421.
    showFont(kCyrillicTwo);
    EXPECT_EQ(pageBox().currentText(), QStringLiteral("Cyrillic (64/256)"));
    EXPECT_EQ(grid().currentColumn(), 1);
    EXPECT_EQ(grid().currentRow(), 1);
    EXPECT_EQ(label(), QString::fromUtf8(
                           "Current Character:  U+0421  \u0421  CYRILLIC CAPITAL LETTER ES"));
    // A face without the block: the first page again, as on the first entry.
    showFont(kLatinFont);
    EXPECT_EQ(pageBox().currentIndex(), 0);
    EXPECT_EQ(grid().rowCount(), 7);
    EXPECT_EQ(grid().item(6, 31)->text(), QString(QChar(0xFF)));
    EXPECT_EQ(label(), QStringLiteral("Current Character:  65  A"));
}

TEST_F(FontMapUnicodeTest, CellsShowGlyphsMissingAndUnassignedCodePoints) {
    showFont(kCyrillicFont);
    choosePage("Greek and Coptic (24/135)");
    using Cell = FontMapCells::UnicodeCell;
    // Missing means assigned in Unicode but not in this face; Unassigned means Unicode has no
    // character there. The block has 144 codes, four and a half rows, so its last cell is (15, 4)
    // and the next one, which would be U+0400, is past the end.
    EXPECT_EQ(cells().unicodeCellAt(0x11, 1), Cell::Glyph);       // U+0391
    EXPECT_EQ(cells().unicodeCellAt(0x12, 1), Cell::Unassigned);  // U+03A2
    EXPECT_EQ(cells().unicodeCellAt(0x00, 0), Cell::Missing);     // U+0370
    EXPECT_EQ(cells().unicodeCellAt(0x08, 0), Cell::Unassigned);  // U+0378
    EXPECT_EQ(cells().unicodeCellAt(16, 4), Cell::PastTheEnd);    // U+0400
    // A missing cell is plain grey at its middle, and an unassigned one must look different, so
    // that the user can tell a gap in the font from a gap in Unicode.
    EXPECT_EQ(pixelAtCell(0, 0), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_NE(pixelAtCell(8, 0), QColor(0xC0, 0xC0, 0xC0));
}

TEST_F(FontMapUnicodeTest, FindingZheMakesItsCellCurrentAndEnterGoesOn) {
    showFont(kCyrillicFont);
    find("zhe");
    EXPECT_EQ(pageBox().currentText(), QStringLiteral("Cyrillic (256/256)"));
    EXPECT_EQ(grid().currentColumn(), 22);
    EXPECT_EQ(grid().currentRow(), 0);
    EXPECT_EQ(label(),
              QString::fromUtf8("Current Character:  U+0416  \u0416  CYRILLIC CAPITAL LETTER ZHE"));
    // The button lists other fonts for a character the current one lacks, so it stays off while
    // the face has the character.
    EXPECT_FALSE(fontsButton().isEnabled());
    QTest::keyClick(&findField(), Qt::Key_Return);
    // The search goes on from the current cell: the capital at U+0416 comes first, then the small
    // letter 0x20 further on, at U+0436.
    EXPECT_EQ(currentCode(), 0x0436u);
    find("U+4E01");
    EXPECT_EQ(pageBox().currentText(), QStringLiteral("CJK Unified Ideographs (129/20992)"));
    EXPECT_EQ(currentCode(), 0x4E01u);
    find("no such character");
    EXPECT_EQ(control<QLabel>(sheet(), "lblFindResult")->text(),
              QString::fromUtf8("No character is named with every word of \u201cno such character\u201d."));
    // A search without a match only reports its result; the page and the current cell stay where
    // the last match put them.
    EXPECT_EQ(currentCode(), 0x4E01u);
}

TEST_F(FontMapUnicodeTest, AFaceWithoutCyrillicShowsGreyCellsAndTheFontsThatHaveIt) {
    showFont(kCyrillicTwo);
    clickTab(frm->tabMain);
    chooseFont(kLatinFont);  // marks it selected on the Main page
    QListWidget& list = *control<QListWidget>(*frm->tabMain, "lstFonts");
    // Kept for comparison with the state after the dialog, which is to change the list's current
    // item but not its selection.
    const QList<QListWidgetItem*> selectedBefore = list.selectedItems();
    clickTab(frm->tabFontMap);
    find(QString::fromUtf8("\u0416"));
    // This face has nothing in the block, so the box would not list it. Finding a character there
    // still brings the block up, with a count of 0.
    EXPECT_EQ(pageBox().currentText(), QStringLiteral("Cyrillic (0/256)"));
    EXPECT_EQ(cells().unicodeCellAt(22, 0), FontMapCells::UnicodeCell::Missing);
    EXPECT_EQ(label(), QString::fromUtf8("Current Character:  U+0416  \u0416  CYRILLIC CAPITAL "
                                         "LETTER ZHE  <not in this font>"));
    // The panel stays empty, so no other font's glyph passes for one of this face.
    EXPECT_EQ(panel(), QString());
    ASSERT_TRUE(fontsButton().isEnabled());
    fontsButton().click();
    FontsWithCharacterDialog* dialog = frm->fontMapPage().fontsWithCharacterDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    QStringList listed;
    for (int i = 0; i < dialog->lstFontsWithChar->count(); ++i) {
        listed << dialog->lstFontsWithChar->item(i)->text();
    }
    // The Latin face does not cover U+0416 and so is absent; the other two come in name order.
    EXPECT_EQ(listed, (QStringList{kCyrillicFont, kCyrillicTwo}));

    QListWidgetItem* two = dialog->lstFontsWithChar->item(1);
    const QRect place = dialog->lstFontsWithChar->visualItemRect(two);
    // The dialog has to be on screen before the mouse events are sent to it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    QTest::mouseClick(dialog->lstFontsWithChar->viewport(), Qt::LeftButton, {}, place.center());
    QTest::mouseDClick(dialog->lstFontsWithChar->viewport(), Qt::LeftButton, {}, place.center());
    // The double click closes the dialog and makes the font current without leaving the Font Map.
    // The grid stays on U+0416, the character looked for, where an ordinary entry would have gone
    // to cell (1, 1), U+0421.
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(list.currentItem()->text(), kCyrillicTwo);
    EXPECT_EQ(list.selectedItems(), selectedBefore);  // the selection is kept
    EXPECT_EQ(frm->PageControl1->currentWidget(), frm->tabFontMap);
    EXPECT_EQ(control<QLabel>(sheet(), "lblGridHeading")->text(), kCyrillicTwo);
    EXPECT_EQ(pageBox().currentText(), QStringLiteral("Cyrillic (64/256)"));
    EXPECT_EQ(label(),
              QString::fromUtf8("Current Character:  U+0416  \u0416  CYRILLIC CAPITAL LETTER ZHE"));
    EXPECT_FALSE(fontsButton().isEnabled());
}

TEST_F(FontMapUnicodeTest, CtrlCAndARightClickCopyTheCurrentCharacter) {
    showFont(kCyrillicFont);
    activate();
    // A known text is put on the clipboard first, so that a key press which copies nothing can be
    // told from one that copies.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    grid().setFocus();
    QTest::keyClick(&grid(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("before"));  // the first page
    choosePage("Cyrillic (256/256)");
    QTest::keyClick(&grid(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8("\u0400"));
    const QRect cell = grid().visualRect(grid().model()->index(0, 22));
    QTest::mouseClick(grid().viewport(), Qt::RightButton, {}, cell.center());
    // QTest sends only the press and release. The context menu event, which the platform adds for
    // a real right click, is sent by hand at the same place. The current cell was (0, 0), so
    // U+0416 on the clipboard shows that the clicked cell became current before the copy.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, cell.center(),
                           grid().viewport()->mapToGlobal(cell.center()));
    QApplication::sendEvent(grid().viewport(), &menu);
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8("\u0416"));
}

TEST_F(FontMapUnicodeTest, PagingKeysScrollTheCurrentCellIntoView) {
    showFont(kCyrillicFont);
    activate();
    choosePage("CJK Unified Ideographs (129/20992)");
    // 20992 codes at 32 to a row are 656 rows, numbered 0 to 655, of which seven show at a time.
    ASSERT_EQ(grid().rowCount(), 656);
    grid().setFocus();
    const auto visible = [this] {
        const QRect cell = grid().visualRect(grid().currentIndex());
        return grid().viewport()->rect().contains(cell.center());
    };
    QTest::keyClick(&grid(), Qt::Key_PageDown);
    // Only a lower bound, so the test does not depend on how many rows exactly one page step
    // covers.
    EXPECT_GT(grid().currentRow(), 3);
    EXPECT_TRUE(visible());
    QTest::keyClick(&grid(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(grid().currentRow(), 655);
    EXPECT_TRUE(visible());
    EXPECT_GT(grid().verticalScrollBar()->value(), 0);
    QTest::keyClick(&grid(), Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(currentCode(), 0x4E00u);
    EXPECT_TRUE(visible());
}

}  // namespace
}  // namespace glyphora

namespace glyphora {
namespace {

// Per block, from Unicode's own files and the face's character map read through FreeType.
QStringList entriesCountedFromTheCmap(const std::set<CodePoint>& cmap) {
    // Read once and indexed by code point, so the table has to reach the last code of the last
    // block.
    static const std::vector<bool> assigned = test::assignedOfUnicodeDataFile();
    QStringList entries{kFirstPage};
    for (const test::FileBlock& block : test::blocksOfBlocksFile()) {
        int found = 0;
        int total = 0;
        for (CodePoint c = block.first; c <= block.last; ++c) {
            // A code counts towards the first number only if it is both assigned and in the
            // character map, so the first number can never exceed the second. A code the font maps
            // though Unicode leaves it unassigned is counted in neither.
            total += assigned[c] ? 1 : 0;
            found += assigned[c] && cmap.count(c) != 0 ? 1 : 0;
        }
        if (found > 0) {
            entries << QStringLiteral("%1 (%2/%3)").arg(block.name).arg(found).arg(total);
        }
    }
    return entries;
}

TEST(FontMapOnFontconfig, ThePageBoxOfDejaVuSansCountsItsCharacterMap) {
    const FontconfigFontServices fonts;
    test::NullMessageBoxes messages;
    CatalogueState state;
    state.CurrentFontName = QStringLiteral("DejaVu Sans");
    QWidget sheet;
    sheet.resize(770, 490);
    // The page is declared after the sheet, state, fonts and messages it is given, so it is
    // destroyed before them.
    FontMapPage page(sheet, state, fonts, messages);
    page.ShowFontMap();
    auto& box = *control<QComboBox>(sheet, "cboCharPage");
    QStringList shown;
    for (int i = 0; i < box.count(); ++i) {
        shown << box.itemText(i);
    }
    const std::optional<FaceInfo> face = regularFaceOf(state.CurrentFontName, fonts);
    ASSERT_TRUE(face);
    // This family calls its regular face Book, so the face can't be found by looking for the style
    // name Regular.
    EXPECT_EQ(face->styleName, QStringLiteral("Book"));
    const QStringList expected = entriesCountedFromTheCmap(test::cmapCodes(face->file, face->index));
    EXPECT_EQ(shown, expected);
    // Three blocks the font is known to have must be there, so two equally short lists could not
    // pass as equal. The opening bracket keeps a longer block name that starts alike from
    // matching.
    for (const char* block : {"Basic Latin (", "Greek and Coptic (", "Cyrillic ("}) {
        EXPECT_FALSE(shown.filter(QString::fromLatin1(block)).isEmpty()) << block;
    }
}

}  // namespace
}  // namespace glyphora
