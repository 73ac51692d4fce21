/*
 * Resolves the face name to use and draws character codes as text converted for the font in use.
 */
#include "printing/printer_canvas.h"

#include "platform/char_codes.h"
#include "platform/font_services.h"

namespace glyphora {

// An empty request keeps the current face; a longer name than kMaxFaceNameLength is cut.
QString faceNameAfter(const QString& current, const QString& requested) {
    if (requested.isEmpty()) {
        return current;
    }
    return requested.left(kMaxFaceNameLength);
}

void TextOutCodes(PrinterCanvas& canvas, int x, int y, const QByteArray& codes) {
    canvas.TextOut(x, y, textForCodes(codes, canvas.CurrentFontIsSymbol()));
}

}  // namespace glyphora
