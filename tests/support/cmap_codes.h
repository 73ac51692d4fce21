#pragma once
// The code points of a face's character map as FreeType reads them, apart from fontconfig: an
// account of a face's characters to check its coverage against.

#include <QString>
#include <set>

#include "system/character_coverage.h"

namespace glyphora::test {

// The code points of the face's Unicode character map (or its first one, a symbol map, for a
// face without one); empty when the face cannot be read.
std::set<CodePoint> cmapCodes(const QString& path, int faceIndex);

}  // namespace glyphora::test
