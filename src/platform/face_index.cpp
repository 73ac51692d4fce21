/*
 * Groups faces into families under a cut and case-folded key, and answers look-ups by family, by
 * full name and as a list of family names. Both constructors fill the same per-place arrays, so a
 * place number ties together a face's spelling, its scalable flag and its pointer. Faces come
 * ready made or from the listing's maker at first request. The const look-ups write that cache and
 * the full-name map without locking, so one index must not be used from two threads at once.
 */
#include "platform/face_index.h"

#include <utility>

namespace glyphora {

FaceIndex::FaceIndex(FaceRecords faces) : made_(std::move(faces)) {
    QHash<QString, int> spellingPlaces;
    for (const FaceRecord& face : made_) {
        auto known = spellingPlaces.constFind(face.info.family);
        // Spellings are matched exactly here and differences of case are merged later by key.
        // Families A, B, A give the spellings A, B and the places 0, 1, 0.
        if (known == spellingPlaces.constEnd()) {
            known = spellingPlaces.insert(face.info.family, int(listed_.spellings.size()));
            listed_.spellings << face.info.family;
        }
        listed_.spellingOf.push_back(*known);
        listed_.scalable.push_back(face.scalable);
        // Every slot is filled here, so faceAt never reaches `make`, which this constructor leaves
        // empty.
        byPlace_.push_back(&face);
    }
    indexFamilies();
}

// `listed_` is declared before `byPlace_`, so the size is read from the member after the listing
// has moved in.
FaceIndex::FaceIndex(ListedFaces faces)
    : listed_(std::move(faces)), byPlace_(listed_.spellingOf.size(), nullptr) {
    indexFamilies();
}

void FaceIndex::indexFamilies() {
    // Each spelling is folded once, not once for each of its faces; the places go to their
    // family once every family is in the map, where they no longer move.
    std::vector<QString> keys;
    keys.reserve(std::size_t(listed_.spellings.size()));
    for (const QString& spelling : std::as_const(listed_.spellings)) {
        keys.push_back(faceKey(spelling));
        families_[keys.back()];
    }
    std::vector<Places*> placesOf;
    placesOf.reserve(keys.size());
    for (const QString& key : keys) {
        placesOf.push_back(&families_[key]);
    }
    // Walking the places upwards keeps a family's faces in listing order even when its spellings
    // differ.
    for (std::size_t place = 0; place < listed_.spellingOf.size(); ++place) {
        placesOf[std::size_t(listed_.spellingOf[place])]->push_back(place);
    }
}

const FaceRecord* FaceIndex::faceAt(std::size_t place) const {
    const FaceRecord*& face = byPlace_[place];
    if (face == nullptr) {
        // Growing a deque at its end leaves earlier pointers valid. `made_` is therefore in order
        // of request, not of place.
        face = &made_.emplace_back(listed_.make(place));
    }
    return face;
}

void FaceIndex::indexFullNames() const {
    fullNamesIndexed_ = true;
    for (std::size_t place = 0; place < byPlace_.size(); ++place) {
        const FaceRecord& face = *faceAt(place);
        for (const QString& name : face.fullNames) {
            const FaceRecord*& known = fullNames_[faceKey(name)];
            // The comparison is strict, so among equal ranks the earlier face stays: ranks 1, 0, 0
            // keep the second face.
            if (known == nullptr || face.formatRank < known->formatRank) {
                known = &face;
            }
        }
    }
}

std::vector<const FaceRecord*> FaceIndex::family(const QString& key) const {
    std::vector<const FaceRecord*> faces;
    const auto found = families_.constFind(key);
    if (found != families_.constEnd()) {
        faces.reserve(found->size());
        for (std::size_t place : *found) {
            faces.push_back(faceAt(place));
        }
    }
    return faces;
}

const FaceRecord* FaceIndex::fullName(const QString& key) const {
    if (!fullNamesIndexed_) {
        indexFullNames();
    }
    return fullNames_.value(key, nullptr);
}

QStringList FaceIndex::familyNames(bool scalableOnly) const {
    // The spellings are in the order of their first faces; of the scalable faces, the first
    // scalable face of each spelling decides its place.
    std::vector<int> order;
    std::vector<bool> placed(std::size_t(listed_.spellings.size()), false);
    for (std::size_t place = 0; place < listed_.spellingOf.size(); ++place) {
        const int spelling = listed_.spellingOf[place];
        // With A as a bitmap face, then B and A scalable, the scalable list is B, A and the full
        // list is A, B.
        if (!placed[std::size_t(spelling)] && (listed_.scalable[place] || !scalableOnly)) {
            placed[std::size_t(spelling)] = true;
            order.push_back(spelling);
        }
    }
    QStringList spellings;
    spellings.reserve(qsizetype(order.size()));
    for (int spelling : order) {
        spellings << listed_.spellings[spelling];
    }
    return distinctFamilies(spellings);
}

}  // namespace glyphora
