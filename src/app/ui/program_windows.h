#pragma once
// The program's windows at start: the main window (its FormCreate runs as it is made), which
// makes its dialogs when it first needs them, and the splash window until the main window shows.
// Only the main window is ever shown at start.

#include "app/ui/mainform.h"
#include "app/ui/splash.h"

namespace glyphora {

struct ProgramWindows {
    explicit ProgramWindows(MainformServices services);
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    // Removes the splash window once the main window no longer needs it: when the main window
    // is first shown, before its first paint.
    void dismissSplashWhenShown(TfrmSplash* frmSplash);

    TfrmMain frmMain;
};

}  // namespace glyphora
