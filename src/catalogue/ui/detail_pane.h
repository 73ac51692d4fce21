#pragma once
// The detail pane of the Main page: the current font's sample, type and style names, the
// number of selected fonts, and the sample's size and style.

#include "catalogue/catalogue_state.h"
#include "system/font_services.h"

namespace glyphora {

struct MainPageControls;
class SampleTexts;

class DetailPane {
  public:
    // `sampleTexts` gives the sample text (txtSample).
    DetailPane(CatalogueState& state, MainPageControls& page, const FontServices& fonts,
               const SampleTexts& sampleTexts);

    void lstFontsClick();
    // "Selected: " and how many entries of the font list are selected.
    void showSelectedCount();
    void chkSampleBoldClick();
    void chkSampleItalicClick();
    void spnPointSizeChange();

  private:
    void showSampleIn(const QString& faceName);

    CatalogueState& state_;
    MainPageControls& page_;
    const FontServices& fonts_;
    const SampleTexts& sampleTexts_;
};

}  // namespace glyphora
