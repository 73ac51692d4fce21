#pragma once
// The font services the rest of the program asks for: which families exist, the faces of one
// family as the enumeration callback sees them, and fonts added by file for the rest of the run.
// The real implementation sits on fontconfig and FreeType; tests may put a table of their own here.

#include <QObject>
#include <QString>
#include <QStringList>
#include <vector>

#include "system/character_coverage.h"

namespace glyphora {

// Bits of the pitch-and-family byte and character sets, as the enumeration reports them.
inline constexpr int TMPF_VECTOR = 0x02;
inline constexpr int TMPF_TRUETYPE = 0x04;
inline constexpr int ANSI_CHARSET = 0;
inline constexpr int SYMBOL_CHARSET = 2;
inline constexpr int OEM_CHARSET = 255;

// Face names longer than this are cut before they are looked up or drawn.
inline constexpr int kMaxFaceNameLength = 31;

// One face (style) of a family.
struct FaceInfo {
    QString family;
    QString fullName;
    QString styleName;       // at most 31 characters, as the 32-byte style field holds
    int pitchAndFamily = 0;  // TMPF_TRUETYPE and/or TMPF_VECTOR
    int charSet = ANSI_CHARSET;
    bool bold = false;
    bool italic = false;
    QString file;
    int index = 0;  // face index inside a collection file
};

// What a face name resolves to for drawing: a family looked up first, then a full name.
struct FaceLookup {
    bool found = false;
    QString family;
    QString styleName;  // the face's own style name (uncut); empty when the family matched
    bool bold = false;
    bool italic = false;
    bool symbol = false;  // the face maps 8-bit codes through a symbol cmap
    // Weight class (400 regular, 700 bold) and width in percent (100 normal, 75 condensed) of
    // a face found by full name, to find its bold or italic sibling.
    int weight = 400;
    int stretch = 100;
};

// What finding fonts matches a face by, as the font system keeps it for the face: taken from
// its listing, no file read.
struct FaceFindKeys {
    FaceInfo face;
    QString format;  // the font system's name of its format: "TrueType", "CFF", "Type 1", "PCF"…
    bool scalable = true;
    bool fixedPitch = false;  // monospaced or character cell
    // What the face's design is, where the font system or the face's tables say so.
    enum class Design { Unknown, Serif, Sans };
    Design design = Design::Unknown;
    // The languages the font system judges the face to cover, as it spells them ("el",
    // "zh-tw"); faces with the same languages share one list.
    QStringList languages;
};

// Whether a face can be drawn, and FreeType's reason when it cannot.
struct DrawCheck {
    bool drawable = true;
    QString reason;
};

class FontServices : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~FontServices() override = default;

    // The faces of the family `faceName` (cut to 31 characters, matched without regard to case),
    // once per style, in a stable order. Empty for a family that does not exist.
    virtual std::vector<FaceInfo> enumerateFamily(const QString& faceName) const = 0;

    // Every face of the family `faceName` (cut to 31 characters, matched without regard to
    // case) as the font system lists it, each file's faces apart, before faces with the same
    // style from several files or foundries are counted once; in the listing's order. A font
    // table that keeps no files gives what enumerateFamily gives.
    virtual std::vector<FaceInfo> familyFaces(const QString& faceName) const {
        return enumerateFamily(faceName);
    }

    // What finding fonts matches each face of the family `faceName` by, for the faces that
    // familyFaces gives, in its order. A font table that keeps no more of its faces gives
    // their FaceInfo alone.
    virtual std::vector<FaceFindKeys> familyFindKeys(const QString& faceName) const {
        std::vector<FaceFindKeys> keys;
        for (const FaceInfo& face : familyFaces(faceName)) {
            keys.push_back(FaceFindKeys{face, {}, true, false, FaceFindKeys::Design::Unknown, {}});
        }
        return keys;
    }

    // Whether the face `faceIndex` of `path` is of a serif or a sans serif design, where its
    // tables say so; read from the file, so asked once per face, away from the window's thread:
    // any thread may call it. A font table that reads no files knows of none.
    virtual FaceFindKeys::Design faceDesign(const QString& path, int faceIndex) const {
        Q_UNUSED(path);
        Q_UNUSED(faceIndex);
        return FaceFindKeys::Design::Unknown;
    }

    // Every family that can be drawn on the screen, each once, plus "Default". Taken once, at
    // the first call, and the same list afterwards.
    virtual QStringList screenFonts() const = 0;

    // The scalable families, one name per typeface, read afresh at every call (fonts installed
    // meanwhile appear).
    virtual QStringList scalableFamilies() const = 0;

    // Resolves a face name for drawing.
    virtual FaceLookup lookupFace(const QString& faceName) const = 0;

    // Makes a font file usable by its family and full name for the rest of the run. Each
    // addition is undone by one removal; the file stays usable while any addition is left.
    // Returns false when the file holds no font that can be used.
    virtual bool addFontFile(const QString& path) = 0;
    virtual bool removeFontFile(const QString& path) = 0;
    // Undoes one addition as removeFontFile does, for a file that is likely to be added again
    // soon (the sample of a list being moved through): its faces leave the look-ups at once, but
    // the drawing library keeps the file until releaseSetAsideFonts, so that neither this nor
    // adding the file again makes it read every installed face anew.
    virtual bool setAsideFontFile(const QString& path) { return removeFontFile(path); }
    // The drawing library lets go of every file set aside that has no addition in force.
    virtual void releaseSetAsideFonts() {}
    // How many additions of this path are in force.
    virtual int addedCount(const QString& path) const = 0;

    // A face name that draws the face `faceIndex` of the added file `path` (a face of a
    // collection): the first of the face's full names, then its family name, that lookupFace
    // resolves to that very face, cut to 31 characters. Empty when the file has no addition in
    // force, holds no such face, or another face answers to each of its names. A font table
    // that keeps no faces of added files knows none.
    virtual QString addedFaceName(const QString& path, int faceIndex) const {
        Q_UNUSED(path);
        Q_UNUSED(faceIndex);
        return {};
    }

    // Whether the face `faceIndex` of the font file `path` can be drawn with the characters of
    // `text`, on the screen and in print, tried before the file is added and drawn: a file may
    // pass every reader and still hold glyphs that the font library cannot load or render (and
    // drawing them then brings the program down). Each face is tried once per character.
    virtual DrawCheck checkDrawable(const QString& path, int faceIndex, const QString& text) = 0;

    // The code points that the face `faceIndex` of the font file `path` covers: for a face the
    // font system lists, from what it keeps of the face (no file is read); for any other file,
    // read from the file once. Kept per face for the rest of the run (a folder changed meanwhile
    // gives fresh answers once the fonts changed). Empty for a file or face that cannot be read.
    // A font table that keeps no coverage covers nothing.
    virtual CoveragePtr faceCoverage(const QString& path, int faceIndex) const {
        Q_UNUSED(path);
        Q_UNUSED(faceIndex);
        return emptyCoverage();
    }

    // Tells other programs and the views that the fonts changed. With a folder, brings the
    // font cache of that folder up to date first, so that programs started afterwards see it.
    virtual void notifyFontsChanged(const QString& changedFolder = QString()) = 0;

    // After the font system's own rules changed (fonts turned off or on): lists the fonts afresh
    // so that this run sees the change too, and tells the views that the fonts changed. A font
    // table that keeps no rules only tells the views.
    virtual void notifyFontRulesChanged() { notifyFontsChanged(); }

signals:
    void fontsChanged();
};

}  // namespace glyphora
