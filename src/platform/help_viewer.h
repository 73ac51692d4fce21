#pragma once
// Opens the help document with the desktop's viewer: xdg-open, found on the PATH.

#include <QPointer>
#include <QProcess>
#include <QString>

#include "system/user_interaction.h"

namespace glyphora {

// Shows the help document, or says why it cannot and where the document is: when it is
// missing, when no xdg-open is found, and, once xdg-open has ended, when it found no program to
// show the document or failed. Returns the running xdg-open, for a caller that waits for it;
// null when none was started. xdg-open is left running when the program ends, so that closing
// the program does not end a viewer that waits on it.
QPointer<QProcess> showHelpDocument(const QString& path, MessageBoxes& messages);

// What is said when no program to show the help document at `path` is found.
QString noHelpViewerMessage(const QString& path);

}  // namespace glyphora
