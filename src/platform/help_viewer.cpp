/*
 * Checks that the document exists, looks up xdg-open and starts it without waiting for it to end.
 * Failures known at once are reported before null is returned; later ones arrive as QProcess
 * signals, whose handlers report them and delete the process. Those handlers hold `messages` by
 * reference, so it must outlive the process.
 */
#include "platform/help_viewer.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace glyphora {
namespace {

// xdg-open's exit code when it has no program for the file.
constexpr int kNoMethodAvailable = 3;

QString viewerFailedMessage(const QString& path) {
    return QStringLiteral("The program that shows the help document (xdg-open) failed. It is "
                          "at %1.")
        .arg(path);
}

}  // namespace

QString noHelpViewerMessage(const QString& path) {
    return QStringLiteral("No program was found to show the help document. It is at %1.")
        .arg(path);
}

QPointer<QProcess> showHelpDocument(const QString& path, MessageBoxes& messages) {
    if (!QFileInfo(path).isFile()) {
        messages.error(QStringLiteral("The help file %1 is missing.").arg(path));
        return nullptr;
    }
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        messages.error(noHelpViewerMessage(path));
        return nullptr;
    }
    // No parent: an xdg-open still running when the program ends is not stopped with it.
    auto* process = new QProcess;
    // Connected before start(), so that a failure to start is not missed. No finished signal
    // follows that failure, so the process is deleted here; after a crash finished does follow,
    // and its handler reports and deletes.
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, path, &messages](QProcess::ProcessError error) {
                         if (error == QProcess::FailedToStart) {
                             messages.error(noHelpViewerMessage(path));
                             process->deleteLater();
                         }
                     });
    QObject::connect(process, &QProcess::finished, process,
                     [process, path, &messages](int exitCode, QProcess::ExitStatus status) {
                         // Exit code 3 gives the no-viewer message, 4 or a crash the failure
                         // message, 0 none.
                         if (status == QProcess::NormalExit && exitCode == kNoMethodAvailable) {
                             messages.error(noHelpViewerMessage(path));
                         } else if (status != QProcess::NormalExit || exitCode != 0) {
                             messages.error(viewerFailedMessage(path));
                         }
                         process->deleteLater();
                     });
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start(opener, {path});
    return process;
}

}  // namespace glyphora
