#pragma once
// Font services that know no font: no faces, no families, no face found for a name, and no font
// file that can be added. The fakes of the tests and benchmarks derive from it and answer only
// what they script.

#include "system/font_services.h"

namespace glyphora::test {

class NullFontServices : public FontServices {
public:
    std::vector<FaceInfo> enumerateFamily(const QString&) const override { return {}; }
    QStringList screenFonts() const override { return {}; }
    QStringList scalableFamilies() const override { return {}; }
    FaceLookup lookupFace(const QString&) const override { return {}; }
    bool addFontFile(const QString&) override { return false; }
    bool removeFontFile(const QString&) override { return false; }
    int addedCount(const QString&) const override { return 0; }
    // Every face is drawable unless a fake says otherwise.
    DrawCheck checkDrawable(const QString&, int, const QString&) override { return {}; }
    void notifyFontsChanged(const QString&) override {}
};

}  // namespace glyphora::test
