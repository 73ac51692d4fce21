/*
 * Offers a control's key presses to a step before the control handles them, through an event
 * filter installed on it.
 */
#include "controls/plain_key.h"

#include <QKeyEvent>
#include <QWidget>

namespace glyphora {
namespace {

class PlainKeyFilter : public QObject {
  public:
    PlainKeyFilter(QWidget& control, Qt::Key key, std::function<bool()> step)
        : QObject(&control), key_(key), step_(std::move(step)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* press = static_cast<QKeyEvent*>(event);
            // The step stands last in the test because it acts when called: Shift+Delete fails on
            // the modifiers and never runs it.
            if (press->key() == key_ &&
                (press->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && step_()) {
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    Qt::Key key_;
    std::function<bool()> step_;
};

}  // namespace

void onPlainKey(QWidget& control, Qt::Key key, std::function<bool()> step) {
    // The control, as parent, deletes the filter; a second call adds another filter, which Qt asks
    // first.
    control.installEventFilter(new PlainKeyFilter(control, key, std::move(step)));
}

}  // namespace glyphora
