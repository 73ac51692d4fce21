/*
 * Shows an entry's sample by checking that its face can be drawn, adding its file to the fonts and
 * setting the pane to that face. PreviewSampleFile in the shared state and `shown_` describe the
 * added file together: both are set once it is added and both are cleared when it is set aside.
 * The pane's text is kept apart from any line shown in its place, so the user's own text returns
 * later. Each edit of the text can be checked again against the face shown.
 */
#include "install/ui/preview_sample.h"

#include <QFont>
#include <QLabel>
#include <QPlainTextEdit>

#include "controls/error_report.h"
#include "controls/spin_edit.h"
#include "controls/window_style.h"
#include "install/preview_sample_face.h"
#include "install/truetype_names.h"
#include "install/ui/install_page_controls.h"
#include "install/ui/preview_list_box.h"
#include "install/ui/preview_page_updates.h"
#include "platform/qfont_for_face.h"

namespace glyphora {

PreviewSample::PreviewSample(InstallState& state, InstallPageControls& controls,
                             FontServices& fonts, const OwnScriptSamples* ownScript)
    : state_(state), controls_(controls), fonts_(fonts), ownScript_(ownScript) {}

void PreviewSample::lstPreviewClick() {
    ShowPreviewSample(*controls_.lstPreview);
}

void PreviewSample::lstSelectedClick() {
    ShowPreviewSample(*controls_.lstSelected);
}

void PreviewSample::ShowPreviewSample(PreviewListBox& list) {
    const WaitCursor wait;
    // Done before anything can return early, so an empty selection or a refused face leaves no
    // earlier file added.
    SetAsidePreviewSampleFont();
    const int selected = list.entries().selectedIndex();
    if (selected < 0) {
        ShowNoPreviewSample(controls_);
        return;
    }
    const PreviewEntry& entry = list.entries().entry(selected);
    const QString path = state_.PreviewFolder + entry.Record->FileName;
    QPlainTextEdit& pane = *controls_.memDispPreview;
    // Tells the user's text from a line put there by the page. If the user wrote "abc" and the
    // page shows X, an unchanged X leaves "abc" stored; X edited to Y makes Y the user's text.
    if (!ownLine_ || pane.toPlainText() != *ownLine_) {
        userText_ = pane.toPlainText();
    }
    const ShownSample sample =
        ownScript_ != nullptr ? ownScript_->shownInFile(path, entry.Record->FaceIndex, userText_)
                              : ShownSample{userText_, {}};
    // A face the font library cannot draw is not added: drawing it could bring the program down.
    const DrawCheck drawable = fonts_.checkDrawable(path, entry.Record->FaceIndex, sample.text);
    // Returns before the pane's text or `ownLine_` changes, so the next sample starts from the
    // same text.
    if (!drawable.drawable) {
        ShowUndrawableSample(entry, drawable);
        return;
    }
    // Set while no file is added, so the change is not tried again.
    if (pane.toPlainText() != sample.text) {
        pane.setPlainText(sample.text);
    }
    // Remembered only when the text was switched, so the user's own text is not mistaken for a
    // page line.
    ownLine_ = sample.switched() ? std::optional<QString>(sample.text) : std::nullopt;
    fonts_.addFontFile(path);
    fonts_.notifyFontsChanged();
    state_.PreviewSampleFile = path;
    shown_ = entry;

    // A name found here wins and keeps the default styles of PreviewSampleFace; FaceBold and
    // FaceItalic count only in the fallback.
    const std::optional<QString> ownFace = collectionFaceName(entry, path, fonts_);
    const PreviewSampleFace face =
        ownFace ? PreviewSampleFace{*ownFace}
                : previewSampleFace(entry, fonts_, {state_.FaceBold, state_.FaceItalic});
    pane.setFont(
        fontForFace(fonts_, face.faceName, pane.font().pointSizeF(), face.bold, face.italic));
    // Black as after a load; only a sample shown after the empty case below finds it white.
    setTextColour(&pane, Qt::black);
    pane.repaint();
    controls_.lblPreviewSample->setText(QStringLiteral("Sample: ") + trimmedFullName(entry.Text) +
                                        sample.headingMark());
    controls_.lblPreviewSample->adjustSize();
    controls_.lblPreviewSample->repaint();
}

void PreviewSample::memDispPreviewChange() {
    // Without an added file there is no face to try, which also covers text set by
    // ShowPreviewSample itself.
    if (state_.PreviewSampleFile.isEmpty() || !shown_) {
        return;
    }
    const DrawCheck drawable =
        fonts_.checkDrawable(state_.PreviewSampleFile, shown_->Record->FaceIndex,
                             controls_.memDispPreview->toPlainText());
    if (!drawable.drawable) {
        // A copy, because RemovePreviewSampleFont resets `shown_` while the message still needs
        // the entry.
        const PreviewEntry entry = *shown_;
        RemovePreviewSampleFont();
        ShowUndrawableSample(entry, drawable);
    }
}

void PreviewSample::ShowUndrawableSample(const PreviewEntry& entry, const DrawCheck& check) {
    // Comes first, as it writes the plain "Sample" caption that the reason below replaces.
    ShowNoPreviewSample(controls_);
    QPlainTextEdit& pane = *controls_.memDispPreview;
    // The pane no longer names the refused face, even as a family that is gone.
    QFont plain;
    // The size is carried over because the next sample takes its size from the pane's font.
    plain.setPointSizeF(pane.font().pointSizeF());
    pane.setFont(plain);
    controls_.lblPreviewSample->setText(undrawableFontMessage(entry, check));
    controls_.lblPreviewSample->adjustSize();
    controls_.lblPreviewSample->repaint();
}

void PreviewSample::SetAsidePreviewSampleFont() {
    shown_.reset();
    if (state_.PreviewSampleFile.isEmpty()) {
        return;
    }
    fonts_.setAsideFontFile(state_.PreviewSampleFile);
    fonts_.notifyFontsChanged();
    // Cleared last, since the path is needed to set the file aside; once empty, a repeated call
    // does nothing more.
    state_.PreviewSampleFile.clear();
}

void PreviewSample::RemovePreviewSampleFont() {
    // The current file is set aside first, so that the release takes it along with the earlier
    // ones. With no current file, the earlier ones are still released.
    SetAsidePreviewSampleFont();
    fonts_.releaseSetAsideFonts();
}

void PreviewSample::spnPreviewSizeChange() {
    // Reads the sample size box even when the print size box raised the change.
    setPointSizeFrom(*controls_.spnPreviewSize, *controls_.memDispPreview);
}

}  // namespace glyphora
