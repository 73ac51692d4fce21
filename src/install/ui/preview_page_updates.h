#pragma once
// Updates of the Preview/Install page that several of its handlers make, and that leaving the
// page makes too: the two counters, the button rule, the reset of the lists, and the count of
// the font files with the file type.

namespace glyphora {

struct InstallPageControls;

// "Available Fonts: %d" and "Selected Fonts: %d" with the entries of lstPreview and lstSelected.
void UpdatePreviewCounts(InstallPageControls& controls);

// ">" and ">>" usable exactly when lstPreview has entries; "<", "<<", Install and the preview
// Print exactly when lstSelected has; then the counters.
void UpdatePreviewButtons(InstallPageControls& controls);

// The sample pane shows nothing: caption "Sample", white text on the white pane.
void ShowNoPreviewSample(InstallPageControls& controls);

// Empties lstPreview, lstPreview2 and lstSelected, disables the six list buttons and shows no
// sample. The counters are left to the caller.
void ResetPreviewLists(InstallPageControls& controls);

// "Font Files: %d" with the files File1 lists; Preview Fonts enabled when it lists at least one
// and nothing of the folder has been previewed yet (lstPreview2 is empty), so that a load never
// lists a file's fonts twice. While File1 is still listing a big folder: "Font Files: …" and
// Preview Fonts disabled.
void ShowFontFiles(InstallPageControls& controls);

// Chooses the default file type (TrueType) again: File1 lists the folder's files of that type,
// and they are counted as ShowFontFiles counts them.
void ResetFileType(InstallPageControls& controls);

}  // namespace glyphora
