#include "install/ui/leave_preview_install.h"

#include <QPushButton>

#include "controls/error_report.h"
#include "controls/file_controls.h"
#include "install/ui/install_page_controls.h"
#include "install/ui/preview_page_updates.h"
#include "install/ui/preview_sample.h"

namespace glyphora {

void PreviewInstallLeaving::run() {
    // Held for the whole of the steps, and given back also when an error of the printer ends
    // them early.
    const WaitCursor wait;

    ResetPreviewLists(controls);
    // TrueType is the file type again; Preview Fonts follows the files it lists.
    ResetFileType(controls);
    UpdatePreviewCounts(controls);

    sample.RemovePreviewSampleFont();
    removePrintAddedFonts();

    rebuildFontList();
}

}  // namespace glyphora
