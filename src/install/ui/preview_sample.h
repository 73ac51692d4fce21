#pragma once
// The sample pane of the Preview/Install page: a sample of the entry chosen in either list, in
// the font of its file, which is added to the fonts for as long as its sample shows. At most one
// file is added for the pane at any time, and none whose face the font library cannot draw with
// the pane's text: the caption then says why. The file of a sample that moves on is set aside
// rather than removed (system/font_services.h), so that moving through a list costs the same
// however many fonts are installed; the files set aside go when the sample's file is removed.

#include <optional>

#include "install/install_state.h"
#include "install/truetype_names.h"
#include "system/font_services.h"
#include "system/script_samples.h"

namespace glyphora {

struct InstallPageControls;
class PreviewListBox;

class PreviewSample {
  public:
    PreviewSample(InstallState& state, InstallPageControls& controls, FontServices& fonts,
                  const OwnScriptSamples* ownScript = nullptr);

    void lstPreviewClick();
    void lstSelectedClick();
    // Shows the sample of the list's selected entry. With no entry selected (">" has moved the
    // last available one) the pane shows nothing.
    void ShowPreviewSample(PreviewListBox& list);
    // Removes the file added for the sample, if any, and every file set aside for it earlier.
    void RemovePreviewSampleFont();
    // The pane's text changed (typed, or set by the page): the face shown is tried on it, and
    // refused as at a click when the font library cannot draw it.
    void memDispPreviewChange();
    // Applies the sample size box (both size boxes raise this).
    void spnPreviewSizeChange();

  private:
    // Sets the file added for the sample aside, if any.
    void SetAsidePreviewSampleFont();
    // A face that cannot be drawn: the pane shows no sample, its caption says why.
    void ShowUndrawableSample(const PreviewEntry& entry, const DrawCheck& check);

    InstallState& state_;
    InstallPageControls& controls_;
    FontServices& fonts_;
    const OwnScriptSamples* ownScript_;
    std::optional<PreviewEntry> shown_;  // the entry whose sample shows, its file added
    // The pane's text as the user left it, and the own script's line shown in its place (none
    // while the pane shows the user's text): a line the user has not changed gives way to the
    // text again at the next face that covers it.
    QString userText_;
    std::optional<QString> ownLine_;
};

}  // namespace glyphora
