#pragma once
// The Preview/Install page: a folder's font files previewed, moved to the selected list, shown
// in the sample pane, installed and printed. Made on its tab's sheet when the page is first
// entered or first needed; it makes the page's controls there, keeps them, hands them to its
// handlers and connects them, every handler running inside the default error report.

#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "install/font_installation.h"
#include "install/install_state.h"
#include "install/ui/folder_browser.h"
#include "install/ui/install_command.h"
#include "install/ui/install_page_controls.h"
#include "install/ui/list_moves.h"
#include "install/ui/preview_loader.h"
#include "install/ui/preview_sample.h"
#include "system/font_services.h"
#include "system/mounted_volumes.h"
#include "system/user_interaction.h"

class QWidget;

namespace glyphora {

class PageLeaving;
class PreviewList;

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
};

// What the page asks of the window around it. A step not given does nothing.
struct InstallPageSteps {
    // The progress dialog of Install, asked for when an installation starts; without it an
    // installation shows no progress.
    std::function<InstallProgress&()> installProgress;
    // Marks the main font list's first entry selected after an installation.
    std::function<void()> markFirstMainFont = [] {};
    // Print: the sample pages of the entries of `selected`, at `pointSize`, on the window's
    // printer with its progress dialog.
    std::function<void(const PreviewList& selected, int pointSize)> printSelected =
        [](const PreviewList&, int) {};
    // Leaving: withdraws the font files that preview printing added; builds the main font list
    // again from the printer and shows its current font.
    std::function<void()> removePrintAddedFonts = [] {};
    std::function<void()> rebuildFontList = [] {};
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

    InstallPageControls controls_;
    InstallPageSteps steps_;
    PageLeaving& leaving_;
    PreviewSample sample_;
    FolderBrowser folders_;
    PreviewLoader loader_;
    ListMoves moves_;
    InstallCommand command_;
    // Receives the controls' signals and the sheet's resizes for as long as the page lives.
    std::unique_ptr<SheetEvents> events_;
};

}  // namespace glyphora
