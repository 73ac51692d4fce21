#pragma once
// What the enumeration of one family tells the detail pane: the style names that pass the
// style-name test, the font's type and the size of the current-character panel.

#include <QString>

#include "system/font_services.h"

namespace glyphora {

// Where StyleEnumProc writes: the styles caption, the current font's type and the point size
// of the current-character panel.
struct StyleEnumTarget {
    QString& stylesCaption;
    QString& currentFontType;
    int& currCharPointSize;
};

// A style name is listed only when every character is a blank or lies in "A" to "z".
bool styleNamePasses(const QString& styleName);

// The type text of a face: "TrueType", "Adobe Type 1" for other outlines, else "Raster" (a
// bitmap face, whatever its character set).
QString fontTypeFor(int pitchAndFamily);

// Called once per face of the family; returns 1 so the enumeration goes on.
int StyleEnumProc(const FaceInfo& face, StyleEnumTarget& target);

// Deletes the comma of the last ", " and empties a caption that is left shorter than 10.
QString tidyStylesCaption(const QString& caption);

}  // namespace glyphora
