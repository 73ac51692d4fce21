/*
 * Ties the view to the selection of its PreviewList and turns user input into Click, after the
 * base class has handled the event and updated the selection.
 */
#include "install/ui/preview_list_box.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace glyphora {

PreviewListBox::PreviewListBox(PreviewList::Order order, QWidget* parent)
    : QListView(parent), list_(new PreviewList(order, this)) {
    setModel(list_);
    // The view's own selection model is replaced by the list's, so that both see one selection.
    QItemSelectionModel* own = selectionModel();
    setSelectionModel(list_->selectionModel());
    // setSelectionModel does not delete the model it replaces.
    delete own;
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
}

void PreviewListBox::mouseReleaseEvent(QMouseEvent* event) {
    QListView::mouseReleaseEvent(event);
    // A release over the empty area below the entries picks nothing.
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid()) {
        emit Click();
    }
}

void PreviewListBox::keyPressEvent(QKeyEvent* event) {
    const QModelIndex before = currentIndex();
    QListView::keyPressEvent(event);
    // Keys that leave the current entry unchanged, such as Up on the first one, raise no Click.
    if (currentIndex() != before && currentIndex().isValid()) {
        emit Click();
    }
}

}  // namespace glyphora
