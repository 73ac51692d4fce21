#pragma once
// A set of faces with the look-ups the font services make: the faces of a family and the face
// with a full name, both by face key (cut to 31 characters, without regard to case).

#include <QHash>
#include <QString>
#include <vector>

#include "platform/face_record.h"

namespace glyphora {

class FaceIndex {
public:
    FaceIndex() = default;
    explicit FaceIndex(FaceRecords faces);
    FaceIndex(FaceIndex&&) = default;
    FaceIndex& operator=(FaceIndex&&) = default;
    FaceIndex(const FaceIndex&) = delete;
    FaceIndex& operator=(const FaceIndex&) = delete;

    // The faces whose first family name has this key; empty when none.
    std::vector<const FaceRecord*> family(const QString& key) const;
    // The face with this full name (any of its full names), preferring the preferred file
    // format; null when none.
    const FaceRecord* fullName(const QString& key) const;
    // Every face, in the order they were given, or the scalable ones alone.
    std::vector<const FaceRecord*> all(bool scalableOnly = false) const;

private:
    // Most runs look no face up by its full name, or not until long after the start: that
    // index is made at the first such look-up.
    void indexFullNames() const;

    FaceRecords faces_;  // never changed after construction: the maps point into it
    QHash<QString, std::vector<const FaceRecord*>> families_;
    mutable QHash<QString, const FaceRecord*> fullNames_;
    mutable bool fullNamesIndexed_ = false;
};

}  // namespace glyphora
