#pragma once
// The sample pane of the Preview/Install page: a sample of the entry chosen in either list, in
// the font of its file, which is added to the fonts for as long as its sample shows. At most one
// file is added for the pane at any time.

#include "install/install_state.h"
#include "system/font_services.h"

namespace glyphora {

struct InstallPageControls;
class PreviewListBox;

class PreviewSample {
  public:
    PreviewSample(InstallState& state, InstallPageControls& controls, FontServices& fonts);

    void lstPreviewClick();
    void lstSelectedClick();
    // Shows the sample of the list's selected entry. With no entry selected (">" has moved the
    // last available one) the pane shows nothing.
    void ShowPreviewSample(PreviewListBox& list);
    // Removes the file added for the sample, if any.
    void RemovePreviewSampleFont();
    // Applies the sample size box (both size boxes raise this).
    void spnPreviewSizeChange();

  private:
    InstallState& state_;
    InstallPageControls& controls_;
    FontServices& fonts_;
};

}  // namespace glyphora
