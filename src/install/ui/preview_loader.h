#pragma once
// Preview Fonts: reads the names of every file of the file list, with the loading bar, its gauge
// and Cancel, and lists the fonts found as available fonts.

#include <functional>

#include "app/mainform_state.h"
#include "system/user_interaction.h"

namespace glyphora {

class InstallPage;
class PreviewSample;

class PreviewLoader {
  public:
    // `allowLeaving` allows or refuses moving to another page of the window.
    PreviewLoader(MainformState& state, InstallPage& page, MessagePump& pump, PreviewSample& sample,
                  std::function<void(bool allowed)> allowLeaving);

    void cmdPreviewClick();
    // Cancel on the loading bar: the running load stops before its next file.
    void cmdPreviewCancelClick();

    bool loading() const { return loading_; }

  private:
    // Disables, while the loop runs, what could change the file list or the lists under it.
    class LoadHold;
    void listLoadedEntries();

    MainformState& state_;
    InstallPage& page_;
    MessagePump& pump_;
    PreviewSample& sample_;
    std::function<void(bool)> allowLeaving_;
    bool loading_ = false;
};

}  // namespace glyphora
