#pragma once
// The font files added for the rest of the run, kept by the font layer itself: per path the
// ids Qt gave each addition (so that Qt can draw the faces) and the faces the file holds (so
// that enumeration and look-up by family and full name see them). Fontconfig's application
// font set is not kept to: Qt empties it at the first removal of any font.
//
// Every removal from Qt makes Qt read every installed face again at its next use, so a file
// that is likely to come back soon (the sample of a list being moved through) can be set aside
// instead: its faces leave the look-ups at once, but Qt keeps it until the set-aside files are
// released. Adding it again costs nothing then, unless a file registered after it shares one of
// its families: Qt draws a family with the faces registered last, so the file is registered
// once more and draws its own faces again.
//
// A file's faces are taken from what Qt read of it when it was added (fontconfig's patterns), so
// that the file is read, and its character sets computed, once.

#include <QDateTime>
#include <QString>
#include <map>
#include <optional>
#include <vector>

#include "platform/face_index.h"
#include "system/character_coverage.h"

namespace glyphora {

class AddedFontFiles {
public:
    // One more addition of the file. False, and nothing added, when the file holds no font
    // that can be used.
    bool add(const QString& path);
    // Undoes one addition; the faces go when the last one is undone. False when the path has
    // no addition in force.
    bool remove(const QString& path);
    // Undoes one addition like remove, but Qt keeps the file registered until releaseSetAside.
    bool setAside(const QString& path);
    // Removes from Qt every file set aside that has no addition in force.
    void releaseSetAside();
    // Additions of the path in force.
    int count(const QString& path) const;
    // The faces of every file with an addition in force.
    const FaceIndex& faces() const;
    // The face `index` of the file, while an addition of it is in force; null otherwise.
    const FaceRecord* face(const QString& path, int index) const;
    // The coverage of the face `index` of a file added or set aside, as Qt computed it when it
    // read the file; null when the file is not known or Qt's reading was not kept.
    CoveragePtr coverage(const QString& path, int index) const;

    // The form of a path under which additions are counted.
    static QString normalPath(const QString& path);

private:
    struct File {
        int additions = 0;       // 0: set aside, still registered with Qt
        std::vector<int> qtIds;  // registrations with Qt in force, the last made last
        FaceRecords faces;
        // Per face index, the coverage of the charset Qt computed when it read the file.
        std::map<int, CoveragePtr> coverages;
        qint64 size = 0;  // the file as it was read, to know it again after being set aside
        QDateTime modified;
    };
    using Files = std::map<QString, File>;

    // Registers the file with Qt once more; false when Qt refuses it.
    bool registerWithQt(const QString& key, File& file);
    // Registers a file not known yet and takes its faces from what Qt read of it; false when Qt
    // refuses it or it holds no face that can be used.
    bool registerNewFile(const QString& key, File& file);
    // After a removal, lets Qt read its fonts again before anything is added, and notes which
    // file draws each family then.
    void settleQt();
    void noteOwner(const QString& key, const File& file);
    void unregisterFromQt(int id);
    // Whether Qt draws every family of the file with the file's own faces.
    bool drawsOwnFamilies(const QString& key, const File& file) const;
    void forget(Files::iterator file);

    Files files_;
    // Per family (faceKey), the file whose faces Qt draws it with: the one registered last.
    std::map<QString, QString> owners_;
    // A removal made Qt read its fonts anew at its next use, in the order of their ids.
    bool qtRereads_ = false;
    // Made again at the first look-up after the files changed, so that adding many files in a
    // row indexes their faces once.
    mutable FaceIndex faces_;
    mutable bool facesStale_ = false;
};

}  // namespace glyphora
