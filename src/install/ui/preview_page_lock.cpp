#include "install/ui/preview_page_lock.h"

#include <QPushButton>
#include <QToolButton>

#include "controls/file_controls.h"
#include "install/ui/install_page_controls.h"

namespace glyphora {

PreviewPageLock::PreviewPageLock(InstallPage& page, PageLeaving& leaving)
    : hold_({page.Drive1, page.Dir1, page.cmdPreview, page.cmdAdd, page.cmdAddAll, page.cmdRemove,
             page.cmdRemoveAll, page.cmdInstall, page.cmdPreviewPrint},
            &leaving) {}

}  // namespace glyphora
