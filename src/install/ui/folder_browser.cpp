#include "install/ui/folder_browser.h"

#include <QLabel>
#include <QPushButton>

#include "controls/error_report.h"
#include "controls/file_controls.h"
#include "install/ui/install_page_controls.h"
#include "install/ui/preview_page_updates.h"

namespace glyphora {

FolderBrowser::FolderBrowser(InstallPage& page, MessageBoxes& messages,
                             const std::vector<MountedVolume>& volumes)
    : page_(page), messages_(messages), volumes_(volumes) {
    page_.Drive1->setVolumes(volumes);
    page_.Drive1->setDrive(page_.Dir1->Drive());
}

void FolderBrowser::Drive1Change() {
    const WaitCursor wait;
    const QString drive = page_.Drive1->Drive();
    if (!page_.Dir1->setDrive(drive)) {
        messages_.error(QStringLiteral("Error reading drive ") + drive);
        page_.Drive1->setDrive(page_.Dir1->Drive());
    }
}

void FolderBrowser::openFolder(const QString& folder) {
    page_.Drive1->setDrive(volumeRootOf(volumes_, folder));
    Drive1Change();
    page_.Dir1->setDirectory(folder);
}

void FolderBrowser::Dir1Change() {
    const WaitCursor wait;
    ResetPreviewLists(page_);
    page_.cmdPreview->setEnabled(false);
    page_.File1->setDirectory(page_.Dir1->Directory());
    ShowFontFiles(page_);
    UpdatePreviewCounts(page_);
}

void FolderBrowser::Filter1Change() {
    const WaitCursor wait;
    ShowFontFiles(page_);
}

}  // namespace glyphora
