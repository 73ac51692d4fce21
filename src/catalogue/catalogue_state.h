#pragma once
// What the font list and the detail pane share: the size of the font list and how many of its
// entries are selected, the names the screen offers, and the current font with the point size
// its enlarged character is shown at on the Font Map page.

#include <QString>

#include "catalogue/screen_font_list.h"

namespace glyphora {

struct CatalogueState {
    int FontCount = 0;
    int SelectedCount = 0;
    ScreenFontList ScreenFonts;
    QString CurrentFontName;
    QString CurrentFontType;
    bool NoScreenFont = false;
    // Set by the style enumeration of the current font; none (-1) until a font had a face.
    int CurrCharPointSize = -1;
};

}  // namespace glyphora
