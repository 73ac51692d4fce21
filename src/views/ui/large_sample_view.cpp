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
    memo.setFont(font);
}

void LargeSampleView::spnLargeSampleChange() {
    const SpinEdit& sizeBox = *page_.spnLargeSample;
    const int size = sizeBox.Value();
    if (size < sizeBox.MinValue() || size > sizeBox.MaxValue()) {
        return;
    }
    QFont font = page_.memLargeSample->font();
    setPointSizeOf(font, size);
    page_.memLargeSample->setFont(font);
}

void LargeSampleView::chkLargeBoldClick() {
    setBoldOf(*page_.memLargeSample, page_.chkLargeBold->isChecked());
}

void LargeSampleView::chkLargeItalicClick() {
    setItalicOf(*page_.memLargeSample, page_.chkLargeItalic->isChecked());
}

}  // namespace glyphora
