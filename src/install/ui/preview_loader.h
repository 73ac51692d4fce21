#pragma once
// Preview Fonts: reads the names of every file of the file list, with the loading bar, its gauge
// and Cancel, and lists the fonts found as available fonts.

#include "install/install_state.h"
#include "system/user_interaction.h"

namespace glyphora {

struct InstallPageControls;
class PageLeaving;
class PreviewSample;

class PreviewLoader {
  public:
    // While a load runs, `leaving` refuses moving to another page of the window.
    PreviewLoader(InstallState& state, InstallPageControls& controls, MessagePump& pump,
                  PreviewSample& sample, PageLeaving& leaving);

    // Preview Fonts; the first entry's sample is shown unless `showSample` is false (a caller
    // that shows another sample at once).
    void cmdPreviewClick(bool showSample = true);
    // Cancel on the loading bar: the running load stops before its next file.
    void cmdPreviewCancelClick();

    bool loading() const { return loading_; }

  private:
    // Runs the load loop with what could change the file list or the lists under it held.
    void loadEntries(const QStringList& files);
    void listLoadedEntries(bool showSample);

    InstallState& state_;
    InstallPageControls& controls_;
    MessagePump& pump_;
    PreviewSample& sample_;
    PageLeaving& leaving_;
    bool loading_ = false;
};

}  // namespace glyphora
