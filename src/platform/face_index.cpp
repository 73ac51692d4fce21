#include "platform/face_index.h"

namespace glyphora {

FaceIndex::FaceIndex(FaceRecords faces) : faces_(std::move(faces)) {
    // Each spelling of a family is folded once, not once for each of its faces.
    QHash<QString, QString> keys;
    for (const FaceRecord& face : faces_) {
        auto key = keys.constFind(face.info.family);
        if (key == keys.constEnd()) {
            key = keys.insert(face.info.family, faceKey(face.info.family));
        }
        families_[*key].push_back(&face);
    }
}

void FaceIndex::indexFullNames() const {
    fullNamesIndexed_ = true;
    for (const FaceRecord& face : faces_) {
        for (const QString& name : face.fullNames) {
            const FaceRecord*& known = fullNames_[faceKey(name)];
            if (known == nullptr || face.formatRank < known->formatRank) {
                known = &face;
            }
        }
    }
}

std::vector<const FaceRecord*> FaceIndex::family(const QString& key) const {
    return families_.value(key);
}

const FaceRecord* FaceIndex::fullName(const QString& key) const {
    if (!fullNamesIndexed_) {
        indexFullNames();
    }
    return fullNames_.value(key, nullptr);
}

std::vector<const FaceRecord*> FaceIndex::all(bool scalableOnly) const {
    std::vector<const FaceRecord*> result;
    result.reserve(faces_.size());
    for (const FaceRecord& face : faces_) {
        if (face.scalable || !scalableOnly) {
            result.push_back(&face);
        }
    }
    return result;
}

}  // namespace glyphora
