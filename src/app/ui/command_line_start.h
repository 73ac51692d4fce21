#pragma once
// Opens what the command line named, as the user would with the window's own controls: the
// Preview/Install page entered, the folder chosen with its drive, Preview Fonts clicked, each
// named font moved to the selected list with ">", and the first of them shown in the sample
// pane.

#include "app/command_line.h"

namespace glyphora {

class TfrmMain;

// Shows the request's problems in one message first; with no folder nothing else changes.
void openStartRequest(TfrmMain& window, const StartRequest& request);

}  // namespace glyphora
