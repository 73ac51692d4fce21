#pragma once
// Opens what the command line named, as the user would with the window's own controls: the
// Preview/Install page entered, the folder chosen with its drive and the file type that shows
// its font files (that of the named files; for a folder alone TrueType when it holds any, else
// the first type that shows them all), Preview Fonts clicked, each named font moved to the
// selected list with ">", and the first of them shown in the sample pane.

#include "app/command_line.h"

namespace glyphora {

class TfrmMain;

// Shows the request's problems in one message first; with no folder nothing else changes.
void openStartRequest(TfrmMain& window, const StartRequest& request);

}  // namespace glyphora
