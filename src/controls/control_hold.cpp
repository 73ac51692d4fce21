/*
 * Disables controls on construction and undoes it on destruction, so the hold lasts exactly as
 * long as the object's scope.
 */
#include "controls/control_hold.h"

#include <QApplication>

#include "controls/page_control.h"

namespace glyphora {

ControlHold::ControlHold(const std::vector<QWidget*>& controls, PageLeaving* leaving)
    : leaving_(leaving), focus_(QApplication::focusWidget()) {
    for (QWidget* control : controls) {
        // Read before disabling. A control disabled just through its parent lacks this attribute,
        // so it is not left disabled on its own afterwards.
        held_.emplace_back(control, control->testAttribute(Qt::WA_ForceDisabled));
        control->setEnabled(false);
    }
    if (leaving_ != nullptr) {
        leaving_->setLeavingAllowed(false);
    }
    focusMoved_ = QApplication::focusWidget();
}

ControlHold::~ControlHold() {
    for (const auto& [control, wasDisabled] : held_) {
        // Null when the control was deleted during the hold.
        if (control) {
            control->setEnabled(!wasDisabled);
        }
    }
    if (leaving_ != nullptr) {
        leaving_->setLeavingAllowed(true);
    }
    if (focus_ && focus_ != focusMoved_ && QApplication::focusWidget() == focusMoved_ &&
        focus_->isEnabled()) {
        focus_->setFocus();
    }
}

}  // namespace glyphora
