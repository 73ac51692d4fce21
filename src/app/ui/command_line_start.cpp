#include "app/ui/command_line_start.h"

#include <QPushButton>

#include "app/ui/mainform.h"
#include "controls/file_controls.h"
#include "controls/page_control.h"
#include "install/ui/install_page_controls.h"
#include "install/ui/install_page_handlers.h"
#include "install/ui/preview_list_box.h"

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
    InstallPageHandlers& handlers = window.installHandlers();
    window.PageControl1->setCurrentWidget(&page);
    page.Filter1->setFilterIndex(request.fileType);
    handlers.folders.openFolder(request.folder);
    if (!page.cmdPreview->isEnabled()) {
        return;
    }
    handlers.loader.cmdPreviewClick();

    QStringList unread;
    PreviewList& available = page.lstPreview->entries();
    for (const QString& fileName : request.fileNames) {
        // Every entry the file gave moves: a collection gives one for each of its faces.
        int moved = 0;
        for (int index = entryOfFile(available, fileName); index >= 0;
             index = entryOfFile(available, fileName)) {
            const int before = available.count();
            available.select(index);
            handlers.moves.cmdAddClick();
            if (available.count() == before) {
                break;
            }
            ++moved;
        }
        if (moved == 0) {
            unread << fileName;
        }
    }
    PreviewList& selected = page.lstSelected->entries();
    for (const QString& fileName : request.fileNames) {
        if (const int index = entryOfFile(selected, fileName); index >= 0) {
            selected.select(index);
            handlers.sample.lstSelectedClick();
            break;
        }
    }
    if (!unread.isEmpty()) {
        messages.warning(unreadFontsMessage(request.folder, unread));
    }
}

}  // namespace glyphora
