/*
 * Lends a painter that lives for one paint event to the Paint handlers, then withdraws it.
 */
#include "controls/paint_box.h"

#include <QPaintEvent>
#include <QPainter>

namespace glyphora {

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {}

void PaintBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    canvas_ = &painter;
    paintRect_ = event->rect();
    emit Paint();
    canvas_ = nullptr;
    paintRect_ = QRect();
}

}  // namespace glyphora
