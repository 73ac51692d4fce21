/*
 * Scrolls one contents widget by moving it inside the viewport to minus the scroll bar's value.
 * The bar holds the only copy of the position, and its limits are worked out again whenever the
 * range or the box's size changes.
 */
#include "controls/scroll_box.h"

#include <QScrollBar>
#include <algorithm>

namespace glyphora {

ScrollBox::ScrollBox(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    verticalScrollBar()->setSingleStep(8);
}

void ScrollBox::setWidget(QWidget* contents) {
    contents_ = contents;
    contents_->setParent(viewport());
    contents_->move(0, -VertPosition());
    // Giving a widget a new parent hides it, so it must be shown again.
    contents_->show();
}

void ScrollBox::setVertRange(int range) {
    range_ = std::max(0, range);
    updateBar();
}

int ScrollBox::VertPosition() const {
    return verticalScrollBar()->value();
}

void ScrollBox::setVertPosition(int position) {
    verticalScrollBar()->setValue(position);
}

int ScrollBox::visibleHeight() const {
    return viewport()->height();
}

void ScrollBox::scrollContentsBy(int /*dx*/, int /*dy*/) {
    if (contents_ != nullptr) {
        contents_->move(0, -VertPosition());
    }
}

void ScrollBox::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateBar();
}

void ScrollBox::updateBar() {
    QScrollBar& bar = *verticalScrollBar();
    bar.setPageStep(std::max(1, visibleHeight()));
    // With a range of 500 and 200 visible, the bar runs from 0 to 300; a value beyond a new
    // maximum is pulled back to it.
    bar.setRange(0, std::max(0, range_ - visibleHeight()));
}

}  // namespace glyphora
