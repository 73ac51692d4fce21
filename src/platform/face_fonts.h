#pragma once
// Giving a control's font another face while its size stays, as setting a font's name does on
// the first platform.

#include <QFont>

#include "system/font_services.h"

namespace glyphora {

// The face `faceName` (looked up as everywhere in drawing) at the size of `current`, bold and
// italic as the control's boxes say (a face named by its full name may add its own), drawn
// with the face's own glyphs alone (fontForFace).
QFont withFace(const QFont& current, const FontServices& fonts, const QString& faceName, bool bold,
               bool italic);

// Sets a size in points; a size below 1, which a font cannot have, leaves the size as it was.
void setPointSizeOf(QFont& font, int pointSize);

}  // namespace glyphora
