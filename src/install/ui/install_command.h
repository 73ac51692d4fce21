#pragma once
// Install on the Preview/Install page: the installation with the page and the main list around
// it. While it runs, the controls that could change lstSelected or the folder are disabled and
// the page cannot be left.

#include <functional>
#include <optional>

#include "install/font_installation.h"
#include "install/ui/preview_page_lock.h"

namespace glyphora {

class FontCatalogue;
class InstallPage;

class InstallCommand : public InstallHost {
  public:
    // `allowLeaving` allows or refuses moving to another page of the window.
    InstallCommand(MainformState& state, InstallPage& page, FontCatalogue& catalogue,
                   InstallServices services, std::function<void(bool allowed)> allowLeaving);

    void cmdInstallClick() { installation.cmdInstallClick(); }

    std::vector<PreviewEntry> selectedEntries() const override;
    void setInstalling(bool installing) override;
    void clearSelected() override;
    void markFirstMainFont() override;
    void updatePreviewButtons() override;

    FontInstallation installation;

  private:
    InstallPage& page_;
    FontCatalogue& catalogue_;
    std::function<void(bool)> allowLeaving_;
    std::optional<PreviewPageLock> lock_;
};

}  // namespace glyphora
