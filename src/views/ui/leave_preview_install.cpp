#include "views/ui/leave_preview_install.h"

#include <QPushButton>

#include "catalogue/ui/detail_pane.h"
#include "catalogue/ui/font_catalogue.h"
#include "controls/error_report.h"
#include "controls/file_controls.h"
#include "install/ui/install_page.h"
#include "install/ui/preview_page_updates.h"
#include "install/ui/preview_sample.h"

namespace glyphora {

void PreviewInstallLeaving::run() {
    // Held for the whole of the steps, and given back also when an error of the printer ends
    // them early.
    const WaitCursor wait;

    ResetPreviewLists(page);
    // TrueType is the file type again; Preview Fonts follows the files it lists.
    ResetFileType(page);
    UpdatePreviewCounts(page);

    sample.RemovePreviewSampleFont();
    removePrintAddedFonts();

    // Setting the printer index again, to the same printer, makes its font list read afresh.
    printers.setPrinterIndex(printers.printerIndex());
    catalogue.RebuildFontList();
    catalogue.addListedNamesToScreenFonts();
    detailPane.lstFontsClick();
}

}  // namespace glyphora
