#pragma once
// Leaving the Preview/Install page: the page is reset, every font file it added for the run is
// withdrawn, and the main font list is built again, so that fonts installed there appear and
// count as screen fonts.

#include <functional>

namespace glyphora {

struct InstallPageControls;
class PreviewSample;

struct PreviewInstallLeaving {
    InstallPageControls& controls;
    PreviewSample& sample;
    // Withdraws the font files a preview printout added.
    std::function<void()> removePrintAddedFonts;
    // Builds the main font list again from the printer and shows its current font.
    std::function<void()> rebuildFontList;

    // The leaving steps, in their order.
    void run();
};

}  // namespace glyphora
