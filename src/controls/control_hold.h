#pragma once
// Keeps controls disabled while a long loop runs under them, and gives each control back the
// state it had when the hold began.

#include <QPointer>
#include <QWidget>
#include <initializer_list>
#include <utility>
#include <vector>

namespace glyphora {

class ControlHold {
  public:
    explicit ControlHold(std::initializer_list<QWidget*> controls);
    ControlHold(const ControlHold&) = delete;
    ControlHold& operator=(const ControlHold&) = delete;
    ~ControlHold();

  private:
    // Each control with whether it was disabled on its own (not through a disabled parent).
    std::vector<std::pair<QPointer<QWidget>, bool>> held_;
};

}  // namespace glyphora
