#include "app/ui/glyphora_application.h"

#include "controls/error_report.h"
#include "controls/window_style.h"

namespace glyphora {

GlyphoraApplication::GlyphoraApplication(int& argc, char** argv, MessageBoxes& messages)
    : QApplication(argc, argv), messages_(messages) {
    setApplicationName(QStringLiteral("Glyphora"));
    setApplicationDisplayName(QStringLiteral("Glyphora"));
    // The controls' own face, before any control exists: a text box measures its text in the
    // application's font while it is made, before its own font reaches it, and the platform's
    // default face would be loaded for that alone.
    setFont(controlFont(false));
}

bool GlyphoraApplication::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    runGuarded(messages_, [&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

}  // namespace glyphora
