/*
 * Finds a free PDF name for a print job and claims it by creating the file. The search starts one
 * above the highest number in the folder and moves on while names turn out to be taken.
 */
#include "platform/print_file_namer.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "system/glyphora_error.h"

namespace glyphora {
namespace {

QString unableToWrite(const QString& path) {
    return QStringLiteral("Unable to write to ") + path;
}

// The highest job number among the files of the same second already in the folder.
int lastNumberOfStamp(const QDir& folder, const QString& prefix) {
    int last = 0;
    const QStringList taken =
        folder.entryList({prefix + QStringLiteral("*.pdf")}, QDir::Files | QDir::Hidden);
    for (const QString& name : taken) {
        bool ok = false;
        // The 4 is the length of ".pdf": "0012.pdf" behind the prefix gives 12. A rest that is no
        // number is ignored.
        const int number = name.mid(prefix.size(), name.size() - prefix.size() - 4).toInt(&ok);
        if (ok && number > last) {
            last = number;
        }
    }
    return last;
}

}  // namespace

QString defaultPrintsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/glyphora/prints");
}

QString PrintFileNamer::reserveNext(const QDateTime& now) const {
    QDir folder(folder_);
    if (!folder.mkpath(QStringLiteral("."))) {
        throw GlyphoraError(unableToWrite(folder_));
    }
    const QString prefix =
        QStringLiteral("glyphora-") + now.toString(QStringLiteral("yyyyMMdd-HHmmss")) + u'-';
    for (int number = lastNumberOfStamp(folder, prefix) + 1;; ++number) {
        const QString path =
            folder.filePath(prefix + QStringLiteral("%1.pdf").arg(number, 4, 10, QChar(u'0')));
        QFile file(path);
        // NewOnly fails on an existing file, so checking and claiming the name are one step.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            return path;
        }
        // A taken name leads to the next number; without a file there, trying on might never end.
        if (!file.exists()) {
            throw GlyphoraError(unableToWrite(path));
        }
    }
}

}  // namespace glyphora
