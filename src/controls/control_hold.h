#pragma once
// Holds a window while a long loop runs under it: the given controls are disabled and, when a
// page's leaving rule is given, the user cannot move to another page. When the hold ends each
// control gets back the state it had when the hold began, moving to other pages is allowed again,
// and the focus goes back to the control that had it unless the user has put it elsewhere
// meanwhile.

#include <QPointer>
#include <QWidget>
#include <utility>
#include <vector>

namespace glyphora {

class PageLeaving;

class ControlHold {
  public:
    explicit ControlHold(const std::vector<QWidget*>& controls, PageLeaving* leaving = nullptr);
    ControlHold(const ControlHold&) = delete;
    ControlHold& operator=(const ControlHold&) = delete;
    ~ControlHold();

  private:
    // Each control with whether it was disabled on its own (not through a disabled parent).
    std::vector<std::pair<QPointer<QWidget>, bool>> held_;
    PageLeaving* leaving_;
    QPointer<QWidget> focus_;       // the focus before the hold
    QPointer<QWidget> focusMoved_;  // where disabling the controls put it
};

}  // namespace glyphora
