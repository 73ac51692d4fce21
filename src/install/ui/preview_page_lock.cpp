/*
 * Keeps the page held for exactly the lifetime of the lock object, through its one ControlHold
 * member.
 */
#include "install/ui/preview_page_lock.h"

#include <QPushButton>
#include <QToolButton>

#include "controls/file_controls.h"
#include "install/ui/install_page_controls.h"

namespace glyphora {

// Install and Print are held too, so neither can start a second loop.
PreviewPageLock::PreviewPageLock(InstallPageControls& controls, PageLeaving& leaving)
    : hold_({controls.Drive1, controls.Dir1, controls.cmdPreview, controls.cmdAdd,
             controls.cmdAddAll, controls.cmdRemove, controls.cmdRemoveAll, controls.cmdInstall,
             controls.cmdPreviewPrint},
            &leaving) {}

}  // namespace glyphora
