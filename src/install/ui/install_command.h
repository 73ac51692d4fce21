#pragma once
// Install on the Preview/Install page: the installation with the page and the main list around
// it. While it runs, the controls that could change lstSelected or the folder are disabled and
// the page cannot be left.

#include <functional>
#include <optional>

#include "install/font_installation.h"
#include "install/ui/preview_page_lock.h"

namespace glyphora {

class InstallPage;
class PageLeaving;

class InstallCommand : public InstallHost {
  public:
    // While an installation runs, `leaving` refuses moving to another page of the window.
    // `markFirstMainFont` marks the main font list's first entry selected after an installation.
    InstallCommand(InstallState& state, InstallPage& page, std::function<void()> markFirstMainFont,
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
    std::function<void()> markFirstMainFont_;
    PageLeaving& leaving_;
    std::optional<PreviewPageLock> lock_;
};

}  // namespace glyphora
