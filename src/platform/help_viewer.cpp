/*
 * Hands an existing local file to the desktop's viewer; a missing file or a failed launch ends in
 * an error message that names the path.
 */
#include "platform/help_viewer.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace glyphora {

void showHelpDocument(const QString& path, MessageBoxes& messages) {
    if (!QFileInfo(path).isFile()) {
        messages.error(QStringLiteral("The help file %1 is missing.").arg(path));
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path))) {
        messages.error(QStringLiteral("No viewer could open the help file %1.").arg(path));
    }
}

}  // namespace glyphora
