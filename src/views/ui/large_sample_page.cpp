/*
 * Shows the current font in the memo and keeps the user's text apart from a line that may stand in
 * for it. showCurrentFont does the full update: text, heading, face, style and size. The three
 * handlers each change one property of the memo's font and leave the text alone. userText_ and
 * ownLine_ carry the choice of text from one showCurrentFont call to the next.
 */
#include "views/ui/large_sample_page.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>

#include "controls/control_fonts.h"
#include "controls/error_report.h"
#include "controls/page_control.h"
#include "controls/spin_edit.h"
#include "platform/face_fonts.h"

namespace glyphora {

LargeSamplePage::LargeSamplePage(QWidget& sheet, const CatalogueState& state,
                                 const FontServices& fonts, MessageBoxes& messages,
                                 const OwnScriptSamples* ownScript)
    : state_(state), fonts_(fonts), ownScript_(ownScript), controls_(sheet) {
    takeEntryFocus(sheet, *controls_.spnLargeSample);
    connectGuarded(messages, controls_.spnLargeSample, &SpinEdit::Change, &receiver_,
                   [this] { spnLargeSampleChange(); });
    connectGuarded(messages, controls_.chkLargeBold, &QCheckBox::toggled, &receiver_,
                   [this] { chkLargeBoldClick(); });
    connectGuarded(messages, controls_.chkLargeItalic, &QCheckBox::toggled, &receiver_,
                   [this] { chkLargeItalicClick(); });
}

void LargeSamplePage::showCurrentFont() {
    QPlainTextEdit& memo = *controls_.memLargeSample;
    if (!ownLine_ || memo.toPlainText() != *ownLine_) {
        userText_ = memo.toPlainText();
    }
    const ShownSample sample = ownScript_ != nullptr
                                   ? ownScript_->shownIn(state_.CurrentFontName, userText_)
                                   : ShownSample{userText_, {}};
    // setPlainText resets the cursor and the undo history, so text that is already right is left
    // alone.
    if (memo.toPlainText() != sample.text) {
        memo.setPlainText(sample.text);
    }
    ownLine_ = sample.switched() ? std::optional<QString>(sample.text) : std::nullopt;
    controls_.lblLargeSample->setText(state_.CurrentFontName + sample.headingMark());
    controls_.lblLargeSample->adjustSize();
    QFont font =
        withFace(memo.font(), fonts_, state_.CurrentFontName, controls_.chkLargeBold->isChecked(),
                 controls_.chkLargeItalic->isChecked());
    setPointSizeOf(font, controls_.spnLargeSample->Value());
    memo.setFont(font);
}

void LargeSamplePage::setText(const QString& text) {
    controls_.memLargeSample->setPlainText(text);
}

void LargeSamplePage::spnLargeSampleChange() {
    setPointSizeFrom(*controls_.spnLargeSample, *controls_.memLargeSample);
}

void LargeSamplePage::chkLargeBoldClick() {
    setBoldOf(*controls_.memLargeSample, controls_.chkLargeBold->isChecked());
}

void LargeSamplePage::chkLargeItalicClick() {
    setItalicOf(*controls_.memLargeSample, controls_.chkLargeItalic->isChecked());
}

}  // namespace glyphora
