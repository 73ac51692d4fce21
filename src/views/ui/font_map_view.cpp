/*
 * Shows a one-page character map: a fixed grid of codes drawn in the current font, with the
 * current cell's character enlarged and described beside it. gridMade has to run first, because it
 * makes the delegate cells_ that ShowFontMap and grdFontMapClick use unchecked. The delegate is
 * given no Unicode block here, so it paints from the codes stored in the items. ShowFontMap
 * changes only fonts and the current cell; the items stay as fillGrid made them.
 */
#include "views/ui/font_map_view.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QTableWidget>

#include "controls/control_fonts.h"
#include "platform/face_fonts.h"
#include "system/char_codes.h"
#include "views/font_map_texts.h"
#include "views/ui/font_map_cells.h"
#include "views/ui/view_pages.h"

namespace glyphora {
namespace {

constexpr int kGridPointSize = 12;
// The grid's height less this, shared among the rows, gives the row height.
constexpr int kGridHeightAllowance = 6;

}  // namespace

FontMapView::FontMapView(const CatalogueState& state, FontMapPage& page, const FontServices& fonts)
    : state_(state), page_(page), fonts_(fonts) {}

void FontMapView::gridMade() {
    // The grid, as parent, deletes the delegate; setItemDelegate takes no ownership.
    cells_ = new FontMapCells(page_.grdFontMap);
    page_.grdFontMap->setItemDelegate(cells_);
    fillGrid();
    fitRowHeight();
}

void FontMapView::fillGrid() {
    QTableWidget& grid = *page_.grdFontMap;
    QFont font = grid.font();
    font.setPointSize(kGridPointSize);
    font.setBold(false);
    font.setItalic(false);
    grid.setFont(font);
    // Keeps the move to (0, 0) below from being announced as a change of the current cell.
    const QSignalBlocker blocker(grid);
    for (int row = 0; row < kFontMapRows; ++row) {
        for (int column = 0; column < kFontMapColumns; ++column) {
            const int code = fontMapCode(column, row);
            // Always the ordinary reading of the code; a symbol font's own glyph comes from
            // drawnText when the cell is painted.
            auto* cell = new QTableWidgetItem(QString(charForCode(code, false)));
            cell->setData(kCellCodeRole, code);
            cell->setTextAlignment(Qt::AlignCenter);
            grid.setItem(row, column, cell);
        }
    }
    grid.setCurrentCell(0, 0);
}

void FontMapView::fitRowHeight() {
    QTableWidget& grid = *page_.grdFontMap;
    // Rounded down, so the rows never exceed the grid: a height of 235 gives (235 - 6) / 7 = 32,
    // with 5 pixels left over.
    const int rowHeight = (grid.height() - kGridHeightAllowance) / kFontMapRows;
    grid.verticalHeader()->setDefaultSectionSize(rowHeight);
    for (int row = 0; row < kFontMapRows; ++row) {
        grid.setRowHeight(row, rowHeight);
    }
}

void FontMapView::ShowFontMap() {
    page_.lblGridHeading->setText(state_.CurrentFontName);
    page_.chkGridBold->setChecked(false);
    page_.chkGridItalic->setChecked(false);

    const QString& face = state_.CurrentFontName;
    // The delegate needs the flag before the repaint, as it decides which character a code stands
    // for.
    cells_->setSymbolFont(fonts_.lookupFace(face).symbol);
    const bool bold = page_.chkGridBold->isChecked();
    const bool italic = page_.chkGridItalic->isChecked();
    QLabel& panel = *page_.pnlCurrChar;
    QTableWidget& grid = *page_.grdFontMap;
    QFont panelFont = panel.font();
    // The enlarged character's size is the one the current font's styles asked for.
    if (state_.CurrCharPointSize > 0) {
        // A size of zero or less is not valid for QFont, so the panel then keeps its own.
        panelFont.setPointSize(state_.CurrCharPointSize);
    }
    panel.setFont(withFace(panelFont, fonts_, face, bold, italic));
    grid.setFont(withFace(grid.font(), fonts_, face, bold, italic));
    grid.viewport()->update();

    // Sets the column and then the row to 1; from fillGrid's (0, 0) the cell passes through (0, 1)
    // to (1, 1).
    grid.setCurrentCell(grid.currentRow(), 1);
    grid.setCurrentCell(1, grid.currentColumn());
}

void FontMapView::grdFontMapClick() {
    const QTableWidgetItem* cell = page_.grdFontMap->currentItem();
    if (cell == nullptr) {
        return;
    }
    const int code = cell->data(kCellCodeRole).toInt();
    // Gets both readings of the code, the item's ordinary text and the character drawn in the
    // current font, which can differ for a symbol font.
    const CurrentCharCaptions captions =
        currentCharCaptions(code, cell->text(), cells_->drawnText(code));
    page_.pnlCurrChar->setText(captions.panel);
    page_.lblCurrChar->setText(captions.label);
    page_.lblCurrChar->adjustSize();
}

// Grid and panel change together, so that the enlarged character matches its cell.
void FontMapView::chkGridBoldClick() {
    const bool bold = page_.chkGridBold->isChecked();
    setBoldOf(*page_.grdFontMap, bold);
    setBoldOf(*page_.pnlCurrChar, bold);
}

void FontMapView::chkGridItalicClick() {
    const bool italic = page_.chkGridItalic->isChecked();
    setItalicOf(*page_.grdFontMap, italic);
    setItalicOf(*page_.pnlCurrChar, italic);
}

}  // namespace glyphora
