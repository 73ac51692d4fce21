#pragma once
// Turning the program's 8-bit character codes into text to draw. Ordinary fonts read codes in
// Windows-1252; a symbol font is drawn with its own glyph for the code, which Qt finds when the
// byte c is passed as the character U+00cc (fontconfig maps symbol cmaps so).

#include <QByteArrayView>
#include <QString>

namespace glyphora {

// The character that code `code` (0 to 255) stands for in a font of the given kind.
QChar charForCode(int code, bool symbolFont);

// The text of a string of 8-bit codes.
QString textForCodes(QByteArrayView codes, bool symbolFont);

}  // namespace glyphora
