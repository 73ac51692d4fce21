/*
 * Answers font queries from tables in memory that a test fills beforehand. Family and name lookups
 * walk the faces in the order they were added, so the first match decides the answer. Adding or
 * removing a font file moves a count for its path and leaves the faces alone; listeners hear of a
 * change once notifyFontsChanged is called.
 */
#include "support/fake_font_services.h"

namespace glyphora::test {

void FakeFontServices::addFace(const FaceInfo& face, bool scalable) {
    faces_.push_back(face);
    // Case is ignored, so adding "Arial" and then "ARIAL" lists the family once, as first spelled.
    if (scalable && !scalable_.contains(face.family, Qt::CaseInsensitive)) {
        scalable_ << face.family;
    }
}

void FakeFontServices::addTrueTypeFamily(const QString& family, const QStringList& styles) {
    for (const QString& style : styles) {
        FaceInfo face;
        face.family = family;
        face.styleName = style;
        face.fullName = family + QLatin1Char(' ') + style;
        face.pitchAndFamily = TMPF_TRUETYPE | TMPF_VECTOR;
        // A plain substring test: "Bold Italic" sets both flags, and "SemiBold" counts as bold
        // too.
        face.bold = style.contains(QStringLiteral("Bold"));
        face.italic = style.contains(QStringLiteral("Italic"));
        addFace(face);
    }
}

std::vector<FaceInfo> FakeFontServices::enumerateFamily(const QString& faceName) const {
    std::vector<FaceInfo> faces;
    // Just the asked name is cut, so an overlong one matches a family equal to its first
    // kMaxFaceNameLength characters.
    const QString name = faceName.left(kMaxFaceNameLength);
    for (const FaceInfo& face : faces_) {
        if (QString::compare(face.family, name, Qt::CaseInsensitive) == 0) {
            faces.push_back(face);
        }
    }
    return faces;
}

QStringList FakeFontServices::screenFonts() const {
    QStringList names{QStringLiteral("Default")};
    for (const FaceInfo& face : faces_) {
        if (!names.contains(face.family)) {
            names << face.family;
        }
    }
    return names;
}

QStringList FakeFontServices::scalableFamilies() const { return scalable_; }

FaceLookup FakeFontServices::lookupFace(const QString& faceName) const {
    // Families are tried before full names. Asking for "Arial" gives no style and neither flag,
    // even if its first face is bold; "arial bold" falls through to the second loop and brings
    // that face's style and flags.
    for (const FaceInfo& face : faces_) {
        if (QString::compare(face.family, faceName, Qt::CaseInsensitive) == 0) {
            return FaceLookup{true, face.family, QString(), false, false,
                              face.charSet == SYMBOL_CHARSET};
        }
    }
    for (const FaceInfo& face : faces_) {
        if (QString::compare(face.fullName, faceName, Qt::CaseInsensitive) == 0) {
            return FaceLookup{true, face.family, face.styleName, face.bold, face.italic,
                              face.charSet == SYMBOL_CHARSET};
        }
    }
    return FaceLookup{};
}

bool FakeFontServices::addFontFile(const QString& path) {
    ++added_[path];
    ++additions_;
    return true;
}

bool FakeFontServices::removeFontFile(const QString& path) {
    auto it = added_.find(path);
    // An entry stays in the map at zero after its last removal, so both cases are refused: two
    // additions allow two removals, and a third returns false.
    if (it == added_.end() || it.value() == 0) {
        return false;
    }
    --it.value();
    return true;
}

int FakeFontServices::addedCount(const QString& path) const { return added_.value(path, 0); }

void FakeFontServices::notifyFontsChanged(const QString& changedFolder) {
    ++notices_;
    changedFolders_ << changedFolder;
    emit fontsChanged();
}

void FakeFontServices::setCoverage(const QString& path, int faceIndex,
                                   std::vector<CodeRange> ranges) {
    coverages_.insert({path, faceIndex}, rangeCoverage(std::move(ranges)));
}

CoveragePtr FakeFontServices::faceCoverage(const QString& path, int faceIndex) const {
    return coverages_.value({path, faceIndex}, emptyCoverage());
}

void FakeFontServices::setFindKeys(const FaceFindKeys& keys) {
    findKeys_.insert(keys.face.fullName, keys);
}

std::vector<FaceFindKeys> FakeFontServices::familyFindKeys(const QString& faceName) const {
    // Scripted keys replace a face's whole entry, but add none for a face the base class did not
    // return.
    std::vector<FaceFindKeys> keys = FontServices::familyFindKeys(faceName);
    for (FaceFindKeys& face : keys) {
        if (const auto scripted = findKeys_.constFind(face.face.fullName);
            scripted != findKeys_.cend()) {
            face = *scripted;
        }
    }
    return keys;
}

}  // namespace glyphora::test
