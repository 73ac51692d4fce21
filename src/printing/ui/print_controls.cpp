/*
 * Connects the print run's interfaces to the Main page's widgets. Options and list entries are
 * read from the live controls at each call, not copied, so PrintRunLock has to last as long as the
 * run that reads them.
 */
#include "printing/ui/print_controls.h"

#include <QListWidget>

#include "controls/page_control.h"
#include "printing/ui/print_options_panel.h"
#include "settings/sample_texts.h"

namespace glyphora {

bool MainPagePrintOptions::isChecked(PrintOption option) const {
    return panel_.isChecked(option);
}

int MainPagePrintOptions::sampleSize() const {
    return panel_.sampleSize();
}

bool MainPagePrintOptions::paraSizeChecked(int entry) const {
    return panel_.paraSizeChecked(entry);
}

QString MainPagePrintOptions::sampleText() const {
    return texts_.sample();
}

QString MainPagePrintOptions::sampleTitle() const {
    return texts_.title();
}

QString ListWidgetFontEntries::entryText(int index) const {
    const QListWidgetItem* item = list_.item(index);
    return item != nullptr ? item->text() : QString();
}

bool ListWidgetFontEntries::entrySelected(int index) const {
    const QListWidgetItem* item = list_.item(index);
    return item != nullptr && item->isSelected();
}

// The controls are held first, then the page is closed to entry.
PrintRunLock::PrintRunLock(const std::vector<QWidget*>& held, PageControl& pages,
                           QWidget& lockedPage)
    : hold_(held), pages_(&pages), lockedPage_(&lockedPage) {
    pages.setEnteringAllowed(&lockedPage, false);
}

PrintRunLock::~PrintRunLock() {
    // The QPointer is null if the page control was destroyed while the run was pumping events.
    // hold_ is released after this body, so the page can be entered again before the controls are
    // given back.
    if (pages_) {
        pages_->setEnteringAllowed(lockedPage_, true);
    }
}

}  // namespace glyphora
