#include "install/ui/install_command.h"

#include <utility>

#include "install/ui/install_page_controls.h"
#include "install/ui/preview_list_box.h"
#include "install/ui/preview_page_updates.h"

namespace glyphora {

InstallCommand::InstallCommand(InstallState& state, InstallPage& page,
                               std::function<void()> markFirstMainFont, InstallServices services,
                               PageLeaving& leaving)
    : installation(state, std::move(services), *this),
      page_(page),
      markFirstMainFont_(std::move(markFirstMainFont)),
      leaving_(leaving) {}

std::vector<PreviewEntry> InstallCommand::selectedEntries() const {
    return page_.lstSelected->entries().entries();
}

void InstallCommand::setInstalling(bool installing) {
    if (installing) {
        lock_.emplace(page_, leaving_);
    } else {
        lock_.reset();
    }
}

void InstallCommand::clearSelected() {
    page_.lstSelected->entries().clear();
}

void InstallCommand::markFirstMainFont() {
    markFirstMainFont_();
}

void InstallCommand::updatePreviewButtons() {
    UpdatePreviewButtons(page_);
}

}  // namespace glyphora
