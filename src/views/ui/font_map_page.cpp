/*
 * Runs the character map: ShowFontMap takes the current face, sets the fonts, rebuilds the page
 * box and shows the chosen page, and the handlers then follow the cell, the box, the style boxes
 * and the find field. A page reaches the cell delegate through showChosenPage, which reads the
 * box, blocks_ and coverage_, so these three must agree before it is called. Changes that the code
 * itself makes to the box or the page are signal-blocked, and the caller then refreshes the
 * captions itself. found_ carries the last find result on to the font dialog.
 */
#include "views/ui/font_map_page.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTableWidget>

#include "controls/control_fonts.h"
#include "controls/error_report.h"
#include "controls/page_control.h"
#include "platform/face_fonts.h"
#include "system/char_codes.h"
#include "views/fonts_with_character.h"
#include "views/ui/font_map_cells.h"
#include "views/ui/fonts_with_character_dialog.h"

namespace glyphora {
namespace {

constexpr int kGridPointSize = 12;
// The grid's height less this, shared among the rows, gives the row height.
constexpr int kGridHeightAllowance = 6;

// A code point above U+FFFF becomes a surrogate pair, two QChars, so the result's length is not a
// count of characters.
QString textOf(CodePoint codePoint) {
    const auto ucs4 = static_cast<char32_t>(codePoint);
    return QString::fromUcs4(&ucs4, 1);
}

}  // namespace

FontMapPage::FontMapPage(QWidget& sheet, const CatalogueState& state, const FontServices& fonts,
                         MessageBoxes& messages, FontMapSteps steps)
    : state_(state),
      fonts_(fonts),
      messages_(messages),
      steps_(std::move(steps)),
      controls_(sheet),
      coverage_(emptyCoverage()) {
    // The grid, as parent, deletes the delegate; setItemDelegate takes no ownership.
    cells_ = new FontMapCells(controls_.grdFontMap);
    controls_.grdFontMap->setItemDelegate(cells_);
    fillGrid();
    fitRowHeight();
    // Kept before a Unicode page resizes the grid, so that showChosenPage can restore it.
    firstPageHeight_ = controls_.grdFontMap->height();
    // The first entry added to an empty box becomes current and raises currentIndexChanged; as the
    // box is connected only further down, cboCharPageChange does not run here.
    controls_.cboCharPage->addItem(firstPageEntryText());
    connectGuarded(messages, controls_.grdFontMap, &QTableWidget::currentCellChanged, &receiver_,
                   [this] { grdFontMapClick(); });
    connectGuarded(messages, controls_.chkGridBold, &QCheckBox::toggled, &receiver_,
                   [this] { chkGridBoldClick(); });
    connectGuarded(messages, controls_.chkGridItalic, &QCheckBox::toggled, &receiver_,
                   [this] { chkGridItalicClick(); });
    connectGuarded(messages, controls_.cboCharPage, &QComboBox::currentIndexChanged, &receiver_,
                   [this] { cboCharPageChange(); });
    connectGuarded(messages, controls_.txtFindChar, &QLineEdit::returnPressed, &receiver_,
                   [this] { txtFindCharEnter(); });
    connectGuarded(messages, controls_.cmdFontsWithChar, &QPushButton::clicked, &receiver_,
                   [this] { cmdFontsWithCharClick(); });
    // Ctrl+C and a right-click on the grid copy the current character of a Unicode page.
    auto* copy = new QShortcut(QKeySequence::Copy, controls_.grdFontMap);
    // Limits Ctrl+C to the time the grid itself has the focus, so that the find field keeps its
    // own copy key.
    copy->setContext(Qt::WidgetShortcut);
    connectGuarded(messages, copy, &QShortcut::activated, &receiver_,
                   [this] { copyCurrentCharacter(); });
    controls_.grdFontMap->setContextMenuPolicy(Qt::CustomContextMenu);
    connectGuarded(messages, controls_.grdFontMap, &QWidget::customContextMenuRequested,
                   &receiver_, [this] { copyCurrentCharacter(); });
    // The first entry focuses the Bold box; later ones the control that had the focus last.
    takeEntryFocus(sheet, *controls_.chkGridBold);
}

// Defined here, where FontsWithCharacterDialog is a complete type, as the unique_ptr needs to
// delete it. receiver_ is declared last and so destroyed first, which cuts the signals before the
// other members go.
FontMapPage::~FontMapPage() = default;

void FontMapPage::fillGrid() {
    QTableWidget& grid = *controls_.grdFontMap;
    QFont font = grid.font();
    font.setPointSize(kGridPointSize);
    font.setBold(false);
    font.setItalic(false);
    grid.setFont(font);
    const QSignalBlocker blocker(grid);
    fillFirstPage();
    grid.setCurrentCell(0, 0);
}

void FontMapPage::fillFirstPage() {
    QTableWidget& grid = *controls_.grdFontMap;
    for (int row = 0; row < kFontMapRows; ++row) {
        for (int column = 0; column < kFontMapColumns; ++column) {
            const int code = fontMapCode(column, row);
            // The item's text is the ordinary reading of the code whatever the face. What is
            // painted comes from kCellCodeRole through drawnText, which heeds the symbol flag.
            auto* cell = new QTableWidgetItem(QString(charForCode(code, false)));
            cell->setData(kCellCodeRole, code);
            cell->setTextAlignment(Qt::AlignCenter);
            // The grid owns the item and deletes one that was there before, so the page can be
            // filled again on the way back from a Unicode page.
            grid.setItem(row, column, cell);
        }
    }
}

void FontMapPage::fitRowHeight() {
    QTableWidget& grid = *controls_.grdFontMap;
    // The division drops the remainder: a grid 220 pixels high gives (220 - 6) / 7 = 30, and the 4
    // pixels left over stay below the rows.
    const int rowHeight = (grid.height() - kGridHeightAllowance) / kFontMapRows;
    // Rows added later for a longer Unicode page take this default, and showChosenPage multiplies
    // it to size the grid.
    grid.verticalHeader()->setDefaultSectionSize(rowHeight);
    for (int row = 0; row < kFontMapRows; ++row) {
        grid.setRowHeight(row, rowHeight);
    }
}

void FontMapPage::ShowFontMap() {
    controls_.lblGridHeading->setText(state_.CurrentFontName);
    // Unticking a ticked box runs its click handler at once, on the fonts still set; both styles
    // are therefore false by the time withFace builds the new fonts.
    controls_.chkGridBold->setChecked(false);
    controls_.chkGridItalic->setChecked(false);

    const QString& face = state_.CurrentFontName;
    // Set before the captions are refreshed, since drawnText reads the flag.
    cells_->setSymbolFont(fonts_.lookupFace(face).symbol);
    const bool bold = controls_.chkGridBold->isChecked();
    const bool italic = controls_.chkGridItalic->isChecked();
    QLabel& panel = *controls_.pnlCurrChar;
    QTableWidget& grid = *controls_.grdFontMap;
    QFont panelFont = panel.font();
    // The enlarged character's size is the one the current font's styles asked for.
    if (state_.CurrCharPointSize > 0) {
        // QFont takes only sizes above zero; without one the panel keeps the size it has.
        panelFont.setPointSize(state_.CurrCharPointSize);
    }
    panel.setFont(withFace(panelFont, fonts_, face, bold, italic));
    grid.setFont(withFace(grid.font(), fonts_, face, bold, italic));
    // Must come before showChosenPage, which reads the box's entry and coverage_.
    fillPageBox();
    showChosenPage();
    grid.viewport()->update();

    // The two calls set first the column and then the row to 1. From the (0, 0) that fillGrid
    // leaves, the current cell goes to (0, 1) and then (1, 1), and each move runs grdFontMapClick.
    grid.setCurrentCell(grid.currentRow(), 1);
    grid.setCurrentCell(1, grid.currentColumn());
    if (shownBlock() != nullptr) {
        grdFontMapClick();  // the same cell of another face
    }
}

// Entry 3 stands for blocks_[2]. Entry 0, the first page, gives null, and so does the -1 of a box
// without a current entry.
const UnicodeBlock* FontMapPage::shownBlock() const {
    const int entry = controls_.cboCharPage->currentIndex();
    return entry >= 1 && entry <= static_cast<int>(blocks_.size()) ? blocks_[entry - 1].block
                                                                    : nullptr;
}

void FontMapPage::fillPageBox() {
    // Read before blocks_ and the box are refilled, because shownBlock looks the block up in both.
    const UnicodeBlock* chosen = shownBlock();
    const std::optional<FaceInfo> face = regularFaceOf(state_.CurrentFontName, fonts_);
    // Without a regular face the coverage is empty, not null, so it can be dereferenced on the
    // next line.
    coverage_ = face ? fonts_.faceCoverage(face->file, face->index) : emptyCoverage();
    blocks_ = coveredBlocks(*coverage_);
    QComboBox& box = *controls_.cboCharPage;
    // Clearing and refilling would raise currentIndexChanged and run cboCharPageChange on a
    // half-filled box; the caller shows the page afterwards.
    const QSignalBlocker blocker(box);
    box.clear();
    box.addItem(firstPageEntryText());
    int chosenEntry = 0;
    for (const BlockCoverage& block : blocks_) {
        box.addItem(blockEntryText(block));
        // Blocks are compared by address. If the new face has nothing in the chosen block, no
        // entry matches and the first page is chosen.
        if (block.block == chosen) {
            chosenEntry = box.count() - 1;
        }
    }
    box.setCurrentIndex(chosenEntry);
}

void FontMapPage::choosePageOf(const UnicodeBlock& block) {
    auto at = blocks_.begin();
    // Finds the block's place by its first code point, which relies on blocks_ being in ascending
    // order. With blocks starting at U+0000 and U+0400, one starting at U+0370 stops at index 1
    // and so gets entry 2.
    while (at != blocks_.end() && at->block->first < block.first) {
        ++at;
    }
    // Taken before the insertion, which makes the iterator invalid.
    const int entry = static_cast<int>(at - blocks_.begin()) + 1;
    if (at == blocks_.end() || at->block != &block) {
        // A block the face has nothing in gets its entry while the face is shown.
        const BlockCoverage none{&block, 0, block.assigned};
        // The vector and the box get the new block at matching places, index entry - 1 and entry,
        // or shownBlock would return a neighbour.
        blocks_.insert(at, none);
        const QSignalBlocker blocker(*controls_.cboCharPage);
        controls_.cboCharPage->insertItem(entry, blockEntryText(none));
    }
    {
        const QSignalBlocker blocker(*controls_.cboCharPage);
        controls_.cboCharPage->setCurrentIndex(entry);
    }
    // Called directly, because the blocker kept the new entry from raising cboCharPageChange.
    showChosenPage();
}

void FontMapPage::showChosenPage() {
    const UnicodeBlock* block = shownBlock();
    QTableWidget& grid = *controls_.grdFontMap;
    // Compared before showBlock replaces the delegate's block.
    const bool samePage = block == cells_->block();
    cells_->showBlock(block, coverage_);
    // The same page can still have the coverage of another face, so it is repainted, but the
    // current cell and the scroll position stay.
    if (samePage) {
        grid.viewport()->update();
        return;
    }
    // The page changes with the current cell at (0, 0), raising nothing.
    const QSignalBlocker blocker(grid);
    grid.setCurrentCell(0, 0);
    // The item it points to goes with the page: clearContents deletes it, or fillFirstPage
    // replaces it.
    namedCell_.reset();
    if (block == nullptr) {
        grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid.resize(grid.width(), firstPageHeight_);
        grid.setRowCount(kFontMapRows);
        fillFirstPage();
    } else {
        // Deletes the first page's items, whose texts and codes do not belong to the block; the
        // delegate works from the cell's place instead.
        grid.clearContents();
        grid.setRowCount(unicodePageRows(*block));
        grid.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        // Seven whole rows, as on the first page, and a scroll bar that ends with them; the
        // first page's strip below its rows stays the panel's.
        grid.resize(grid.width(), kFontMapRows * grid.verticalHeader()->defaultSectionSize());
    }
    grid.setCurrentCell(0, 0);
    grid.scrollToTop();
    grid.viewport()->update();
}

// Refreshes the panel and the label for the current cell. It runs on currentCellChanged and is
// also called directly where the cell was set with signals blocked or may not have changed.
void FontMapPage::grdFontMapClick() {
    QTableWidget& grid = *controls_.grdFontMap;
    if (cells_->block() != nullptr) {
        const std::optional<CodePoint> code = cells_->codeAt(grid.currentColumn(), grid.currentRow());
        // Also called without a code, so that the item of the cell left behind is removed.
        nameCurrentCell(code);
        if (!code) {
            controls_.pnlCurrChar->clear();
            controls_.lblCurrChar->setText(QStringLiteral("Current Character:"));
        } else {
            const bool inFace = cells_->covers(*code);
            controls_.pnlCurrChar->setText(unicodeCharPanel(*code, inFace));
            controls_.lblCurrChar->setText(unicodeCharLabel(*code, inFace));
        }
        controls_.lblCurrChar->adjustSize();
        return;
    }
    const QTableWidgetItem* cell = grid.currentItem();
    if (cell == nullptr) {
        return;
    }
    const int code = cell->data(kCellCodeRole).toInt();
    const CurrentCharCaptions captions =
        currentCharCaptions(code, cell->text(), cells_->drawnText(code));
    controls_.pnlCurrChar->setText(captions.panel);
    controls_.lblCurrChar->setText(captions.label);
    controls_.lblCurrChar->adjustSize();
}

void FontMapPage::nameCurrentCell(const std::optional<CodePoint>& codePoint) {
    // The page paints its cells without items; an accessible view reads a cell's text from
    // its model, so the current cell alone gets an item that carries it.
    QTableWidget& grid = *controls_.grdFontMap;
    const std::pair<int, int> current(grid.currentRow(), grid.currentColumn());
    if (namedCell_ && *namedCell_ != current) {
        // takeItem hands the item over without deleting it. Removing the old one keeps a single
        // named item however far the user moves through the block.
        delete grid.takeItem(namedCell_->first, namedCell_->second);
    }
    namedCell_.reset();
    // The grid reports -1 when it has no current cell.
    if (current.first < 0 || current.second < 0) {
        return;
    }
    if (!codePoint) {
        delete grid.takeItem(current.first, current.second);
        return;
    }
    QTableWidgetItem* cell = grid.item(current.first, current.second);
    if (cell == nullptr) {
        cell = new QTableWidgetItem;
        grid.setItem(current.first, current.second, cell);
    }
    cell->setData(Qt::AccessibleTextRole, unicodeCharText(*codePoint, cells_->covers(*codePoint)));
    namedCell_ = current;
}

void FontMapPage::chkGridBoldClick() {
    const bool bold = controls_.chkGridBold->isChecked();
    setBoldOf(*controls_.grdFontMap, bold);
    setBoldOf(*controls_.pnlCurrChar, bold);
}

void FontMapPage::chkGridItalicClick() {
    const bool italic = controls_.chkGridItalic->isChecked();
    setItalicOf(*controls_.grdFontMap, italic);
    setItalicOf(*controls_.pnlCurrChar, italic);
}

void FontMapPage::cboCharPageChange() {
    showChosenPage();
    QTableWidget& grid = *controls_.grdFontMap;
    if (shownBlock() == nullptr) {
        // The first page as it is entered: at its cell (1, 1).
        grid.setCurrentCell(grid.currentRow(), 1);
        grid.setCurrentCell(1, grid.currentColumn());
    } else {
        grdFontMapClick();  // at the block's first code point
    }
}

void FontMapPage::txtFindCharEnter() {
    const QString text = controls_.txtFindChar->text();
    const FindQuery query = parseFindQuery(text);
    QLabel& result = *controls_.lblFindResult;
    // Off for every outcome but one: a character that was found, lies in a block and is missing
    // from this face.
    controls_.cmdFontsWithChar->setEnabled(false);
    if (query.empty()) {
        found_.reset();
        result.clear();
        result.adjustSize();
        return;
    }
    // Enter on unchanged text goes on from the last match, and on changed text starts afresh.
    // After a miss found_ is empty, so the same text starts afresh too.
    const std::optional<CodePoint> found =
        findCharacter(query, text == foundQuery_ ? found_ : std::nullopt);
    foundQuery_ = text;
    found_ = found;
    const UnicodeBlock* block = found ? UnicodeData::instance().blockOf(*found) : nullptr;
    if (!found) {
        result.setText(notFoundText(text));
    } else if (block == nullptr) {
        result.setText(QStringLiteral("%1 lies in no Unicode block.").arg(codePointText(*found)));
    } else {
        makeCodeCurrent(*block, *found);
        const bool inFace = coverage_->contains(*found);
        result.setText(inFace ? QString()
                              : QStringLiteral("%1 %2 is not in this font.")
                                    .arg(codePointText(*found), UnicodeData::characterName(*found)));
        controls_.cmdFontsWithChar->setEnabled(!inFace);
    }
    result.adjustSize();
}

void FontMapPage::makeCodeCurrent(const UnicodeBlock& block, CodePoint codePoint) {
    choosePageOf(block);
    // The code point must lie in the block. U+03B1 in a block that starts at U+0370 has offset 65,
    // which gives row 65 / 32 = 2 and column 65 % 32 = 1.
    const int offset = static_cast<int>(codePoint - block.first);
    const int row = offset / kFontMapColumns;
    const int column = offset % kFontMapColumns;
    QTableWidget& grid = *controls_.grdFontMap;
    grid.setCurrentCell(row, column);
    grid.scrollTo(grid.model()->index(row, column));
    // Called directly for the case where the cell was already current and setCurrentCell raised
    // nothing, as with the first code point of a page just shown.
    grdFontMapClick();
}

void FontMapPage::showInFont(const QString& font) {
    // Comes before ShowFontMap, which takes the font from state_. The step is empty when the page
    // was made with default steps.
    if (steps_.makeFontCurrent) {
        steps_.makeFontCurrent(font);
    }
    ShowFontMap();
    // The found character stays current, now in that font.
    const UnicodeBlock* block = found_ ? UnicodeData::instance().blockOf(*found_) : nullptr;
    if (block != nullptr) {
        makeCodeCurrent(*block, *found_);
        // coverage_ is that of the new face by now, because ShowFontMap has refilled it.
        controls_.cmdFontsWithChar->setEnabled(!coverage_->contains(*found_));
        controls_.lblFindResult->clear();
    }
}

void FontMapPage::cmdFontsWithCharClick() {
    if (!found_) {
        return;
    }
    const CodePoint found = *found_;
    QStringList names;
    // Without a list no names are gathered, and the dialog is still shown.
    if (steps_.fontList != nullptr) {
        for (int i = 0; i < steps_.fontList->count(); ++i) {
            names << steps_.fontList->item(i)->text();
        }
    }
    // Made on first use and kept; later clicks only give it a new character and list.
    if (fontsDialog_ == nullptr) {
        fontsDialog_ = std::make_unique<FontsWithCharacterDialog>(
            controls_.grdFontMap->window(), [this](const QString& font) {
                // The dialog calls back directly, not through connectGuarded, so the error report
                // is put round the step here.
                runGuarded(messages_, [&] { showInFont(font); });
            });
    }
    QString character = codePointText(found) + QLatin1Char(' ') + textOf(found);
    // Qt's label texts take a lone ampersand as the mark of a shortcut key; doubled, U+0026 shows
    // as itself.
    fontsDialog_->showFonts(character.replace(QLatin1Char('&'), QStringLiteral("&&")),
                            fontsWithCharacter(names, found, fonts_));
    fontsDialog_->open();
}

// codeAt gives nothing on the first page or past a block's end, so the clipboard then keeps what
// it had.
void FontMapPage::copyCurrentCharacter() {
    QTableWidget& grid = *controls_.grdFontMap;
    const std::optional<CodePoint> code = cells_->codeAt(grid.currentColumn(), grid.currentRow());
    if (code) {
        QGuiApplication::clipboard()->setText(textOf(*code));
    }
}

}  // namespace glyphora
