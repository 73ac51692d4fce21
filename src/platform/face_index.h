#pragma once
// A set of faces with the look-ups the font services make: the faces of a family and the face
// with a full name, both by face key (cut to 31 characters, without regard to case), and the
// names of the families.

#include <QHash>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <functional>
#include <vector>

#include "platform/face_record.h"

namespace glyphora {

// Faces that a listing names but has not made yet: for each face, in the listing's order, the
// spelling of its first family name and whether it is scalable, and the making of the face.
struct ListedFaces {
    // Each spelling of a family name once, in the order of the first face that has it.
    QStringList spellings;
    // Per face: its place in `spellings`.
    std::vector<int> spellingOf;
    // Per face: whether it is scalable.
    std::vector<bool> scalable;
    // Makes the face at this place of the listing.
    std::function<FaceRecord(std::size_t place)> make;
};

class FaceIndex {
public:
    FaceIndex() = default;
    explicit FaceIndex(FaceRecords faces);
    // A family's faces are made when the family is first asked for, and all faces at the first
    // look-up by full name: a start asks for one family or a few.
    explicit FaceIndex(ListedFaces faces);
    FaceIndex(FaceIndex&&) = default;
    FaceIndex& operator=(FaceIndex&&) = default;
    FaceIndex(const FaceIndex&) = delete;
    FaceIndex& operator=(const FaceIndex&) = delete;

    // The faces whose first family name has this key, in the order they were given; empty when
    // none.
    std::vector<const FaceRecord*> family(const QString& key) const;
    // The face with this full name (any of its full names), preferring the preferred file
    // format; null when none.
    const FaceRecord* fullName(const QString& key) const;
    // The names of the families, each once without regard to case (the first spelling kept),
    // in the order their faces were given; or of the scalable faces alone.
    QStringList familyNames(bool scalableOnly = false) const;

private:
    // The places of a family's faces in the listing, in order.
    using Places = std::vector<std::size_t>;

    void indexFamilies();
    const FaceRecord* faceAt(std::size_t place) const;
    void indexFullNames() const;

    ListedFaces listed_;
    QHash<QString, Places> families_;
    mutable FaceRecords made_;  // the faces made so far; never moved: the look-ups point into it
    mutable std::vector<const FaceRecord*> byPlace_;  // null until that face is made
    mutable QHash<QString, const FaceRecord*> fullNames_;
    mutable bool fullNamesIndexed_ = false;
};

}  // namespace glyphora
