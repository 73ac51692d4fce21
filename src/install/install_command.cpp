/*
 * Lets the installation act on the page and the catalogue through the host calls it makes. Its
 * controls are held from setInstalling(true) to setInstalling(false), and the list is read before
 * that and emptied after it.
 */
#include "install/install_command.h"

#include <QPushButton>
#include <QToolButton>
#include <utility>

#include "catalogue/font_catalogue.h"
#include "install/install_page.h"
#include "install/preview_list_box.h"
#include "install/preview_page_updates.h"
#include "platform/file_controls.h"

namespace glyphora {

// The installation gets *this while this object is still being built, so its constructor may store
// the reference but must not call the host.
InstallCommand::InstallCommand(MainformState& state, InstallPage& page, FontCatalogue& catalogue,
                               InstallServices services, std::function<void(bool)> allowLeaving)
    : installation(state, std::move(services), *this),
      page_(page),
      catalogue_(catalogue),
      allowLeaving_(std::move(allowLeaving)) {}

std::vector<PreviewEntry> InstallCommand::selectedEntries() const {
    return page_.lstSelected->entries().entries();
}

void InstallCommand::setInstalling(bool installing) {
    if (installing) {
        hold_.emplace(std::initializer_list<QWidget*>{
            page_.Drive1, page_.Dir1, page_.cmdPreview, page_.cmdAdd, page_.cmdAddAll,
            page_.cmdRemove, page_.cmdRemoveAll, page_.cmdInstall, page_.cmdPreviewPrint});
    } else {
        hold_.reset();
    }
    // The callback may be empty, and calling an empty std::function would throw.
    if (allowLeaving_) {
        allowLeaving_(!installing);
    }
}

void InstallCommand::clearSelected() {
    page_.lstSelected->entries().clear();
}

void InstallCommand::markFirstMainFont() {
    catalogue_.markFirstFont();
}

void InstallCommand::updatePreviewButtons() {
    UpdatePreviewButtons(page_);
}

}  // namespace glyphora
