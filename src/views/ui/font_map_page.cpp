#include "views/ui/font_map_page.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QTableWidget>

#include "controls/control_fonts.h"
#include "controls/error_report.h"
#include "controls/page_control.h"
#include "platform/face_fonts.h"
#include "system/char_codes.h"
#include "views/font_map_texts.h"
#include "views/ui/font_map_cells.h"

namespace glyphora {
namespace {

constexpr int kGridPointSize = 12;
// The grid's height less this, shared among the rows, gives the row height.
constexpr int kGridHeightAllowance = 6;

}  // namespace

FontMapPage::FontMapPage(QWidget& sheet, const CatalogueState& state, const FontServices& fonts,
                         MessageBoxes& messages)
    : state_(state), fonts_(fonts), controls_(sheet) {
    cells_ = new FontMapCells(controls_.grdFontMap);
    controls_.grdFontMap->setItemDelegate(cells_);
    fillGrid();
    fitRowHeight();
    connectGuarded(messages, controls_.grdFontMap, &QTableWidget::currentCellChanged, &receiver_,
                   [this] { grdFontMapClick(); });
    connectGuarded(messages, controls_.chkGridBold, &QCheckBox::toggled, &receiver_,
                   [this] { chkGridBoldClick(); });
    connectGuarded(messages, controls_.chkGridItalic, &QCheckBox::toggled, &receiver_,
                   [this] { chkGridItalicClick(); });
    // The first entry focuses the Bold box; later ones the control that had the focus last.
    takeEntryFocus(sheet, *controls_.chkGridBold);
}

void FontMapPage::fillGrid() {
    QTableWidget& grid = *controls_.grdFontMap;
    QFont font = grid.font();
    font.setPointSize(kGridPointSize);
    font.setBold(false);
    font.setItalic(false);
    grid.setFont(font);
    const QSignalBlocker blocker(grid);
    for (int row = 0; row < kFontMapRows; ++row) {
        for (int column = 0; column < kFontMapColumns; ++column) {
            const int code = fontMapCode(column, row);
            auto* cell = new QTableWidgetItem(QString(charForCode(code, false)));
            cell->setData(kCellCodeRole, code);
            cell->setTextAlignment(Qt::AlignCenter);
            grid.setItem(row, column, cell);
        }
    }
    grid.setCurrentCell(0, 0);
}

void FontMapPage::fitRowHeight() {
    QTableWidget& grid = *controls_.grdFontMap;
    const int rowHeight = (grid.height() - kGridHeightAllowance) / kFontMapRows;
    grid.verticalHeader()->setDefaultSectionSize(rowHeight);
    for (int row = 0; row < kFontMapRows; ++row) {
        grid.setRowHeight(row, rowHeight);
    }
}

void FontMapPage::ShowFontMap() {
    controls_.lblGridHeading->setText(state_.CurrentFontName);
    controls_.chkGridBold->setChecked(false);
    controls_.chkGridItalic->setChecked(false);

    const QString& face = state_.CurrentFontName;
    cells_->setSymbolFont(fonts_.lookupFace(face).symbol);
    const bool bold = controls_.chkGridBold->isChecked();
    const bool italic = controls_.chkGridItalic->isChecked();
    QLabel& panel = *controls_.pnlCurrChar;
    QTableWidget& grid = *controls_.grdFontMap;
    QFont panelFont = panel.font();
    // The enlarged character's size is the one the current font's styles asked for.
    if (state_.CurrCharPointSize > 0) {
        panelFont.setPointSize(state_.CurrCharPointSize);
    }
    panel.setFont(withFace(panelFont, fonts_, face, bold, italic));
    grid.setFont(withFace(grid.font(), fonts_, face, bold, italic));
    grid.viewport()->update();

    grid.setCurrentCell(grid.currentRow(), 1);
    grid.setCurrentCell(1, grid.currentColumn());
}

void FontMapPage::grdFontMapClick() {
    const QTableWidgetItem* cell = controls_.grdFontMap->currentItem();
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

}  // namespace glyphora
