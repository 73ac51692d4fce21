#pragma once
// The upper part of the Preview/Install page: choosing a drive and a folder, which resets the
// page and lists the folder's font files.

#include <QString>
#include <vector>

#include "system/mounted_volumes.h"
#include "system/user_interaction.h"

namespace glyphora {

struct InstallPageControls;

class FolderBrowser {
  public:
    // Fills the drive box with `volumes` (the root first) and chooses the root.
    FolderBrowser(InstallPageControls& controls, MessageBoxes& messages,
                  const std::vector<MountedVolume>& volumes);

    // The user chose another drive: the folder list moves to it, or, when it cannot be read,
    // "Error reading drive " and the drive's name, and the drive box goes back.
    void Drive1Change();
    // The folder changed: the lists are reset and the folder's font files counted (a big
    // folder once the file list has listed it).
    void Dir1Change();
    // The file type changed: the file list shows the folder's files of that type and they are
    // counted; the lists of entries stay as they are.
    void Filter1Change();
    // The file list has finished listing a big folder: its files are counted.
    void File1Listed();

    // Moves the drive box and the folder list to `folder` (absolute), as the user choosing its
    // drive and then the folder would.
    void openFolder(const QString& folder);

  private:
    InstallPageControls& controls_;
    MessageBoxes& messages_;
    std::vector<MountedVolume> volumes_;
};

}  // namespace glyphora
