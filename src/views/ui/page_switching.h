#pragma once
// What happens when the user moves from one page of the main window to another: leaving
// Preview/Install runs its leaving steps; Large Sample and Font Map are refused for a font
// without a screen font; Main gives the font list the focus; each view shows itself on entry.

#include <functional>

#include "catalogue/catalogue_state.h"
#include "system/user_interaction.h"

class QWidget;

namespace glyphora {

class PageControl;

// The pages the rules tell apart, and the font list that Main focuses.
struct SwitchedPages {
    QWidget* tabMain = nullptr;
    QWidget* tabLargeSample = nullptr;
    QWidget* tabFontMap = nullptr;
    QWidget* tabShowAll = nullptr;
    QWidget* tabInstall = nullptr;
    QWidget* lstFonts = nullptr;
};

// The steps of the other pages that the rules run.
struct PageSteps {
    std::function<void()> enterLargeSample;
    std::function<void()> showFontMap;
    std::function<void()> scrollShowAllToTop;
    std::function<void()> leavePreviewInstall;
};

class PageSwitching {
  public:
    PageSwitching(const CatalogueState& state, PageControl& pageControl, SwitchedPages pages,
                  PageSteps steps, MessageBoxes& messages);

    // Before the switch, with the page being left; never refuses it.
    void PageControl1Changing(QWidget* pageLeft);
    // After the switch, with the page entered active.
    void PageControl1Change();

  private:
    const CatalogueState& state_;
    PageControl& pageControl_;
    SwitchedPages pages_;
    PageSteps steps_;
    MessageBoxes& messages_;
};

// The information shown when a view is refused.
QString noScreenFontViewMessage();

}  // namespace glyphora
