/*
 * Stands between the page and the installation member, which does the installing and calls back
 * through the InstallHost overrides for the entries, the lock and the list updates. A click hands
 * over the progress dialog, if there is one, and then starts the installation.
 */
#include "install/ui/install_command.h"

#include <utility>

#include "install/ui/install_page_controls.h"
#include "install/ui/preview_list_box.h"
#include "install/ui/preview_page_updates.h"

namespace glyphora {

// installation is the first member and receives *this before controls_ and the callbacks are set,
// so its constructor must not call the host.
InstallCommand::InstallCommand(InstallState& state, InstallPageControls& controls,
                               std::function<void()> markFirstMainFont,
                               std::function<InstallProgress&()> progress, InstallServices services,
                               PageLeaving& leaving)
    : installation(state, std::move(services), *this),
      controls_(controls),
      markFirstMainFont_(std::move(markFirstMainFont)),
      progress_(std::move(progress)),
      leaving_(leaving) {}

void InstallCommand::cmdInstallClick() {
    // Calling an empty std::function would throw.
    if (progress_) {
        installation.setProgress(&progress_());
    }
    installation.cmdInstallClick();
}

std::vector<PreviewEntry> InstallCommand::selectedEntries() const {
    return controls_.lstSelected->entries().entries();
}

void InstallCommand::setInstalling(bool installing) {
    if (installing) {
        lock_.emplace(controls_, leaving_);
    } else {
        // Has no effect when no lock is held.
        lock_.reset();
    }
}

void InstallCommand::clearSelected() {
    controls_.lstSelected->entries().clear();
}

void InstallCommand::markFirstMainFont() {
    markFirstMainFont_();
}

void InstallCommand::updatePreviewButtons() {
    UpdatePreviewButtons(controls_);
}

}  // namespace glyphora
