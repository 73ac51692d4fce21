#pragma once
// The fonts fontconfig offered when this snapshot was taken. The first snapshot of the run reads
// the configuration Qt draws with, so that it is loaded once; later snapshots read through a
// configuration of our own (loaded from the same fonts.conf), so that reloading never disturbs
// Qt's.

#include <fontconfig/fontconfig.h>

#include <QByteArray>
#include <QHash>
#include <QPair>
#include <QString>
#include <ctime>
#include <memory>

#include "platform/face_index.h"
#include "platform/fontconfig_faces.h"

namespace glyphora {

class FontconfigSnapshot {
public:
    // Loads a configuration of its own and lists its fonts once.
    FontconfigSnapshot();
    // Lists the fonts of the configuration Qt draws with: their patterns are read on a thread of
    // their own from now on, grouped by family at the first question, and each family's faces
    // made when that family is first asked for.
    struct SharedConfig {};
    explicit FontconfigSnapshot(SharedConfig);
    ~FontconfigSnapshot();
    FontconfigSnapshot(const FontconfigSnapshot&) = delete;
    FontconfigSnapshot& operator=(const FontconfigSnapshot&) = delete;

    const FaceIndex& faces() const;

    // The charset of the listed face `faceIndex` of the file, as the configuration keeps it
    // (for a cached folder, in fontconfig's mapped cache); null when no listed face is that.
    const FcCharSet* charsetOf(const QString& path, int faceIndex) const;

    // Whether a font folder or configuration file changed since the snapshot was taken (the
    // test fontconfig makes itself, for our configuration).
    bool isStale() const;

    // Brings fontconfig's cache of the folder and its subfolders up to date, as `fc-cache`
    // does for one folder, so that programs started afterwards find its fonts without a scan.
    void refreshFolderCache(const QString& folder) const;

private:
    FcConfig* config_ = nullptr;
    timespec takenAt_{};
    mutable std::unique_ptr<FaceListing> listing_;
    mutable FaceIndex faces_;
    // The listed patterns by file and face index, made at the first charset asked for.
    mutable QHash<QPair<QByteArray, int>, FcPattern*> patternsByFile_;
    mutable bool patternsIndexed_ = false;
};

}  // namespace glyphora
