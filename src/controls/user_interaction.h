#pragma once
// Message boxes and the message pump of the running program.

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
};

class QtMessagePump : public MessagePump {
  public:
    void pump() override;
};

}  // namespace glyphora
