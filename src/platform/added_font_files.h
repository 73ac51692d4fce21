#pragma once
// The font files added for the rest of the run, kept by the font layer itself: per path the
// ids Qt gave each addition (so that Qt can draw the faces) and the faces the file holds (so
// that enumeration and look-up by family and full name see them). Fontconfig's application
// font set is not used: Qt empties it at the first removal of any font.

#include <QString>
#include <map>
#include <vector>

#include "platform/face_index.h"

namespace glyphora {

class AddedFontFiles {
public:
    // One more addition of the file. False, and nothing added, when the file holds no font
    // that can be used.
    bool add(const QString& path);
    // Undoes one addition; the faces go when the last one is undone. False when the path has
    // no addition in force.
    bool remove(const QString& path);
    // Additions of the path in force.
    int count(const QString& path) const;
    // The faces of every file with an addition in force.
    const FaceIndex& faces() const;
    // The face `index` of the file, while an addition of it is in force; null otherwise.
    const FaceRecord* face(const QString& path, int index) const;

    // The form of a path under which additions are counted.
    static QString normalPath(const QString& path);

private:
    struct File {
        std::vector<int> qtIds;  // one per addition, the last one undone first
        FaceRecords faces;
    };
    std::map<QString, File> files_;
    // Made again at the first look-up after the files changed, so that adding many files in a
    // row indexes their faces once.
    mutable FaceIndex faces_;
    mutable bool facesStale_ = false;
};

}  // namespace glyphora
