#include "app/ui/program_windows.h"

namespace glyphora {

ProgramWindows::ProgramWindows(MainformServices services) : frmMain(std::move(services)) {}

void ProgramWindows::dismissSplashWhenShown(TfrmSplash* frmSplash) {
    // Removed at once rather than at the event loop's next turn: its window and its picture
    // are freed before the main window's first paint takes memory of its own.
    QObject::connect(&frmMain, &TfrmMain::splashNoLongerNeeded, frmSplash,
                     [frmSplash] { delete frmSplash; });
}

}  // namespace glyphora
