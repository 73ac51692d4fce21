#pragma once
// Install on the Preview/Install page: the installation with the page and the main list around
// it. While it runs, the controls that could change lstSelected or the folder are disabled and
// the page cannot be left.

#include <optional>

#include "install/font_installation.h"
#include "install/ui/preview_page_lock.h"

namespace glyphora {

class FontCatalogue;
class InstallPage;
class PageLeaving;

class InstallCommand : public InstallHost {
  public:
    // While an installation runs, `leaving` refuses moving to another page of the window.
    InstallCommand(InstallState& state, InstallPage& page, FontCatalogue& catalogue,
                   InstallServices services, PageLeaving& leaving);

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
    PageLeaving& leaving_;
    std::optional<PreviewPageLock> lock_;
};

}  // namespace glyphora
