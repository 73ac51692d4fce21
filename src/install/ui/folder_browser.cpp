/*
 * Passes each choice in the drive, folder and file type boxes on to the controls that depend on
 * it. A drive change moves the folder list, a folder change clears the preview lists before the
 * new files are listed, and a type change or a finished listing just runs ShowFontFiles again.
 */
#include "install/ui/folder_browser.h"

#include <QLabel>
#include <QPushButton>

#include "controls/error_report.h"
#include "controls/file_controls.h"
#include "install/ui/install_page_controls.h"
#include "install/ui/preview_page_updates.h"

namespace glyphora {

FolderBrowser::FolderBrowser(InstallPageControls& controls, MessageBoxes& messages,
                             const std::vector<MountedVolume>& volumes)
    : controls_(controls), messages_(messages), volumes_(volumes) {
    controls_.Drive1->setVolumes(volumes);
    // The box takes its drive from the folder list, so the two agree from the start.
    controls_.Drive1->setDrive(controls_.Dir1->Drive());
}

void FolderBrowser::Drive1Change() {
    const WaitCursor wait;
    const QString drive = controls_.Drive1->Drive();
    if (!controls_.Dir1->setDrive(drive)) {
        messages_.error(QStringLiteral("Error reading drive ") + drive);
        controls_.Drive1->setDrive(controls_.Dir1->Drive());
    }
}

void FolderBrowser::openFolder(const QString& folder) {
    controls_.Drive1->setDrive(volumeRootOf(volumes_, folder));
    Drive1Change();
    controls_.Dir1->setDirectory(folder);
}

void FolderBrowser::Dir1Change() {
    const WaitCursor wait;
    // An entry's record holds a file name without its folder, so entries of the old folder must go
    // first.
    ResetPreviewLists(controls_);
    controls_.cmdPreview->setEnabled(false);
    controls_.File1->setDirectory(controls_.Dir1->Directory());
    ShowFontFiles(controls_);
    UpdatePreviewCounts(controls_);
}

void FolderBrowser::Filter1Change() {
    const WaitCursor wait;
    ShowFontFiles(controls_);
}

void FolderBrowser::File1Listed() {
    ShowFontFiles(controls_);
}

}  // namespace glyphora
