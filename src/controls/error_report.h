#pragma once
// The application's default error report: an error that leaves a handler ends that handler and
// is shown in a message box with its text; the program goes on.

#include <QObject>
#include <functional>
#include <type_traits>

#include "system/user_interaction.h"

namespace glyphora {

// Runs `handler`; an exception that leaves it is shown as an error message.
void runGuarded(MessageBoxes& messages, const std::function<void()>& handler);

// Connects `signal` of `sender` to `handler`, which runs inside the default error report for as
// long as `receiver` lives; the signal's arguments are not passed on.
template <typename Sender, typename Signal>
void connectGuarded(MessageBoxes& messages, Sender* sender, Signal signal, const QObject* receiver,
                    std::function<void()> handler) {
    QObject::connect(sender, signal, receiver,
                     [&messages, handler = std::move(handler)] { runGuarded(messages, handler); });
}

// The same for a signal with one argument, which the handler is given.
template <typename Sender, typename Arg>
void connectGuarded(MessageBoxes& messages, Sender* sender, void (Sender::*signal)(Arg),
                    const QObject* receiver,
                    std::type_identity_t<std::function<void(Arg)>> handler) {
    QObject::connect(sender, signal, receiver, [&messages, handler = std::move(handler)](Arg arg) {
        runGuarded(messages, [&] { handler(arg); });
    });
}

// Shows the hourglass cursor for as long as it lives.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace glyphora
