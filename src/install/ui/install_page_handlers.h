#pragma once
// The handlers of the Preview/Install page, made together because they call each other (the
// sample pane, folder browsing, preview loading and the list moves), and their connection to
// the page's controls.

#include <functional>
#include <vector>

#include "install/install_state.h"
#include "install/ui/folder_browser.h"
#include "install/ui/list_moves.h"
#include "install/ui/preview_loader.h"
#include "install/ui/preview_sample.h"
#include "system/font_services.h"
#include "system/mounted_volumes.h"
#include "system/user_interaction.h"

class QObject;

namespace glyphora {

class InstallPage;
class PageLeaving;

// Runs a handler inside the window's error report.
using HandlerGuard = std::function<void(const std::function<void()>& handler)>;

struct InstallPageHandlers {
    InstallPageHandlers(InstallState& state, InstallPage& page, FontServices& fonts,
                        MessageBoxes& messages, MessagePump& pump,
                        const std::vector<MountedVolume>& volumes, PageLeaving& leaving);

    // Connects the events of the page's controls to the handlers, each run through `guard`;
    // the connections end with `context`.
    void connectEvents(QObject* context, HandlerGuard guard);

    InstallPage& page;
    PreviewSample sample;
    FolderBrowser folders;
    PreviewLoader loader;
    ListMoves moves;
};

}  // namespace glyphora
