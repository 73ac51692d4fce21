/*
 * Counts additions of font files per normalised path and keeps the faces each file holds. A file
 * is checked and its faces are read at its first addition; later ones only register it with Qt
 * again and store another id. Removal gives back one id at a time, and the entry goes with the
 * last. The combined face index is rebuilt on demand, when facesStale_ says that the set of files
 * has changed.
 */
#include "platform/added_font_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>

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

}  // namespace

// "/a/b/../f.ttf" and "/a/f.ttf" count as one file. Symbolic links are not resolved, so a link and
// its target count separately.
QString AddedFontFiles::normalPath(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

bool AddedFontFiles::add(const QString& path) {
    const QString key = normalPath(path);
    auto known = files_.find(key);
    FaceRecords faces;
    if (known == files_.end()) {
        if (!fontFileComplete(key)) {
            return false;
        }
        faces = queryFontFile(key);
        if (faces.empty()) {
            return false;
        }
    }
    // The entry in files_ is made only after Qt has accepted the file, so a failure leaves no
    // trace.
    const int id = addToQt(key);
    if (id < 0) {
        return false;
    }
    if (known == files_.end()) {
        files_[key] = File{{id}, std::move(faces)};
        facesStale_ = true;
    } else {
        known->second.qtIds.push_back(id);
    }
    return true;
}

bool AddedFontFiles::remove(const QString& path) {
    const auto known = files_.find(normalPath(path));
    if (known == files_.end()) {
        return false;
    }
    File& file = known->second;
    // An entry always holds at least one id, so back() is valid. After two additions the first
    // removal leaves one id and the faces; the second erases the entry.
    QFontDatabase::removeApplicationFont(file.qtIds.back());
    file.qtIds.pop_back();
    if (file.qtIds.empty()) {
        files_.erase(known);
        facesStale_ = true;
    }
    return true;
}

int AddedFontFiles::count(const QString& path) const {
    const auto known = files_.find(normalPath(path));
    return known == files_.end() ? 0 : static_cast<int>(known->second.qtIds.size());
}

// The pointer leads into the stored entry and is valid only until the last addition of the path is
// undone.
const FaceRecord* AddedFontFiles::face(const QString& path, int index) const {
    const auto known = files_.find(normalPath(path));
    if (known == files_.end()) {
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
            all.insert(all.end(), file.faces.begin(), file.faces.end());
        }
        faces_ = FaceIndex(std::move(all));
        facesStale_ = false;
    }
    return faces_;
}

}  // namespace glyphora
