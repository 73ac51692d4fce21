#pragma once
// The Large Sample view: the current font in an editable memo at 4 to 60 points, bold and
// italic as the page's boxes say.

#include "catalogue/catalogue_state.h"
#include "system/font_services.h"

namespace glyphora {

class LargeSamplePage;

class LargeSampleView {
  public:
    LargeSampleView(const CatalogueState& state, LargeSamplePage& page, const FontServices& fonts);

    // Entry step: the heading and the memo take the current font at the box's size; the memo's
    // text and style stay.
    void showCurrentFont();
    void spnLargeSampleChange();
    void chkLargeBoldClick();
    void chkLargeItalicClick();

  private:
    const CatalogueState& state_;
    LargeSamplePage& page_;
    const FontServices& fonts_;
};

}  // namespace glyphora
