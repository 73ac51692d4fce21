#pragma once
// The application object: an error that escapes a handler anywhere in the event loop is shown
// in a message box with its text, and the program goes on. It gives every window the program's
// icon.

#include <QApplication>
#include <QIcon>

#include "system/user_interaction.h"

namespace glyphora {

class GlyphoraApplication : public QApplication {
public:
    GlyphoraApplication(int& argc, char** argv, MessageBoxes& messages);
    bool notify(QObject* receiver, QEvent* event) override;

    // The program's icon, at every size it is drawn in; every window shows it.
    static QIcon programIcon();

private:
    MessageBoxes& messages_;
};

}  // namespace glyphora
