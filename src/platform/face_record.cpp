/*
 * Holds the rules for comparing faces and choosing among them: the key names meet under, which
 * duplicates are dropped, how a family is ordered and which face stands for it. The functions keep
 * no state and only borrow the records they are pointed to; distinctFaces returns copies, while
 * regularFace returns one of the pointers it was given.
 */
#include "platform/face_record.h"

#include <QSet>
#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace glyphora {
namespace {

constexpr int kRegularWeight = 80;
constexpr int kNormalWidth = 100;

// Widths 75 and 125 are equally far from 100, so the width itself then puts 75 first.
auto displayOrder(const FaceRecord& f) {
    return std::make_tuple(f.slant, f.weight, std::abs(f.width - kNormalWidth), f.width,
                           f.info.styleName.toCaseFolded(), f.info.file, f.info.index);
}

}  // namespace

QString faceKey(const QString& name) {
    return name.left(kMaxFaceNameLength).toCaseFolded();
}

std::vector<FaceInfo> distinctFaces(std::vector<const FaceRecord*> faces) {
    // Best format first makes the first face seen of each style the one to keep; the stable sort
    // lets the earlier face win among equal ranks.
    std::stable_sort(faces.begin(), faces.end(), [](const FaceRecord* a, const FaceRecord* b) {
        return a->formatRank < b->formatRank;
    });
    QSet<QString> styles;
    std::vector<const FaceRecord*> kept;
    for (const FaceRecord* face : faces) {
        const QString style = face->style.toCaseFolded();
        if (!styles.contains(style)) {
            styles.insert(style);
            kept.push_back(face);
        }
    }
    std::sort(kept.begin(), kept.end(), [](const FaceRecord* a, const FaceRecord* b) {
        return displayOrder(*a) < displayOrder(*b);
    });
    std::vector<FaceInfo> result;
    result.reserve(kept.size());
    for (const FaceRecord* face : kept) {
        result.push_back(face->info);
    }
    return result;
}

const FaceRecord* regularFace(const std::vector<const FaceRecord*>& faces) {
    // Slant outweighs weight: a roman of weight 200 beats an italic of weight 80.
    const auto distance = [](const FaceRecord* f) {
        return std::make_tuple(f->slant != 0, std::abs(f->weight - kRegularWeight),
                               std::abs(f->width - kNormalWidth), f->formatRank);
    };
    const auto it = std::min_element(
        faces.begin(), faces.end(),
        [&](const FaceRecord* a, const FaceRecord* b) { return distance(a) < distance(b); });
    return it == faces.end() ? nullptr : *it;
}

QStringList distinctFamilies(const QStringList& names) {
    QSet<QString> seen;
    QStringList families;
    for (const QString& family : names) {
        // The whole name is folded here, not cut as in faceKey.
        const QString key = family.toCaseFolded();
        if (!seen.contains(key)) {
            seen.insert(key);
            families << family;
        }
    }
    return families;
}

}  // namespace glyphora
