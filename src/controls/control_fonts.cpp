/*
 * Switches bold or italic by changing a copy of the control's font and setting that copy back,
 * which keeps its other properties.
 */
#include "controls/control_fonts.h"

#include <QFont>
#include <QWidget>

namespace glyphora {

void setBoldOf(QWidget& control, bool bold) {
    QFont font = control.font();
    font.setBold(bold);
    control.setFont(font);
}

void setItalicOf(QWidget& control, bool italic) {
    QFont font = control.font();
    font.setItalic(italic);
    control.setFont(font);
}

}  // namespace glyphora
