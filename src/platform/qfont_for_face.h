#pragma once
// The QFont that draws a face name the way the program means it: the name is looked up as a
// family first, then as a full name, so that "DejaVu Sans Bold" draws the real bold face
// (QFont("DejaVu Sans Bold") alone silently draws the regular one). A name that matches
// nothing is asked for as it is, and fontconfig substitutes a face for it.

#include <QFont>
#include <QString>

#include "system/font_services.h"

namespace glyphora {

enum class FontMerging {
    Allowed,   // characters the face lacks are drawn from other fonts
    Disabled,  // the face's own glyph for a missing character (its empty box) is drawn
};

// `bold` and `italic` add to the style a full name brings with it.
QFont fontForFace(const FontServices& fonts, const QString& faceName, qreal pointSize, bool bold,
                  bool italic, FontMerging merging = FontMerging::Allowed);

}  // namespace glyphora

namespace glyphora {

// The font for the character map and chart: every character drawn is the face's own, a
// character the face lacks showing its empty glyph rather than one borrowed from another font.
QFont mapFontForFace(const FontServices& fonts, const QString& faceName, qreal pointSize, bool bold,
                     bool italic);

}  // namespace glyphora
