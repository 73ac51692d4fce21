#pragma once
// The Preview/Install page: a folder's font files previewed, moved to the selected list, shown
// in the sample pane, installed and printed. Made on its tab's sheet when the page is first
// entered or first needed; it makes the page's controls there, keeps them, hands them to its
// handlers and connects them, every handler running inside the default error report.

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "install/font_installation.h"
#include "install/install_state.h"
#include "install/ui/folder_browser.h"
#include "install/ui/install_command.h"
#include "install/ui/install_page_controls.h"
#include "install/ui/list_moves.h"
#include "install/ui/preview_loader.h"
#include "install/ui/preview_sample.h"
#include "platform/freetype_face_information.h"
#include "system/font_services.h"
#include "system/mounted_volumes.h"
#include "system/user_interaction.h"

class QPoint;
class QWidget;

namespace glyphora {

class PageLeaving;
class PreviewList;
class PreviewListBox;

// What the page works with.
struct InstallPageServices {
    InstallState& state;
    FontServices& fonts;
    MessageBoxes& messages;
    MessagePump& pump;
    // The drive box's volumes, the root first.
    std::vector<MountedVolume> volumes;
    // Refuses moving to another page of the window while a load, an installation or a printout
    // of the page runs.
    PageLeaving& leaving;
    // The registry store that Install records the installed fonts in.
    QString registryStorePath;
    // Where a face lacks the sample's letters, the preview shows its own script's line; none:
    // the sample as it is.
    const OwnScriptSamples* ownScriptSamples = nullptr;
};

// A font of the lists, for the Font Information window: its file, the faces of that file that
// the lists hold (full name and place in the file, in face order) and the one asked about.
struct ListedFontFaces {
    QString file;
    std::vector<std::pair<QString, int>> faces;
    int current = 0;  // into `faces`
};

// What the page asks of the window around it. A step not given does nothing.
struct InstallPageSteps {
    // The progress dialog of Install, asked for when an installation starts; without it an
    // installation shows no progress.
    std::function<InstallProgress&()> installProgress;
    // Marks the main font list's first entry selected after an installation.
    std::function<void()> markFirstMainFont = [] {};
    // Print: the sample pages of the entries of `selected` (with `compare`, the comparison
    // sheet), at `pointSize`, on the window's printer with its progress dialog.
    std::function<void(const PreviewList& selected, int pointSize, bool compare)> printSelected =
        [](const PreviewList&, int, bool) {};
    // Leaving: withdraws the font files that preview printing added; builds the main font list
    // again from the printer and shows its current font.
    std::function<void()> removePrintAddedFonts = [] {};
    std::function<void()> rebuildFontList = [] {};
    // The Font Information window for a font of the lists (their context menu's entry).
    std::function<void(const ListedFontFaces& font)> showFontInformation = [](const ListedFontFaces&) {};
    // Install: whether the entries may be installed (the question about restricted licences);
    // a step not given lets every entry be installed.
    std::function<bool(const std::vector<PreviewEntry>& entries)> mayInstall =
        [](const std::vector<PreviewEntry>&) { return true; };
};

class InstallPage {
  public:
    // Makes the page's controls on `sheet` and connects them to the page's handlers, which run
    // inside the default error report of the services' message boxes.
    InstallPage(QWidget& sheet, InstallPageServices services, InstallPageSteps steps);
    ~InstallPage();
    InstallPage(const InstallPage&) = delete;
    InstallPage& operator=(const InstallPage&) = delete;

    // Moves the drive box and the folder list to `folder` (absolute), as the user choosing its
    // drive and then the folder would: the lists are reset and the folder's font files listed.
    void openFolder(const QString& folder);
    // Chooses the entry `index` of the file type box (install/font_file_types.h) without raising
    // its change: the file list shows the files of that type, counted when a folder is opened.
    void setFileType(int index);
    // Whether Preview Fonts is enabled: the folder has files of the type, none of them listed yet.
    // While the file list is still listing a big folder, first waits for its end, window
    // messages running meanwhile.
    bool canPreviewFonts();
    // Preview Fonts, once the file list is complete (as canPreviewFonts waits for it); without
    // the first entry's sample when `showSample` is false, for a caller that shows one itself.
    void previewFonts(bool showSample = true);

    // The entries of the available and of the selected list.
    const PreviewList& availableFonts() const;
    const PreviewList& selectedFonts() const;
    // Selects the available entry at `index` and presses ">".
    void addAvailableFont(int index);
    // Moves the available entry at `index` as ">" does, without showing a sample: for moving
    // many in a row, one sample shown after them.
    void moveAvailableFont(int index);
    // Selects the selected list's entry at `index` and shows its sample, as a click on it does.
    void showSelectedFont(int index);
    // Shows the sample of the available list's selected entry, as a click on it does.
    void showAvailableFont();

    // The font the Font Information command is about on this page: the current entry of the
    // list that has the focus, else of the selected list, else of the available list; none when
    // no list has a current entry.
    std::optional<ListedFontFaces> currentListedFont() const;

    // The sample pane's text, shown in white until a font's sample shows.
    void setSampleText(const QString& text);
    // The leaving steps of the page (install/ui/leave_preview_install.h).
    void leave();
    // Removes the file added for the sample, if any; for closing the window.
    void removeSampleFont();

  private:
    class SheetEvents;

    void connectHandlers(MessageBoxes& messages);
    // Runs window messages until the file list has listed its folder, the folder controls and
    // the page's leaving held meanwhile.
    void waitForFileList();
    // Print: sample pages of the selected previewed fonts.
    void cmdPreviewPrintClick();
    // Install, after the question about restricted licences.
    void cmdInstallClick();
    // The lists' context menu, with the Font Information entry for the entry at `position`
    // (or the current one, for the keyboard's menu key).
    void showListMenu(PreviewListBox& list, const QPoint& position);
    ListedFontFaces listedFontFaces(const PreviewEntry& entry) const;

    InstallPageControls controls_;
    InstallPageSteps steps_;
    PageLeaving& leaving_;
    PreviewSample sample_;
    FolderBrowser folders_;
    PreviewLoader loader_;
    ListMoves moves_;
    FreeTypeFaceInformationReader information_;  // the versions the installation's questions name
    InstallCommand command_;
    // Receives the controls' signals and the sheet's resizes for as long as the page lives.
    std::unique_ptr<SheetEvents> events_;
    InstallState& state_;
};

}  // namespace glyphora
