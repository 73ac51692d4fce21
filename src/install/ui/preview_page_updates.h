#pragma once
// Updates of the Preview/Install page that several of its handlers make, and that leaving the
// page makes too: the two counters, the button rule, and the reset of the lists.

namespace glyphora {

class InstallPage;

// "Available Fonts: %d" and "Selected Fonts: %d" with the entries of lstPreview and lstSelected.
void UpdatePreviewCounts(InstallPage& page);

// ">" and ">>" usable exactly when lstPreview has entries; "<", "<<", Install and the preview
// Print exactly when lstSelected has; then the counters.
void UpdatePreviewButtons(InstallPage& page);

// The sample pane shows nothing: caption "Sample", white text on the white pane.
void ShowNoPreviewSample(InstallPage& page);

// Empties lstPreview, lstPreview2 and lstSelected, disables the six list buttons and shows no
// sample. The counters are left to the caller.
void ResetPreviewLists(InstallPage& page);

}  // namespace glyphora
