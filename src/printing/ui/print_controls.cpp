#include "printing/ui/print_controls.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>

#include "catalogue/ui/main_page.h"
#include "controls/page_control.h"
#include "controls/spin_edit.h"
#include "settings/ui/working_sample_texts.h"

namespace glyphora {

bool MainPagePrintOptions::isChecked(PrintOption option) const {
    switch (option) {
        case PrintOption::Sample:
            return page_.chkSample->isChecked();
        case PrintOption::CharChart:
            return page_.chkCharChart->isChecked();
        case PrintOption::FullPage:
            return page_.chkFullPage->isChecked();
        case PrintOption::Para:
            return page_.chkPara->isChecked();
        case PrintOption::Bold:
            return page_.chkBold->isChecked();
        case PrintOption::Italic:
            return page_.chkItalic->isChecked();
    }
    return false;
}

int MainPagePrintOptions::sampleSize() const {
    return page_.spnSampleSize->Value();
}

bool MainPagePrintOptions::paraSizeChecked(int entry) const {
    return page_.paraSizes.at(static_cast<std::size_t>(entry)).box->isChecked();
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

PrintRunLock::PrintRunLock(MainPage& page, PageControl& pages, QWidget& lockedPage)
    : hold_{page.cmdPrint, page.lstFonts, page.cmdSelectAll, page.cmdPrintSetup},
      pages_(&pages),
      lockedPage_(&lockedPage) {
    pages.setEnteringAllowed(&lockedPage, false);
}

PrintRunLock::~PrintRunLock() {
    if (pages_) {
        pages_->setEnteringAllowed(lockedPage_, true);
    }
}

}  // namespace glyphora
