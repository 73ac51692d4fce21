#pragma once
// Install on the Preview/Install page: the installation with the page and the main list around
// it. While it runs, the controls that could change lstSelected or the folder are disabled and
// the page cannot be left.

#include <functional>
#include <optional>

#include "install/font_installation.h"
#include "install/ui/preview_page_lock.h"

namespace glyphora {

struct InstallPageControls;
class PageLeaving;

class InstallCommand : public InstallHost {
  public:
    // While an installation runs, `leaving` refuses moving to another page of the window.
    // `markFirstMainFont` marks the main font list's first entry selected after an installation.
    // `progress`, when given, is asked for the progress dialog as each installation starts.
    InstallCommand(InstallState& state, InstallPageControls& controls,
                   std::function<void()> markFirstMainFont,
                   std::function<InstallProgress&()> progress, InstallServices services,
                   PageLeaving& leaving);

    void cmdInstallClick();

    std::vector<PreviewEntry> selectedEntries() const override;
    void setInstalling(bool installing) override;
    void clearSelected() override;
    void markFirstMainFont() override;
    void updatePreviewButtons() override;

    FontInstallation installation;

  private:
    InstallPageControls& controls_;
    std::function<void()> markFirstMainFont_;
    std::function<InstallProgress&()> progress_;
    PageLeaving& leaving_;
    std::optional<PreviewPageLock> lock_;
};

}  // namespace glyphora
