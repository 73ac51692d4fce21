#include "platform/fontconfig_snapshot.h"

#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include "platform/fontconfig_faces.h"
#include "system/file_names.h"

namespace glyphora {
namespace {

// File times come from a coarse clock that may lag the real time a little: anything changed
// this close before the snapshot counts as possibly unseen.
constexpr time_t kTimestampSlackSeconds = 1;

bool isAfter(const timespec& a, const timespec& b) {
    return a.tv_sec > b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec > b.tv_nsec);
}

// Whether any path of the list (consumed) was modified after `moment`.
bool anyModifiedAfter(FcStrList* paths, const timespec& moment) {
    if (paths == nullptr) {
        return false;
    }
    bool modified = false;
    while (FcChar8* path = FcStrListNext(paths)) {
        struct stat info {};
        if (::stat(reinterpret_cast<const char*>(path), &info) == 0 &&
            isAfter(info.st_mtim, moment)) {
            modified = true;
            break;
        }
    }
    FcStrListDone(paths);
    return modified;
}

// `done` holds the real paths of the folders rescanned, so that a link back up the tree ends
// the walk.
void rescanFolder(const QByteArray& folder, FcConfig* config, QSet<QString>& done) {
    const QString real = QFileInfo(QFile::decodeName(folder)).canonicalFilePath();
    if (real.isEmpty() || done.contains(real)) {
        return;
    }
    done.insert(real);
    // Forced: the folder is scanned afresh and its cache file written.
    FcCache* cache =
        FcDirCacheRead(reinterpret_cast<const FcChar8*>(folder.constData()), FcTrue, config);
    if (cache == nullptr) {
        return;
    }
    for (int i = 0; i < FcCacheNumSubdir(cache); ++i) {
        rescanFolder(QByteArray(reinterpret_cast<const char*>(FcCacheSubdir(cache, i))), config,
                     done);
    }
    FcDirCacheUnload(cache);
}

}  // namespace

FontconfigSnapshot::FontconfigSnapshot() {
    clock_gettime(CLOCK_REALTIME, &takenAt_);
    takenAt_.tv_sec -= kTimestampSlackSeconds;
    config_ = FcInitLoadConfigAndFonts();
    faces_ = FaceIndex(listedFaces(config_));
}

FontconfigSnapshot::FontconfigSnapshot(SharedConfig) {
    clock_gettime(CLOCK_REALTIME, &takenAt_);
    takenAt_.tv_sec -= kTimestampSlackSeconds;
    // The configuration Qt draws with: loading it once serves both.
    config_ = FcConfigReference(nullptr);
    listing_ = std::make_unique<FaceListing>(config_);
}

FontconfigSnapshot::~FontconfigSnapshot() {
    // The listing reads the configuration until it is done.
    listing_.reset();
    if (config_ != nullptr) {
        FcConfigDestroy(config_);
    }
}

const FaceIndex& FontconfigSnapshot::faces() const {
    if (listing_ != nullptr) {
        faces_ = FaceIndex(listing_->take());
        listing_.reset();
    }
    return faces_;
}

const FcCharSet* FontconfigSnapshot::charsetOf(const QString& path, int faceIndex) const {
    if (config_ == nullptr) {
        return nullptr;
    }
    if (!patternsIndexed_) {
        patternsIndexed_ = true;
        const FcFontSet* set = FcConfigGetFonts(config_, FcSetSystem);
        for (int i = 0; set != nullptr && i < set->nfont; ++i) {
            FcChar8* file = nullptr;
            int index = 0;
            if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) != FcResultMatch) {
                continue;
            }
            FcPatternGetInteger(set->fonts[i], FC_INDEX, 0, &index);
            // The first pattern of a face is the one its listing made it from.
            const QPair<QByteArray, int> key{QByteArray(reinterpret_cast<const char*>(file)),
                                             index};
            if (!patternsByFile_.contains(key)) {
                patternsByFile_.insert(key, set->fonts[i]);
            }
        }
    }
    FcPattern* pattern = patternsByFile_.value({encodeFileName(path), faceIndex}, nullptr);
    FcCharSet* charset = nullptr;
    if (pattern == nullptr ||
        FcPatternGetCharSet(pattern, FC_CHARSET, 0, &charset) != FcResultMatch) {
        return nullptr;
    }
    return charset;
}

bool FontconfigSnapshot::isStale() const {
    if (config_ == nullptr) {
        return false;
    }
    return anyModifiedAfter(FcConfigGetFontDirs(config_), takenAt_) ||
           anyModifiedAfter(FcConfigGetConfigFiles(config_), takenAt_) ||
           anyModifiedAfter(FcConfigGetConfigDirs(config_), takenAt_);
}

void FontconfigSnapshot::refreshFolderCache(const QString& folder) const {
    if (config_ == nullptr || folder.isEmpty()) {
        return;
    }
    QString path = folder;
    while (path.size() > 1 && path.endsWith(QLatin1Char('/'))) {
        path.chop(1);
    }
    QSet<QString> done;
    rescanFolder(QFile::encodeName(path), config_, done);
}

}  // namespace glyphora
