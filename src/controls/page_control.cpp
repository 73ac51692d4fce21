#include "controls/page_control.h"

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
    for (int i = 0; i < count(); ++i) {
        setTabEnabled(i, allowed || i == currentIndex());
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
