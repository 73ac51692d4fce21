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

void setCaption(QLabel* label, const QString& caption) {
    label->setText(caption);
    label->adjustSize();
}

void applyButtonStates(InstallPage& page, const PreviewButtonStates& states) {
    page.cmdAdd->setEnabled(states.add);
    page.cmdAddAll->setEnabled(states.addAll);
    page.cmdRemove->setEnabled(states.remove);
    page.cmdRemoveAll->setEnabled(states.removeAll);
    page.cmdInstall->setEnabled(states.install);
    page.cmdPreviewPrint->setEnabled(states.print);
}

}  // namespace

void UpdatePreviewCounts(InstallPage& page) {
    setCaption(page.lblPAvailable,
               QStringLiteral("Available Fonts: %1").arg(page.lstPreview->entries().count()));
    setCaption(page.lblPSelected,
               QStringLiteral("Selected Fonts: %1").arg(page.lstSelected->entries().count()));
}

void UpdatePreviewButtons(InstallPage& page) {
    applyButtonStates(page,
                      previewButtonRule(page.lstPreview->entries(), page.lstSelected->entries()));
    UpdatePreviewCounts(page);
}

void ShowNoPreviewSample(InstallPage& page) {
    setCaption(page.lblPreviewSample, QStringLiteral("Sample"));
    setTextColour(page.memDispPreview, Qt::white);
}

void ShowFontFiles(InstallPage& page) {
    const int files = page.File1->count();
    setCaption(page.lblFontFiles, QStringLiteral("Font Files: %1").arg(files));
    page.cmdPreview->setEnabled(files >= 1 && page.lstPreview2->entries().count() == 0);
}

void ResetFileType(InstallPage& page) {
    page.Filter1->setFilterIndex(kDefaultFontFileType);
    ShowFontFiles(page);
}

void ResetPreviewLists(InstallPage& page) {
    page.lstPreview->entries().clear();
    page.lstPreview2->entries().clear();
    page.lstSelected->entries().clear();
    applyButtonStates(page, PreviewButtonStates{});
    ShowNoPreviewSample(page);
}

}  // namespace glyphora
