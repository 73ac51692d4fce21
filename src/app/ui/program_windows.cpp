#include "app/ui/program_windows.h"

namespace glyphora {

ProgramWindows::ProgramWindows(MainformServices services)
    : frmMain(std::move(services)),
      frmPrinting(&frmMain),
      frmInstalling(frmMain.state(), &frmMain) {
    frmMain.setPrintingDialog(&frmPrinting);
    frmMain.setAboutBox(&frmAbout);
    frmMain.setInstallingDialog(&frmInstalling);
}

void ProgramWindows::dismissSplashWhenShown(TfrmSplash* frmSplash) {
    QObject::connect(&frmMain, &TfrmMain::splashNoLongerNeeded, frmSplash, [frmSplash] {
        frmSplash->hide();
        frmSplash->deleteLater();
    });
}

}  // namespace glyphora
