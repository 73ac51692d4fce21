#pragma once
// The Font Map view: the characters 32 to 255 of the current font in a 32 × 7 grid, and the
// current cell's character enlarged beside a line with its code. Bold and italic apply to the
// grid and the enlarged character together.

#include "catalogue/catalogue_state.h"
#include "system/font_services.h"

namespace glyphora {

class FontMapCells;
class FontMapPage;

class FontMapView {
  public:
    FontMapView(const CatalogueState& state, FontMapPage& page, const FontServices& fonts);

    // Once the page has made its grid: the grid's cells and rows. The other handlers need it.
    void gridMade();

    void ShowFontMap();
    void grdFontMapClick();
    void chkGridBoldClick();
    void chkGridItalicClick();

  private:
    // The grid's fixed cells, its 12-point font, the current cell at (0, 0).
    void fillGrid();
    // The row height that fills the grid's height.
    void fitRowHeight();

    const CatalogueState& state_;
    FontMapPage& page_;
    const FontServices& fonts_;
    FontMapCells* cells_ = nullptr;
};

}  // namespace glyphora
