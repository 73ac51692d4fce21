#pragma once
// The fonts fontconfig offered when this snapshot was taken, read through a configuration of
// our own (loaded from the same fonts.conf as every other program), so that reloading it never
// disturbs the configuration Qt draws with.

#include <fontconfig/fontconfig.h>

#include <QString>
#include <ctime>

#include "platform/face_index.h"

namespace glyphora {

class FontconfigSnapshot {
public:
    // Loads the configuration and lists its fonts once.
    FontconfigSnapshot();
    ~FontconfigSnapshot();
    FontconfigSnapshot(const FontconfigSnapshot&) = delete;
    FontconfigSnapshot& operator=(const FontconfigSnapshot&) = delete;

    const FaceIndex& faces() const { return faces_; }

    // Whether a font folder or configuration file changed since the snapshot was taken (the
    // test fontconfig makes itself, for our configuration).
    bool isStale() const;

    // Brings fontconfig's cache of the folder and its subfolders up to date, as `fc-cache`
    // does for one folder, so that programs started afterwards find its fonts without a scan.
    void refreshFolderCache(const QString& folder) const;

private:
    FcConfig* config_ = nullptr;
    timespec takenAt_{};
    FaceIndex faces_;
};

}  // namespace glyphora
