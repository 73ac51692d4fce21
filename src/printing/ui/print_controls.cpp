#include "printing/ui/print_controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include "app/ui/main_page.h"
#include "controls/spin_edit.h"
#include "settings/ui/edit_sample_text_page.h"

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
    return texts_.txtSample->text();
}

QString MainPagePrintOptions::sampleTitle() const {
    return texts_.txtTitle->text();
}

QString ListWidgetFontEntries::entryText(int index) const {
    const QListWidgetItem* item = list_.item(index);
    return item != nullptr ? item->text() : QString();
}

bool ListWidgetFontEntries::entrySelected(int index) const {
    const QListWidgetItem* item = list_.item(index);
    return item != nullptr && item->isSelected();
}

PrintRunLock::PrintRunLock(MainPage& page, QTabWidget& pages, QWidget& lockedPage)
    : pages_(&pages), lockedPage_(&lockedPage), focus_(QApplication::focusWidget()) {
    for (QWidget* control : std::initializer_list<QWidget*>{
             page.cmdPrint, page.lstFonts, page.cmdSelectAll, page.cmdPrintSetup}) {
        controls_.push_back({control, control->isEnabled()});
        control->setEnabled(false);
    }
    const int tab = pages.indexOf(&lockedPage);
    tabWasEnabled_ = pages.isTabEnabled(tab);
    pages.setTabEnabled(tab, false);
    focusMoved_ = QApplication::focusWidget();
}

PrintRunLock::~PrintRunLock() {
    for (const Disabled& disabled : controls_) {
        if (disabled.control) {
            disabled.control->setEnabled(disabled.wasEnabled);
        }
    }
    if (pages_ && lockedPage_) {
        pages_->setTabEnabled(pages_->indexOf(lockedPage_), tabWasEnabled_);
    }
    if (focus_ && focus_ != focusMoved_ && QApplication::focusWidget() == focusMoved_ &&
        focus_->isEnabled()) {
        focus_->setFocus();
    }
}

}  // namespace glyphora
