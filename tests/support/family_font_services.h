#pragma once
// Font services for printing tests that take every face name as a family of that name, leaving
// it to fontconfig to find or substitute it. The names in `symbolFaces` are symbol faces. Knows
// of no families to list and adds no font files.

#include <QSet>

#include "system/font_services.h"

namespace glyphora::test {

class FamilyFontServices : public FontServices {
  public:
    std::vector<FaceInfo> enumerateFamily(const QString&) const override { return {}; }
    QStringList screenFonts() const override { return {}; }
    QStringList scalableFamilies() const override { return {}; }
    FaceLookup lookupFace(const QString& faceName) const override {
        FaceLookup face;
        face.found = true;
        face.family = faceName;
        face.symbol = symbolFaces.contains(faceName);
        return face;
    }
    bool addFontFile(const QString&) override { return false; }
    bool removeFontFile(const QString&) override { return false; }
    int addedCount(const QString&) const override { return 0; }
    void notifyFontsChanged(const QString&) override {}

    QSet<QString> symbolFaces;
};

}  // namespace glyphora::test
