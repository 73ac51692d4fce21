#pragma once
// The Font Map page: the characters 32 to 255 of the current font in a 32 × 7 grid, and the
// current cell's character enlarged beside a line with its code. Bold and italic apply to the
// grid and the enlarged character together.

#include <QObject>

#include "catalogue/catalogue_state.h"
#include "system/font_services.h"
#include "views/ui/view_pages.h"

namespace glyphora {

class FontMapCells;
class MessageBoxes;

class FontMapPage {
  public:
    // Makes the page's controls on its tab's `sheet` when the page is first entered, and
    // connects them to its handlers, which run inside the default error report of `messages`.
    FontMapPage(QWidget& sheet, const CatalogueState& state, const FontServices& fonts,
                MessageBoxes& messages);

    void ShowFontMap();

  private:
    void grdFontMapClick();
    void chkGridBoldClick();
    void chkGridItalicClick();
    // The grid's fixed cells, its 12-point font, the current cell at (0, 0).
    void fillGrid();
    // The row height that fills the grid's height.
    void fitRowHeight();

    const CatalogueState& state_;
    const FontServices& fonts_;
    FontMapControls controls_;
    FontMapCells* cells_ = nullptr;
    // Receives the controls' signals for as long as the page lives.
    QObject receiver_;
};

}  // namespace glyphora
