#pragma once
// Whether FreeType can draw a face, tried before the face is drawn anywhere. A font file can pass
// every reader and fontconfig's query and still hold glyphs that FreeType refuses to load or to
// render; Qt's font engine does not survive some of those refusals (it reads a glyph it never
// got). So the glyphs a surface is about to draw are loaded and rendered here first, with the
// load flags and render modes Qt's FreeType engine uses: for the screen with full, light and no
// hinting in gray levels, monochrome and sub-pixel, and for print unhinted outlines at print
// resolution, as well as unscaled outlines as the printer's font embedding reads them.

#include <QString>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "system/font_services.h"

namespace glyphora {

// The glyphs that the characters of `text` map to in the face `faceIndex` of `path` (through
// every character map of the face; for a symbol map also at U+F000 + the code), and glyph 0, each
// loaded and rendered in every way Qt draws. Control characters (below U+0020) are not drawn and
// not tried. Nothing when all of it works; otherwise FreeType's reason, as its error text, for
// the first thing that failed (opening the face included).
std::optional<QString> freetypeDrawFailure(const QString& path, int faceIndex,
                                           const QString& text);

// The answers of freetypeDrawFailure kept per file and face index: a face is tried only on the
// characters it has not been tried on, and a face that failed once keeps failing.
class FreetypeDrawChecks {
  public:
    DrawCheck check(const QString& path, int faceIndex, const QString& text);

  private:
    struct Face {
        bool opened = false;
        std::set<char32_t> tried;
        std::optional<QString> failure;
    };
    std::map<std::pair<QString, int>, Face> faces_;
};

}  // namespace glyphora
