/*
 * Applies the current font to the memo and heading of a page that it refers to but does not make.
 * showCurrentFont rebuilds the whole font from the state and the page's boxes, while the three
 * handlers each change one property. The constructor connects no signals, so the handlers run only
 * when called from outside.
 */
#include "views/ui/large_sample_view.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>

#include "controls/control_fonts.h"
#include "controls/spin_edit.h"
#include "platform/face_fonts.h"
#include "views/ui/view_pages.h"

namespace glyphora {

LargeSampleView::LargeSampleView(const CatalogueState& state, LargeSamplePage& page,
                                 const FontServices& fonts)
    : state_(state), page_(page), fonts_(fonts) {}

void LargeSampleView::showCurrentFont() {
    page_.lblLargeSample->setText(state_.CurrentFontName);
    page_.lblLargeSample->adjustSize();
    QPlainTextEdit& memo = *page_.memLargeSample;
    QFont font =
        withFace(memo.font(), fonts_, state_.CurrentFontName, page_.chkLargeBold->isChecked(),
                 page_.chkLargeItalic->isChecked());
    setPointSizeOf(font, page_.spnLargeSample->Value());
    // The font is set once, after face, style and size are all in it.
    memo.setFont(font);
}

void LargeSampleView::spnLargeSampleChange() {
    setPointSizeFrom(*page_.spnLargeSample, *page_.memLargeSample);
}

void LargeSampleView::chkLargeBoldClick() {
    setBoldOf(*page_.memLargeSample, page_.chkLargeBold->isChecked());
}

void LargeSampleView::chkLargeItalicClick() {
    setItalicOf(*page_.memLargeSample, page_.chkLargeItalic->isChecked());
}

}  // namespace glyphora
