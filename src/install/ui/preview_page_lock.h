#pragma once
// Holds the Preview/Install page while a loop runs over its selected list: the controls that
// could change the list or the folder are disabled and the page cannot be left. Everything gets
// back the state it had when the lock goes.

#include "controls/control_hold.h"

namespace glyphora {

struct InstallPageControls;
class PageLeaving;

class PreviewPageLock {
  public:
    PreviewPageLock(InstallPageControls& controls, PageLeaving& leaving);

  private:
    ControlHold hold_;
};

}  // namespace glyphora
