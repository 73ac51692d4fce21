#include "install/ui/preview_page_lock.h"

#include <QPushButton>
#include <QToolButton>
#include <utility>

#include "controls/file_controls.h"
#include "install/ui/install_page.h"

namespace glyphora {

PreviewPageLock::PreviewPageLock(InstallPage& page, std::function<void(bool)> allowLeaving)
    : hold_{page.Drive1,    page.Dir1,         page.cmdPreview, page.cmdAdd,         page.cmdAddAll,
            page.cmdRemove, page.cmdRemoveAll, page.cmdInstall, page.cmdPreviewPrint},
      allowLeaving_(std::move(allowLeaving)) {
    if (allowLeaving_) {
        allowLeaving_(false);
    }
}

PreviewPageLock::~PreviewPageLock() {
    if (allowLeaving_) {
        allowLeaving_(true);
    }
}

}  // namespace glyphora
