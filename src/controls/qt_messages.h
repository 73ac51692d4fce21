#pragma once
// The Qt widgets behind the interfaces of system/user_interaction.h: the message boxes and the
// message pump of the running program.

#include <QElapsedTimer>

#include "system/user_interaction.h"

class QWidget;

namespace glyphora {

// A message's text as a box shows it: each carriage return, alone or before a line feed, breaks
// the line.
QString messageBoxText(const QString& text);

// Plain-text modal message boxes with an OK button, or Yes and No, titled with the application's
// title.
class QtMessageBoxes : public MessageBoxes {
  public:
    void information(const QString& text) override;
    void warning(const QString& text) override;
    void error(const QString& text) override;
    bool confirm(const QString& text) override;
    int choose(const QString& text, const QStringList& answers) override;
};

// Lets the Qt event loop run. It is due again once a time slice has passed since it last ran:
// short enough that a click or a paint waits no longer than a screen refresh, long enough
// that a loop over thousands of small files does not spend its time asking for events.
class QtMessagePump : public MessagePump {
  public:
    static constexpr qint64 kSliceMilliseconds = 8;

    void pump() override;
    bool isDue() const override;

  private:
    QElapsedTimer sinceLastRun_;
};

}  // namespace glyphora
