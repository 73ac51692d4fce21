#pragma once
// A step run when a key is pressed in a control without Shift, Ctrl, Alt or Meta (the keypad's
// key counts as the key: Delete on the keypad is Delete). The step says whether it took the
// key; a key it leaves goes on to the control, as does the key with a modifier.

#include <Qt>
#include <functional>

class QWidget;

namespace glyphora {

// Runs `step` for `key` pressed in `control`, for as long as the control lives.
void onPlainKey(QWidget& control, Qt::Key key, std::function<bool()> step);

}  // namespace glyphora
