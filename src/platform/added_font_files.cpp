/*
 * Keeps a count of additions per normalised path and brings Qt's registrations in line with it. A
 * new path goes through registerNewFile, which also takes its faces, while a known one needs at
 * most registerWithQt. Removals from Qt go through unregisterFromQt, which sets qtRereads_ and
 * leaves owners_ out of date until settleQt rebuilds it before the next registration. A count that
 * leaves or reaches zero sets facesStale_, and faces() then builds its index anew.
 */
#include "platform/added_font_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <algorithm>

#include "platform/charset_coverage.h"
#include "platform/font_file_check.h"
#include "platform/fontconfig_faces.h"
#include "system/file_names.h"

namespace glyphora {
namespace {

// Adds the file to Qt's font database. Qt opens a file by its name only where its own file
// functions reach that name; a file whose name is no UTF-8 is given to Qt by its bytes.
int addToQt(const QString& path) {
    if (qtReachesFileName(path)) {
        return QFontDatabase::addApplicationFont(path);
    }
    QFile file;
    if (!openFileForReading(file, path)) {
        return -1;
    }
    return QFontDatabase::addApplicationFontFromData(file.readAll());
}

// The coverage of each face among the application fonts from the `first` one on, by its face
// index, from the charsets Qt has just computed.
std::map<int, CoveragePtr> coveragesReadByQt(int first) {
    std::map<int, CoveragePtr> coverages;
    const FcFontSet* set = FcConfigGetFonts(nullptr, FcSetApplication);
    for (int i = std::max(first, 0); set != nullptr && i < set->nfont; ++i) {
        int index = 0;
        FcCharSet* charset = nullptr;
        if (FcPatternGetInteger(set->fonts[i], FC_INDEX, 0, &index) == FcResultMatch &&
            FcPatternGetCharSet(set->fonts[i], FC_CHARSET, 0, &charset) == FcResultMatch) {
            // fontconfig puts a variable font's named instance in the upper 16 bits of the index,
            // so 0x20001 is kept under face 1. The first pattern of a face wins; later ones for
            // the same face change nothing.
            coverages.try_emplace(index & 0xFFFF, charsetCoverage(charset));
        }
    }
    return coverages;
}

}  // namespace

QString AddedFontFiles::normalPath(const QString& path) {
    // The path is tidied as text and symbolic links are not followed, so a link and its target are
    // counted as two files.
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

void AddedFontFiles::settleQt() {
    if (!qtRereads_) {
        return;
    }
    // Qt reads its fonts again, the added ones in the order of their ids, before it takes the
    // next one, which then comes last.
    QFontDatabase::families();
    qtRereads_ = false;
    // Sorting by id replays the registrations in order across files. With ids 0 and 3 for one file
    // and 1 for another that shares a family, the first file is noted last and owns it.
    std::map<int, const QString*> byId;
    for (const auto& [path, known] : files_) {
        for (const int id : known.qtIds) {
            byId[id] = &path;
        }
    }
    owners_.clear();
    for (const auto& [id, path] : byId) {
        noteOwner(*path, files_.at(*path));
    }
}

void AddedFontFiles::noteOwner(const QString& key, const File& file) {
    for (const FaceRecord& face : file.faces) {
        owners_[faceKey(face.info.family)] = key;
    }
}

bool AddedFontFiles::registerWithQt(const QString& key, File& file) {
    settleQt();
    const int id = addToQt(key);
    if (id < 0) {
        return false;
    }
    file.qtIds.push_back(id);
    noteOwner(key, file);
    return true;
}

bool AddedFontFiles::registerNewFile(const QString& key, File& file) {
    settleQt();
    // The count has to be taken after settleQt, whose reread can change the application fonts, and
    // before addToQt, so that the patterns from this position on are those of the new file.
    const int first = applicationPatternCount();
    const int id = addToQt(key);
    if (id < 0) {
        return false;
    }
    std::optional<FaceRecords> read = facesReadByQt(first, key);
    if (read) {
        file.coverages = coveragesReadByQt(first);
    }
    file.faces = read ? std::move(*read) : queryFontFile(key);
    if (file.faces.empty()) {
        // The id is not in qtIds yet, so nothing else would take this registration back.
        unregisterFromQt(id);
        return false;
    }
    file.qtIds.push_back(id);
    noteOwner(key, file);
    return true;
}

void AddedFontFiles::unregisterFromQt(int id) {
    QFontDatabase::removeApplicationFont(id);
    qtRereads_ = true;
}

bool AddedFontFiles::drawsOwnFamilies(const QString& key, const File& file) const {
    // With a reread pending, owners_ may name files that are gone, so the answer is no and add
    // registers the file again.
    if (qtRereads_) {
        return false;
    }
    for (const FaceRecord& face : file.faces) {
        const auto owner = owners_.find(faceKey(face.info.family));
        if (owner == owners_.end() || owner->second != key) {
            return false;
        }
    }
    return true;
}

void AddedFontFiles::forget(Files::iterator file) {
    for (const int id : file->second.qtIds) {
        unregisterFromQt(id);
    }
    files_.erase(file);
}

bool AddedFontFiles::add(const QString& path) {
    const QString key = normalPath(path);
    auto known = files_.find(key);
    // Only a file without an addition in force is compared with the disk; one in use keeps the
    // faces it was read with.
    if (known != files_.end() && known->second.additions == 0) {
        const QFileInfo info(key);
        if (info.size() != known->second.size || info.lastModified() != known->second.modified) {
            // Changed while it was set aside: read afresh.
            forget(known);
            known = files_.end();
        }
    }
    if (known == files_.end()) {
        if (!fontFileComplete(key)) {
            return false;
        }
        File file;
        const QFileInfo info(key);
        // Taken before Qt reads the file, so a change made during the reading shows up as a
        // difference later.
        file.size = info.size();
        file.modified = info.lastModified();
        if (!registerNewFile(key, file)) {
            return false;
        }
        file.additions = 1;
        files_[key] = std::move(file);
        facesStale_ = true;
        return true;
    }
    File& file = known->second;
    const bool setAside = file.additions == 0;
    // A file set aside that Qt still draws by its own faces needs no registration.
    if (!(setAside && drawsOwnFamilies(key, file)) && !registerWithQt(key, file)) {
        return false;
    }
    ++file.additions;
    if (setAside) {
        facesStale_ = true;
    }
    return true;
}

bool AddedFontFiles::remove(const QString& path) {
    const auto known = files_.find(normalPath(path));
    if (known == files_.end() || known->second.additions == 0) {
        return false;
    }
    File& file = known->second;
    // A file can have more ids than additions: add, add, setAside leaves one addition and two ids.
    // The last undo therefore drops them all through forget, and an earlier one takes back just
    // the newest.
    if (--file.additions == 0) {
        forget(known);
        facesStale_ = true;
    } else if (file.qtIds.size() > 1) {
        unregisterFromQt(file.qtIds.back());
        file.qtIds.pop_back();
    }
    return true;
}

bool AddedFontFiles::setAside(const QString& path) {
    const auto known = files_.find(normalPath(path));
    if (known == files_.end() || known->second.additions == 0) {
        return false;
    }
    if (--known->second.additions == 0) {
        facesStale_ = true;
    }
    return true;
}

void AddedFontFiles::releaseSetAside() {
    for (auto file = files_.begin(); file != files_.end();) {
        // forget erases the entry, so the step forward is taken first; iterators to other entries
        // of the map stay valid.
        const auto next = std::next(file);
        if (file->second.additions == 0) {
            forget(file);
        }
        file = next;
    }
}

CoveragePtr AddedFontFiles::coverage(const QString& path, int index) const {
    const auto known = files_.find(normalPath(path));
    if (known == files_.end()) {
        return nullptr;
    }
    const auto kept = known->second.coverages.find(index);
    return kept == known->second.coverages.end() ? nullptr : kept->second;
}

int AddedFontFiles::count(const QString& path) const {
    const auto known = files_.find(normalPath(path));
    return known == files_.end() ? 0 : known->second.additions;
}

// The pointer leads into the stored record, so it holds until the file is forgotten by remove,
// releaseSetAside or an add that finds it changed.
const FaceRecord* AddedFontFiles::face(const QString& path, int index) const {
    const auto known = files_.find(normalPath(path));
    if (known == files_.end() || known->second.additions == 0) {
        return nullptr;
    }
    for (const FaceRecord& face : known->second.faces) {
        if (face.info.index == index) {
            return &face;
        }
    }
    return nullptr;
}

const FaceIndex& AddedFontFiles::faces() const {
    if (facesStale_) {
        FaceRecords all;
        for (const auto& [path, file] : files_) {
            if (file.additions > 0) {
                all.insert(all.end(), file.faces.begin(), file.faces.end());
            }
        }
        faces_ = FaceIndex(std::move(all));
        facesStale_ = false;
    }
    return faces_;
}

}  // namespace glyphora
