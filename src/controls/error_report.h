#pragma once
// The application's default error report: an error that leaves a handler ends that handler and
// is shown in a message box with its text; the program goes on.

#include <functional>

#include "system/user_interaction.h"

namespace glyphora {

// Runs `handler`; an exception that leaves it is shown as an error message.
void runGuarded(MessageBoxes& messages, const std::function<void()>& handler);

// Shows the hourglass cursor for as long as it lives.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace glyphora
