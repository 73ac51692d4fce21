#pragma once
// The font services on fontconfig: the fonts fontconfig offers (through a configuration of our
// own, listed once and indexed by family and full name) together with the font files added
// during the run.
//
// A family's faces are those whose first fontconfig family name matches, each style once,
// roman before italic, light before heavy, normal width first, then by style name (see
// distinctFaces). A face name is looked up as a family, then as any full name of a face, the
// faces of added files first.
//
// Freshness: the screen font list is taken once. The scalable families are read afresh: a
// changed font folder or configuration file reloads the listing first. The faces of a family
// and face look-ups use the listing last loaded (at start, by the scalable families, or by a
// notice of changed fonts) and the added files as they are now. A face's coverage is kept from
// its first question until the listing is taken afresh.

#include <QHash>
#include <QPair>
#include <memory>
#include <optional>

#include "platform/added_font_files.h"
#include "platform/fontconfig_find_keys.h"
#include "platform/freetype_draw_check.h"
#include "system/font_services.h"

namespace glyphora {

class FontconfigSnapshot;

class FontconfigFontServices : public FontServices {
    Q_OBJECT
public:
    // Where the first listing of fonts comes from: a configuration of its own, loaded now, or
    // the one Qt draws with, which the program loads only once that way (its fonts are those
    // of the program's start).
    enum class FirstListing { OwnConfig, SharedWithQt };
    explicit FontconfigFontServices(QObject* parent = nullptr,
                                    FirstListing first = FirstListing::OwnConfig);
    ~FontconfigFontServices() override;

    std::vector<FaceInfo> enumerateFamily(const QString& faceName) const override;
    std::vector<FaceInfo> familyFaces(const QString& faceName) const override;
    std::vector<FaceFindKeys> familyFindKeys(const QString& faceName) const override;
    FaceFindKeys::Design faceDesign(const QString& path, int faceIndex) const override;
    QStringList screenFonts() const override;
    QStringList scalableFamilies() const override;
    FaceLookup lookupFace(const QString& faceName) const override;
    bool addFontFile(const QString& path) override;
    bool removeFontFile(const QString& path) override;
    bool setAsideFontFile(const QString& path) override;
    void releaseSetAsideFonts() override;
    int addedCount(const QString& path) const override;
    QString addedFaceName(const QString& path, int faceIndex) const override;
    DrawCheck checkDrawable(const QString& path, int faceIndex, const QString& text) override;
    CoveragePtr faceCoverage(const QString& path, int faceIndex) const override;
    void notifyFontsChanged(const QString& changedFolder = QString()) override;
    void notifyFontRulesChanged() override;

private:
    // Faces of the family with this key: the listed ones, then those of added files.
    std::vector<const FaceRecord*> familyRecords(const QString& key) const;
    const FaceRecord* faceWithFullName(const QString& key) const;
    // Whether drawing the face name `name` draws `face`.
    bool nameDrawsFace(const QString& name, const FaceRecord& face) const;
    void reloadIfStale() const;
    // Takes a listing afresh; the coverages kept go with the old one.
    void replaceSnapshot() const;

    mutable std::unique_ptr<FontconfigSnapshot> snapshot_;
    mutable std::optional<QStringList> screenFonts_;
    AddedFontFiles added_;
    FreetypeDrawChecks drawChecks_;
    mutable FindKeyReader findKeys_;
    // Each face's coverage, read once, by file and face index.
    mutable QHash<QPair<QString, int>, CoveragePtr> coverages_;
};

}  // namespace glyphora
