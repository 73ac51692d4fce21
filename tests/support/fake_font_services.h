#pragma once
// A font table of the test's own: families with their faces, screen and scalable lists, and a
// record of the files added and removed, and the characters each face covers.

#include <QMap>
#include <QPair>

#include "support/null_font_services.h"

namespace glyphora::test {

class FakeFontServices : public NullFontServices {
public:
    // Adds a face; its family becomes a screen font and, when `scalable`, a printer font.
    void addFace(const FaceInfo& face, bool scalable = true);
    // A TrueType family with the given styles.
    void addTrueTypeFamily(const QString& family, const QStringList& styles);

    std::vector<FaceInfo> enumerateFamily(const QString& faceName) const override;
    QStringList screenFonts() const override;
    QStringList scalableFamilies() const override;
    FaceLookup lookupFace(const QString& faceName) const override;
    bool addFontFile(const QString& path) override;
    bool removeFontFile(const QString& path) override;
    int addedCount(const QString& path) const override;
    void notifyFontsChanged(const QString& changedFolder) override;

    // The face `faceIndex` of `path` covers these runs of code points (first and last of each);
    // a face without a scripted coverage covers nothing.
    void setCoverage(const QString& path, int faceIndex, std::vector<CodeRange> ranges);
    CoveragePtr faceCoverage(const QString& path, int faceIndex) const override;

    // What finding fonts matches the face with the full name `keys.face.fullName` by (its
    // format, pitch, design, languages); a face without scripted keys has its FaceInfo alone.
    void setFindKeys(const FaceFindKeys& keys);
    std::vector<FaceFindKeys> familyFindKeys(const QString& faceName) const override;

    int notices() const { return notices_; }
    // Every addition made, of any file.
    int additions() const { return additions_; }
    QStringList changedFolders() const { return changedFolders_; }

private:
    std::vector<FaceInfo> faces_;
    QStringList scalable_;
    QMap<QString, int> added_;
    int notices_ = 0;
    int additions_ = 0;
    QStringList changedFolders_;
    QMap<QPair<QString, int>, CoveragePtr> coverages_;
    QMap<QString, FaceFindKeys> findKeys_;  // by full name
};

}  // namespace glyphora::test
