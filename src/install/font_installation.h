#pragma once
// Install on the Preview/Install page: every selected font file is copied into the fonts
// folder, recorded with one value under the installed-fonts key, added for the rest of the run
// and announced to other programs, with a progress dialog that counts the installed fonts and
// offers Cancel. At the end the selected list is empty and a message tells how many fonts were
// installed.
//
// Written against small interfaces: the page around it (InstallHost), the progress dialog
// (InstallProgress), and the registry, font services, message boxes and message pump.

#include <QString>
#include <vector>

#include "install/install_state.h"
#include "install/truetype_names.h"
#include "system/face_information.h"
#include "system/font_services.h"
#include "system/registry_store.h"
#include "system/user_interaction.h"

namespace glyphora {

// The folder the fonts are copied into, ending in "/": `fontsFolder`, or the user's fonts folder
// when `fontsFolder` is empty or the root of the file system. The folder is created when it is
// missing.
QString installationFontsFolder(const QString& fontsFolder);

// The texts of the dialog and of the messages.
QString fontsSelectedCaption(int count);  // "Fonts Selected: 3"
QString installedCaption(int count);      // "Installed: 2"
QString alreadyInstalledMessage(const QString& fullName);
QString unableToInstallMessage(const QString& fullName);
QString installedFontsMessage(int count);  // "Installed 1 font", "Installed 3 fonts"
// The question before installing a font whose full name an installed face of another file has,
// naming both files with their versions, and its three answers (install it as well, skip it,
// cancel the installation).
QString conflictQuestion(const QString& fullName, const QString& installedFile,
                         const QString& installedVersion, const QString& newFile,
                         const QString& newVersion);
QStringList conflictAnswers();

// The progress dialog while fonts are installed.
class InstallProgress {
  public:
    virtual ~InstallProgress() = default;
    // Shows "Fonts Selected: " with the count and "Installed: 0", without blocking the window.
    virtual void begin(int selectedCount) = 0;
    virtual void showInstalled(int installedCount) = 0;
    virtual void end() = 0;
};

// What installation needs of the window around it.
class InstallHost {
  public:
    virtual ~InstallHost() = default;
    // The entries of lstSelected in the list's order.
    virtual std::vector<PreviewEntry> selectedEntries() const = 0;
    // True while the fonts are being installed, false afterwards: the controls that could
    // change lstSelected or the folder (the folder and drive choosers, the list buttons,
    // Preview Fonts, Install, the preview Print, leaving the page) are to be disabled meanwhile
    // and given back their former state afterwards.
    virtual void setInstalling(bool installing) = 0;
    // Empties lstSelected.
    virtual void clearSelected() = 0;
    // Marks the first entry of lstFonts selected, sets FontCount to the entries of lstFonts and
    // shows "Fonts: " with it in lblFonts, repainted.
    virtual void markFirstMainFont() = 0;
    // The button rule of the lists, then the counters (UpdatePreviewButtons).
    virtual void updatePreviewButtons() = 0;
};

struct InstallServices {
    RegistryStore registry;
    FontServices& fonts;
    MessageBoxes& messages;
    MessagePump& pump;
    // Reads the versions that the question before a conflicting font names; without it the
    // question names the files alone.
    const FaceInformationReader* information = nullptr;
};

// The loop of Install over `selected`: for each entry, lets pending messages run, installs its
// font, shows the count, and stops after that font when InstallCancelRequested is set. First
// removes the hidden files of copies into the fonts folder that were ended midway, and clears
// InstallCancelRequested.
//
// Before a font is copied, when an installed face of another file (one the font system lists,
// not one added for this run alone from outside the fonts folder, and not a file of the same
// bytes, which is the same font installed already) has its full name, the question
// conflictQuestion asks: install it as well, skip it (nothing is copied or recorded), or cancel
// the installation (the loop ends before this font, as a Cancel does).
//
// A font is installed when its file is copied into the fonts folder and its value recorded
// (install/font_records.h: all but the first value of the loop are written together when it
// ends). The font already installed is skipped with the notice, one whose step fails is reported
// with the warning. The file is copied on the run's one worker thread while messages run
// (pump.pumpWhileWaiting()); when InstallCancelRequested becomes set meanwhile, the copy ends,
// leaving nothing, and the font is not installed. A collection's file is copied once, however
// many of its faces are installed.
//
// When the loop ends, however it ends: the waiting values are written (when they cannot be, each
// of their fonts is reported with the warning, in order, and not counted), the installed fonts'
// files are added for the rest of the run, each once, and with any font installed the fonts
// folder is announced once as changed. Returns how many fonts were installed.
int installSelectedFonts(InstallState& state, const std::vector<PreviewEntry>& selected,
                         InstallServices& services, InstallProgress& progress);

class FontInstallation {
  public:
    // `progress` may be given later (the dialog is made after the main window); until then an
    // installation shows no progress.
    FontInstallation(InstallState& state, InstallServices services, InstallHost& host,
                     InstallProgress* progress = nullptr);

    void setProgress(InstallProgress* progress);

    // Installs the fonts of lstSelected. Does nothing while an installation runs.
    void cmdInstallClick();

    bool installing() const { return installing_; }

  private:
    class Run;

    InstallState& state_;
    InstallServices services_;
    InstallHost& host_;
    InstallProgress* progress_;
    bool installing_ = false;
};

}  // namespace glyphora
