#include "controls/page_control.h"

#include <algorithm>

namespace glyphora {

PageControl::PageControl(QWidget* parent) : QTabWidget(parent) {
    connect(this, &QTabWidget::currentChanged, this, &PageControl::onCurrentChanged);
}

void PageControl::setActivePage(QWidget* page) {
    silent_ = true;
    setCurrentWidget(page);
    silent_ = false;
    previousIndex_ = currentIndex();
}

void PageControl::setLeavingAllowed(bool allowed) {
    leavingAllowed_ = allowed;
    updateTabs();
}

void PageControl::setEnteringAllowed(QWidget* page, bool allowed) {
    std::erase(notEnterable_, page);
    if (!allowed) {
        notEnterable_.emplace_back(page);
    }
    updateTabs();
}

void PageControl::updateTabs() {
    for (int i = 0; i < count(); ++i) {
        const bool enterable =
            std::find(notEnterable_.begin(), notEnterable_.end(), widget(i)) == notEnterable_.end();
        setTabEnabled(i, i == currentIndex() || (leavingAllowed_ && enterable));
    }
}

void PageControl::onCurrentChanged(int index) {
    const int left = previousIndex_;
    previousIndex_ = index;
    if (silent_ || left == index) {
        return;
    }
    emit Changing(widget(left));
    emit Change();
}

}  // namespace glyphora
