/*
 * Answers font queries from two sources side by side: a snapshot of the fonts fontconfig lists and
 * the files added during the run. Names are first reduced to face keys, then looked up in both.
 * The snapshot is replaced as a whole when it is found stale or a change is announced, and record
 * pointers taken from it end with it. Screen font names, coverages and find keys are kept between
 * calls.
 */
#include "platform/fontconfig_font_services.h"

#include "platform/charset_coverage.h"
#include "platform/face_design.h"
#include "platform/fontconfig_snapshot.h"

namespace glyphora {
namespace {

void append(std::vector<const FaceRecord*>& to, const std::vector<const FaceRecord*>& faces) {
    to.insert(to.end(), faces.begin(), faces.end());
}

}  // namespace

// The choice concerns the first snapshot alone; those that replace it later are made by the
// default constructor.
FontconfigFontServices::FontconfigFontServices(QObject* parent, FirstListing first)
    : FontServices(parent),
      snapshot_(first == FirstListing::SharedWithQt
                    ? std::make_unique<FontconfigSnapshot>(FontconfigSnapshot::SharedConfig{})
                    : std::make_unique<FontconfigSnapshot>()) {}

FontconfigFontServices::~FontconfigFontServices() = default;

// Listed faces come before added ones. The pointers lead into the two indexes, so use them before
// the snapshot is replaced or the added files change.
std::vector<const FaceRecord*> FontconfigFontServices::familyRecords(const QString& key) const {
    std::vector<const FaceRecord*> faces = snapshot_->faces().family(key);
    append(faces, added_.faces().family(key));
    return faces;
}

const FaceRecord* FontconfigFontServices::faceWithFullName(const QString& key) const {
    // A file added during the run is what a caller naming its full name is after.
    if (const FaceRecord* face = added_.faces().fullName(key)) {
        return face;
    }
    return snapshot_->faces().fullName(key);
}

void FontconfigFontServices::replaceSnapshot() const {
    snapshot_ = std::make_unique<FontconfigSnapshot>();
    // Coverages may come from the old snapshot's charsets, so they are worked out again from the
    // new listing.
    coverages_.clear();
}

void FontconfigFontServices::reloadIfStale() const {
    if (snapshot_->isStale()) {
        replaceSnapshot();
    }
}

std::vector<FaceInfo> FontconfigFontServices::enumerateFamily(const QString& faceName) const {
    return distinctFaces(familyRecords(faceKey(faceName)));
}

// Unlike enumerateFamily, this merges nothing: a style installed from two files gives two entries,
// in index order.
std::vector<FaceInfo> FontconfigFontServices::familyFaces(const QString& faceName) const {
    std::vector<FaceInfo> faces;
    for (const FaceRecord* face : familyRecords(faceKey(faceName))) {
        faces.push_back(face->info);
    }
    return faces;
}

std::vector<FaceFindKeys> FontconfigFontServices::familyFindKeys(const QString& faceName) const {
    std::vector<FaceFindKeys> keys;
    for (const FaceRecord* face : familyRecords(faceKey(faceName))) {
        // One reader serves all calls, so its language lists are shared between families too.
        keys.push_back(findKeys_.keysOf(*face));
    }
    return keys;
}

FaceFindKeys::Design FontconfigFontServices::faceDesign(const QString& path, int faceIndex) const {
    return readFaceDesign(path, faceIndex);
}

QStringList FontconfigFontServices::screenFonts() const {
    // The list is built at the first call and returned unchanged afterwards; it covers the
    // snapshot alone, not the added files.
    if (!screenFonts_) {
        QStringList names = snapshot_->faces().familyNames();
        names << QStringLiteral("Default");
        screenFonts_ = names;
    }
    return *screenFonts_;
}

QStringList FontconfigFontServices::scalableFamilies() const {
    // Reload before any names are taken, as this may destroy the snapshot.
    reloadIfStale();
    // A family found in both sources appears once, in the snapshot's spelling.
    return distinctFamilies(snapshot_->faces().familyNames(true) +
                            added_.faces().familyNames(true));
}

FaceLookup FontconfigFontServices::lookupFace(const QString& faceName) const {
    const QString key = faceKey(faceName);
    FaceLookup lookup;
    // A family name wins over a full name. It leaves the style name, weight and stretch at their
    // defaults, and nameDrawsFace reads the empty style name as "the family's regular face". A
    // full name fills them in: a bold face of normal width gives weight 700 and stretch 100.
    if (const FaceRecord* regular = regularFace(familyRecords(key))) {
        lookup.found = true;
        lookup.family = regular->info.family;
        lookup.symbol = regular->info.charSet == SYMBOL_CHARSET;
    } else if (const FaceRecord* face = faceWithFullName(key)) {
        lookup.found = true;
        lookup.family = face->info.family;
        lookup.styleName = face->style;
        lookup.bold = face->info.bold;
        lookup.italic = face->info.italic;
        lookup.symbol = face->info.charSet == SYMBOL_CHARSET;
        lookup.weight = face->weightClass;
        lookup.stretch = face->width;
    }
    return lookup;
}

bool FontconfigFontServices::addFontFile(const QString& path) {
    return added_.add(path);
}

bool FontconfigFontServices::removeFontFile(const QString& path) {
    return added_.remove(path);
}

bool FontconfigFontServices::setAsideFontFile(const QString& path) {
    return added_.setAside(path);
}

void FontconfigFontServices::releaseSetAsideFonts() {
    added_.releaseSetAside();
}

DrawCheck FontconfigFontServices::checkDrawable(const QString& path, int faceIndex,
                                                const QString& text) {
    return drawChecks_.check(path, faceIndex, text);
}

CoveragePtr FontconfigFontServices::faceCoverage(const QString& path, int faceIndex) const {
    // The key is the path exactly as given, so two spellings of one path are kept apart.
    const QPair<QString, int> key{path, faceIndex};
    if (const auto kept = coverages_.constFind(key); kept != coverages_.cend()) {
        return *kept;
    }
    // A listed face's charset is fontconfig's own, an added file's the one Qt computed when it
    // read the file; only a file neither knows is read.
    const FcCharSet* listed = snapshot_->charsetOf(path, faceIndex);
    CoveragePtr added = listed != nullptr ? nullptr : added_.coverage(path, faceIndex);
    CoveragePtr coverage = listed != nullptr ? charsetCoverage(listed)
                           : added != nullptr ? std::move(added)
                                              : fileCoverage(path, faceIndex);
    // Whichever source answered, the result is kept, so a file is not read again until the
    // snapshot is replaced.
    coverages_.insert(key, coverage);
    return coverage;
}

int FontconfigFontServices::addedCount(const QString& path) const {
    return added_.count(path);
}

// Resolves the name as lookupFace would and checks that it leads back to this face, by family key
// and style name. An added face can therefore be hidden by an installed family of the same name.
bool FontconfigFontServices::nameDrawsFace(const QString& name, const FaceRecord& face) const {
    const FaceLookup lookup = lookupFace(name);
    if (!lookup.found || faceKey(lookup.family) != faceKey(face.info.family)) {
        return false;
    }
    if (!lookup.styleName.isEmpty()) {
        return lookup.styleName == face.style;
    }
    // A family name draws the family's regular face.
    const FaceRecord* regular = regularFace(familyRecords(faceKey(name)));
    // Styles are compared, not pointers: the regular face may be another copy of the same face,
    // installed from a different file.
    return regular != nullptr && regular->style == face.style;
}

QString FontconfigFontServices::addedFaceName(const QString& path, int faceIndex) const {
    const FaceRecord* face = added_.face(path, faceIndex);
    if (face == nullptr) {
        return {};
    }
    // Full names are tried first, being the more specific, and the family name last.
    QStringList names = face->fullNames;
    names << face->info.family;
    for (const QString& name : names) {
        // Cutting can make two full names equal: if they differ only after the 31st character,
        // both give the same cut name, which finds just one of the faces. The check below then
        // passes over it for a face of another style, and the next name is tried.
        const QString cut = name.left(kMaxFaceNameLength);
        if (!cut.isEmpty() && nameDrawsFace(cut, *face)) {
            return cut;
        }
    }
    return {};
}

void FontconfigFontServices::notifyFontsChanged(const QString& changedFolder) {
    // With no folder named, the snapshot stays and only the signal goes out.
    if (!changedFolder.isEmpty()) {
        // The folder's cache is refreshed through the old snapshot first, so that the new one is
        // made after it. The signal comes last, so that listeners who query at once meet the new
        // listing.
        snapshot_->refreshFolderCache(changedFolder);
        replaceSnapshot();
    }
    emit fontsChanged();
}

void FontconfigFontServices::notifyFontRulesChanged() {
    snapshot_ = std::make_unique<FontconfigSnapshot>();
    emit fontsChanged();
}

}  // namespace glyphora
