// The printouts that give every selected font a page of its own, bound to the main window's
// controls. Each is called by the print run in its turn (character chart, full page sample,
// text paragraphs).

#include "app/mainform.h"
#include "platform/glyphora_error.h"

namespace glyphora {
namespace {

// A printout this build does not have: ticking its box ends the run with a message saying so.
FontPagePrintout unavailablePrintout(const QString& name) {
    return [name]() -> FontPageDrawer {
        throw GlyphoraError(QStringLiteral("The ") + name +
                            QStringLiteral(" printout is not available in this version."));
    };
}

}  // namespace

FontPagePrintouts TfrmMain::fontPagePrintouts() {
    return {
        unavailablePrintout(QStringLiteral("Character Chart")),
        unavailablePrintout(QStringLiteral("Full Page Sample")),
        unavailablePrintout(QStringLiteral("Text Paragraphs")),
    };
}

}  // namespace glyphora
