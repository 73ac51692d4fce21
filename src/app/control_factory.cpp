/*
 * Makes labels and check boxes at fixed positions, each named and owned by its parent widget.
 * Plain labels take their size from the caption, while the other controls get a given width and a
 * height of 20.
 */
#include "app/control_factory.h"

#include <QCheckBox>
#include <QLabel>

#include "platform/design_geometry.h"

namespace glyphora {

QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption, int x, int y) {
    auto* label = named(new QLabel(caption, parent), name);
    moveTo(label, x, y);
    label->adjustSize();
    return label;
}

QLabel* makeRightAlignedLabel(QWidget* parent, const char* name, const QString& caption,
                              int right, int y, int width) {
    auto* label = named(new QLabel(caption, parent), name);
    // The caller gives the right edge: right 200 and width 80 put x at 120.
    placeAt(label, right - width, y, width, 20);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QCheckBox* makeCheckBox(QWidget* parent, const char* name, const QString& caption, int x, int y,
                        int width) {
    auto* box = named(new QCheckBox(caption, parent), name);
    placeAt(box, x, y, width, 20);
    return box;
}

}  // namespace glyphora
