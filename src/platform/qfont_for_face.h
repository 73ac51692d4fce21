#pragma once
// The QFont that draws a face name the way the program means it: the name is looked up as a
// family first, then as a full name, so that "DejaVu Sans Bold" draws the real bold face
// (QFont("DejaVu Sans Bold") alone silently draws the regular one). A name that matches
// nothing is asked for as it is, and fontconfig substitutes a face for it.
//
// Every surface that shows a face draws with this font: the sample memos, Show All Selected,
// the character map and the printer canvas. Each character comes from the face itself; one
// the face lacks shows the face's own missing-glyph box, never a glyph borrowed from another
// font. Bold or italic that the family has no face for is made up from the face it has.

#include <QFont>
#include <QString>

#include "system/font_services.h"

namespace glyphora {

// `bold` and `italic` add to the style a full name brings with it.
QFont fontForFace(const FontServices& fonts, const QString& faceName, qreal pointSize, bool bold,
                  bool italic);

// Qt's engine makes up a bold from a regular face only below 64 pixels unless told otherwise;
// this tells it to at every size (the large sample reaches 80 pixels). Call it before the
// first text is drawn.
void synthesizeBoldAtEverySize();

}  // namespace glyphora
