#pragma once
// A QFont for a face name, as the drawing code asks for it.

#include <QFont>

#include "platform/font_services.h"

namespace glyphora {

QFont fontForFace(const FontServices& fonts, const QString& faceName, qreal pointSize, bool bold,
                  bool italic);

}  // namespace glyphora

namespace glyphora {

// The font for the character map and chart: every character drawn is the face's own, a
// character the face lacks showing its empty glyph rather than one borrowed from another font.
QFont mapFontForFace(const FontServices& fonts, const QString& faceName, qreal pointSize, bool bold,
                     bool italic);

}  // namespace glyphora
