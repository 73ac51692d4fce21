#include "app/ui/glyphora_application.h"

#include "controls/error_report.h"

namespace glyphora {

GlyphoraApplication::GlyphoraApplication(int& argc, char** argv, MessageBoxes& messages)
    : QApplication(argc, argv), messages_(messages) {
    setApplicationName(QStringLiteral("Glyphora"));
    setApplicationDisplayName(QStringLiteral("Glyphora"));
}

bool GlyphoraApplication::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    runGuarded(messages_, [&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

}  // namespace glyphora
