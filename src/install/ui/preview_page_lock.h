#pragma once
// Holds the Preview/Install page while a loop runs over its selected list: the controls that
// could change the list or the folder are disabled and the page cannot be left. Everything gets
// back the state it had when the lock goes.

#include <functional>

#include "controls/control_hold.h"

namespace glyphora {

class InstallPage;

class PreviewPageLock {
  public:
    // `allowLeaving` allows or refuses moving to another page of the window; it may be empty.
    PreviewPageLock(InstallPage& page, std::function<void(bool allowed)> allowLeaving);
    ~PreviewPageLock();
    PreviewPageLock(const PreviewPageLock&) = delete;
    PreviewPageLock& operator=(const PreviewPageLock&) = delete;

  private:
    ControlHold hold_;
    std::function<void(bool)> allowLeaving_;
};

}  // namespace glyphora
