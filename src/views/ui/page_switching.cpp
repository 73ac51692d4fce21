/*
 * Runs the steps that go with a change of page, split into one handler for the page left and one
 * for the page entered. Both compare widget pointers with those in pages_, and the work itself is
 * in the callbacks of steps_.
 */
#include "views/ui/page_switching.h"

#include <QWidget>

#include "controls/page_control.h"

namespace glyphora {

QString noScreenFontViewMessage() {
    return QStringLiteral(
        "The currently selected font does not have an equivalent screen font,\r\n"
        "so the large sample and font map are not available.");
}

PageSwitching::PageSwitching(const CatalogueState& state, PageControl& pageControl,
                             SwitchedPages pages, PageSteps steps, MessageBoxes& messages)
    : state_(state),
      pageControl_(pageControl),
      pages_(pages),
      steps_(std::move(steps)),
      messages_(messages) {}

void PageSwitching::PageControl1Changing(QWidget* pageLeft) {
    if (pageLeft == pages_.tabInstall) {
        steps_.leavePreviewInstall();
    }
}

void PageSwitching::PageControl1Change() {
    QWidget* entered = pageControl_.ActivePage();
    // The entered page is already active here, so refusing it means going back to Main. That is
    // done before the message, so the refused page is not the active one while the message shows.
    const bool needsScreenFont = entered == pages_.tabLargeSample || entered == pages_.tabFontMap;
    if (needsScreenFont && state_.NoScreenFont) {
        pageControl_.setActivePage(pages_.tabMain);
        messages_.information(noScreenFontViewMessage());
    } else if (entered == pages_.tabMain) {
        pages_.lstFonts->setFocus();
    } else if (entered == pages_.tabLargeSample) {
        steps_.enterLargeSample();
    } else if (entered == pages_.tabFontMap) {
        steps_.showFontMap();
    } else if (entered == pages_.tabShowAll) {
        steps_.scrollShowAllToTop();
    }
}

}  // namespace glyphora
