/*
 * Settles which face name a canvas holds and decodes 8-bit codes for drawing.
 */
#include "system/printer_canvas.h"

#include "system/char_codes.h"
#include "system/font_services.h"

namespace glyphora {

QString faceNameAfter(const QString& current, const QString& requested) {
    if (requested.isEmpty()) {
        return current;
    }
    return requested.left(kMaxFaceNameLength);
}

// The current face decides the decoding, so set the font first.
void TextOutCodes(PrinterCanvas& canvas, int x, int y, const QByteArray& codes) {
    canvas.TextOut(x, y, textForCodes(codes, canvas.CurrentFontIsSymbol()));
}

}  // namespace glyphora
