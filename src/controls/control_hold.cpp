#include "controls/control_hold.h"

namespace glyphora {

ControlHold::ControlHold(std::initializer_list<QWidget*> controls) {
    for (QWidget* control : controls) {
        held_.emplace_back(control, control->testAttribute(Qt::WA_ForceDisabled));
        control->setEnabled(false);
    }
}

ControlHold::~ControlHold() {
    for (const auto& [control, wasDisabled] : held_) {
        if (control) {
            control->setEnabled(!wasDisabled);
        }
    }
}

}  // namespace glyphora
