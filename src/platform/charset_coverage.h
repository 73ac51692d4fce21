#pragma once
// A face's character coverage as fontconfig keeps it: a charset, held by reference (an
// installed face's charset lies in fontconfig's mapped cache and is never copied), asked by
// its pages of 256 code points.

#include <fontconfig/fontconfig.h>

#include <QString>

#include "system/character_coverage.h"

namespace glyphora {

// The coverage of the charset, which it holds a reference to for as long as it lives; empty
// for no charset.
CoveragePtr charsetCoverage(const FcCharSet* charset);

// The coverage of the face `faceIndex` of a font file, read from the file through FreeType;
// empty when the file or face cannot be read.
CoveragePtr fileCoverage(const QString& path, int faceIndex);

}  // namespace glyphora
