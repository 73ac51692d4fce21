#pragma once
// Which fonts of a list have a character: a font has it when one of its faces covers it, as
// the faces' coverage says (FontServices::faceCoverage).

#include <QStringList>
#include <optional>

#include "system/character_coverage.h"
#include "system/font_services.h"

namespace glyphora {

// The face that drawing the face name `faceName` draws without Bold or Italic: the face of a
// full name, or the family's upright face of regular weight (the first upright one when none
// is named so); none for a name without faces.
std::optional<FaceInfo> regularFaceOf(const QString& faceName, const FontServices& services);

// The names of `fonts` (in their order, each as given) whose faces cover `codePoint`.
QStringList fontsWithCharacter(const QStringList& fonts, CodePoint codePoint,
                               const FontServices& services);

}  // namespace glyphora
