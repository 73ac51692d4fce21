#pragma once
// Leaving the Preview/Install page: the page is reset, every font file it added for the run is
// withdrawn, and the main font list is built again from the printer, so that fonts installed
// there appear and count as screen fonts.

#include <functional>

#include "system/printer_services.h"

namespace glyphora {

class DetailPane;
class FontCatalogue;
class InstallPage;
class PreviewSample;

struct PreviewInstallLeaving {
    InstallPage& page;
    PreviewSample& sample;
    // Withdraws the font files a preview printout added.
    std::function<void()> removePrintAddedFonts;
    PrinterServices& printers;
    FontCatalogue& catalogue;
    DetailPane& detailPane;

    // The leaving steps, in their order.
    void run();
};

}  // namespace glyphora
