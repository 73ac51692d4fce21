#pragma once
// Message boxes and the message pump, behind interfaces so that tests can answer them.

#include <QString>
#include <QStringList>

namespace glyphora {

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual void information(const QString& text) = 0;
    virtual void warning(const QString& text) = 0;
    virtual void error(const QString& text) = 0;
    // A Yes/No question; true for Yes.
    virtual bool confirm(const QString& text) = 0;
    // A question with answers of its own (each a button's text, its access key marked with &,
    // the last one the answer of Escape); the index of the answer chosen, -1 when the box was
    // closed without one. Message boxes that ask no such question answer -1.
    virtual int choose(const QString& text, const QStringList& answers) {
        Q_UNUSED(text);
        Q_UNUSED(answers);
        return -1;
    }
};

// Lets pending window messages run once; the long loops call it once per item.
class MessagePump {
public:
    virtual ~MessagePump() = default;
    virtual void pump() = 0;
    // Whether a loop whose items take microseconds should let messages run before its next
    // item. A pump that keeps no time says yes every time, so such a loop pumps once per item.
    virtual bool isDue() const { return true; }
    // Lets pending window messages run while the window's thread waits for work that runs on
    // a thread of its own (pumped_work.h); called again and again until the work is done.
    // These calls are not among the once-per-item calls of pump().
    virtual void pumpWhileWaiting() { pump(); }
};

}  // namespace glyphora
