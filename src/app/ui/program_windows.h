#pragma once
// The program's windows in their order of creation: the main window (its FormCreate runs as it
// is made), then the print progress dialog, the About box and the install progress dialog, each
// handed to the main window. Only the main window is ever shown at start.

#include "app/ui/about.h"
#include "app/ui/mainform.h"
#include "install/ui/installing_dialog.h"
#include "printing/ui/printing_dialog.h"

namespace glyphora {

struct ProgramWindows {
    explicit ProgramWindows(MainformServices services);
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    // Removes the splash window once the main window no longer needs it: when the main window
    // is first shown, before its first paint.
    void dismissSplashWhenShown(TfrmSplash* frmSplash);

    TfrmMain frmMain;
    TfrmPrinting frmPrinting;
    TfrmAbout frmAbout;
    TfrmInstalling frmInstalling;
};

}  // namespace glyphora
