#include "app/ui/glyphora_application.h"

#include <QThreadPool>

#include "app/command_line.h"
#include "controls/error_report.h"
#include "controls/png_pictures.h"
#include "controls/program_style.h"
#include "controls/window_style.h"

namespace glyphora {

GlyphoraApplication::GlyphoraApplication(int& argc, char** argv, MessageBoxes& messages)
    : QApplication(argc, argv), messages_(messages) {
    setApplicationName(QStringLiteral("Glyphora"));
    setApplicationDisplayName(QStringLiteral("Glyphora"));
    setApplicationVersion(versionNumber());
    // The desktop entry names the icon that desktops show for the running program.
    setDesktopFileName(QStringLiteral("glyphora"));
    setWindowIcon(programIcon());
    // The platform's style, with the menu bar's overflow icon read when it is first drawn.
    setStyle(new ProgramStyle);
    // The controls' own face, before any control exists: a text box measures its text in the
    // application's font while it is made, before its own font reaches it, and the platform's
    // default face would be loaded for that alone.
    setFont(controlFont(false));
    // The windows are small and of a fixed size. Qt's raster engine hands each fill taller than
    // about a hundred pixels to the global thread pool in slices, one thread a core, and waits
    // for them; for fills this small, starting and waking those threads costs more than it
    // saves. One thread of the pool does the slices in turn.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
}

QIcon GlyphoraApplication::programIcon() {
    std::vector<PngOfSize> files;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        files.push_back({QSize(size, size), QStringLiteral(":/icons/%1x%1/apps/glyphora.png").arg(size)});
    }
    return iconFromPngs(std::move(files));
}

bool GlyphoraApplication::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    runGuarded(messages_, [&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

}  // namespace glyphora
