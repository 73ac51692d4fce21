#pragma once
// A QFont for a face name, as the drawing code asks for it.

#include <QFont>

#include "platform/font_services.h"

namespace glyphora {

QFont fontForFace(const FontServices& fonts, const QString& faceName, qreal pointSize, bool bold,
                  bool italic);

}  // namespace glyphora
