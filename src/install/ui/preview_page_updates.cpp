/*
 * Derives the page's captions, button states and sample colour from the current contents of its
 * lists. The functions keep no state of their own, so each must be called after the lists or the
 * file type have changed. UpdatePreviewButtons includes the counters, while ResetPreviewLists
 * leaves them to its caller.
 */
#include "install/ui/preview_page_updates.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "controls/file_controls.h"
#include "controls/window_style.h"
#include "install/font_file_types.h"
#include "install/preview_moves.h"
#include "install/ui/install_page_controls.h"
#include "install/ui/preview_list_box.h"

namespace glyphora {
namespace {

// The label is refitted to its text, since a longer count would otherwise be cut off at the old
// width.
void setCaption(QLabel* label, const QString& caption) {
    label->setText(caption);
    label->adjustSize();
}

void applyButtonStates(InstallPageControls& controls, const PreviewButtonStates& states) {
    controls.cmdAdd->setEnabled(states.add);
    controls.cmdAddAll->setEnabled(states.addAll);
    controls.cmdRemove->setEnabled(states.remove);
    controls.cmdRemoveAll->setEnabled(states.removeAll);
    controls.cmdInstall->setEnabled(states.install);
    controls.cmdPreviewPrint->setEnabled(states.print);
}

}  // namespace

void UpdatePreviewCounts(InstallPageControls& controls) {
    setCaption(controls.lblPAvailable,
               QStringLiteral("Available Fonts: %1").arg(controls.lstPreview->entries().count()));
    setCaption(controls.lblPSelected,
               QStringLiteral("Selected Fonts: %1").arg(controls.lstSelected->entries().count()));
}

void UpdatePreviewButtons(InstallPageControls& controls) {
    applyButtonStates(controls, previewButtonRule(controls.lstPreview->entries(),
                                                  controls.lstSelected->entries()));
    UpdatePreviewCounts(controls);
}

void ShowNoPreviewSample(InstallPageControls& controls) {
    setCaption(controls.lblPreviewSample, QStringLiteral("Sample"));
    // Only the colour changes: the text stays in the pane, where the next sample reads it back.
    setTextColour(controls.memDispPreview, Qt::white);
}

void ShowFontFiles(InstallPageControls& controls) {
    // The count is not final during a listing, so no number is shown and no load can start on a
    // partial list.
    if (controls.File1->isListing()) {
        setCaption(controls.lblFontFiles, QStringLiteral("Font Files: \u2026"));
        controls.cmdPreview->setEnabled(false);
        return;
    }
    const int files = controls.File1->count();
    setCaption(controls.lblFontFiles, QStringLiteral("Font Files: %1").arg(files));
    // With 12 files and an empty lstPreview2 the button is enabled; once a load has found fonts it
    // stays disabled until lstPreview2 is cleared.
    controls.cmdPreview->setEnabled(files >= 1 && controls.lstPreview2->entries().count() == 0);
}

void ResetFileType(InstallPageControls& controls) {
    // The filter comes first, because ShowFontFiles counts what File1 lists under it.
    controls.Filter1->setFilterIndex(kDefaultFontFileType);
    ShowFontFiles(controls);
}

void ResetPreviewLists(InstallPageControls& controls) {
    controls.lstPreview->entries().clear();
    // Must be empty before ResetFileType runs, or Preview Fonts would stay disabled.
    controls.lstPreview2->entries().clear();
    controls.lstSelected->entries().clear();
    applyButtonStates(controls, PreviewButtonStates{});
    ShowNoPreviewSample(controls);
}

}  // namespace glyphora
