#include "app/ui/command_line_start.h"

#include "app/ui/mainform.h"
#include "controls/page_control.h"
#include "install/preview_list.h"
#include "install/ui/install_page.h"
#include "system/font_folder.h"

namespace glyphora {
namespace {

// The index of the entry read from the file `fileName`, or -1.
int entryOfFile(const PreviewList& list, const QString& fileName) {
    for (int i = 0; i < list.count(); ++i) {
        if (list.entry(i).Record->FileName == fileName) {
            return i;
        }
    }
    return -1;
}

// The file type to show a folder named alone with: TrueType when the folder holds a TrueType
// file, else the first type that shows all its font files, as for named files; TrueType when it
// holds none.
int fileTypeOfFolder(const QString& folder) {
    const QStringList captions = FontFileTypeCaptions();
    if (!FontFileNames(folder, FileTypeMasks(captions[kDefaultFontFileType])).isEmpty()) {
        return kDefaultFontFileType;
    }
    const QStringList fontFiles = FontFileNames(folder, FileTypeMasks(captions.back()));
    return fontFiles.isEmpty() ? kDefaultFontFileType : FontFileTypeOfFiles(fontFiles);
}

}  // namespace

void openStartRequest(TfrmMain& window, const StartRequest& request) {
    MessageBoxes& messages = window.services().messages;
    if (!request.problems.isEmpty()) {
        messages.warning(startProblemsMessage(request.problems));
    }
    if (request.folder.isEmpty()) {
        return;
    }
    InstallPage& page = window.installPage();
    window.PageControl1->setCurrentWidget(window.tabInstall);
    page.setFileType(request.fileNames.isEmpty() ? fileTypeOfFolder(request.folder)
                                                 : request.fileType);
    page.openFolder(request.folder);
    if (!page.canPreviewFonts()) {
        return;
    }
    // With files named, the sample shown is one of theirs, after the moves.
    page.previewFonts(request.fileNames.isEmpty());

    QStringList unread;
    const PreviewList& available = page.availableFonts();
    for (const QString& fileName : request.fileNames) {
        // Every entry the file gave moves: a collection gives one for each of its faces. The
        // sample is shown once, after the moves.
        int moved = 0;
        for (int index = entryOfFile(available, fileName); index >= 0;
             index = entryOfFile(available, fileName)) {
            const int before = available.count();
            page.moveAvailableFont(index);
            if (available.count() == before) {
                break;
            }
            ++moved;
        }
        if (moved == 0) {
            unread << fileName;
        }
    }
    const PreviewList& selected = page.selectedFonts();
    bool shown = request.fileNames.isEmpty();
    for (const QString& fileName : request.fileNames) {
        if (const int index = entryOfFile(selected, fileName); index >= 0) {
            page.showSelectedFont(index);
            shown = true;
            break;
        }
    }
    if (!shown && available.count() > 0) {
        // None of the named files gave an entry: the first available one shows, as after a load.
        page.showAvailableFont();
    }
    if (!unread.isEmpty()) {
        messages.warning(unreadFontsMessage(request.folder, unread));
    }
}

}  // namespace glyphora
