#pragma once
// Font services for printing tests that take every face name as a family of that name, leaving
// it to fontconfig to find or substitute it. The names in `symbolFaces` are symbol faces. Knows
// of no families to list and adds no font files.

#include <QSet>

#include "support/null_font_services.h"

namespace glyphora::test {

class FamilyFontServices : public NullFontServices {
  public:
    FaceLookup lookupFace(const QString& faceName) const override {
        FaceLookup face;
        face.found = true;
        face.family = faceName;
        face.symbol = symbolFaces.contains(faceName);
        return face;
    }

    QSet<QString> symbolFaces;
};

}  // namespace glyphora::test
