#include "platform/print_file_namer.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <fcntl.h>
#include <sys/file.h>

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

QString stampOf(const QDateTime& time) {
    return time.toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

void makeFolder(const QString& path) {
    if (!QDir(path).mkpath(QStringLiteral("."))) {
        throw GlyphoraError(unableToWrite(path));
    }
}

// A lock on `path` if no one else holds one; none when the file is held or cannot be opened.
std::shared_ptr<Descriptor> tryLock(const QString& path) {
    auto lock = std::make_shared<Descriptor>(
        openFile(QFile::encodeName(path), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    if (!lock->valid() || ::flock(lock->get(), LOCK_EX | LOCK_NB) != 0) {
        return nullptr;
    }
    return lock;
}

// The hidden files of runs that no copy of the program is writing. A file younger than a minute
// is left alone: it may be one whose run has made it and not yet locked it.
void removeAbandonedHiddenFiles(const QDir& folder) {
    const QDateTime oldest = QDateTime::currentDateTime().addSecs(-60);
    for (const QFileInfo& file : folder.entryInfoList({QStringLiteral(".glyphora-*.pdf.*")},
                                                      QDir::Files | QDir::Hidden)) {
        if (file.lastModified() < oldest && tryLock(file.filePath())) {
            QFile::remove(file.filePath());
        }
    }
}

}  // namespace

QString defaultPrintsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/glyphora/prints");
}

QString PrintFileNamer::reserveNext(const QDateTime& now) const {
    makeFolder(folder_);
    const QDir folder(folder_);
    const QString prefix = QStringLiteral("glyphora-") + stampOf(now) + u'-';
    for (int number = lastNumberOfStamp(folder, prefix) + 1;; ++number) {
        const QString path =
            folder.filePath(prefix + QStringLiteral("%1.pdf").arg(number, 4, 10, QChar(u'0')));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            return path;
        }
        if (!file.exists()) {
            throw GlyphoraError(unableToWrite(path));
        }
    }
}

HiddenPrintFile PrintFileNamer::reserveHidden(const QDateTime& began) const {
    makeFolder(folder_);
    removeAbandonedHiddenFiles(QDir(folder_));
    QTemporaryFile file(QDir(folder_).filePath(QStringLiteral(".glyphora-") + stampOf(began) +
                                               QStringLiteral(".pdf.XXXXXX")));
    file.setAutoRemove(false);
    if (!file.open()) {
        throw GlyphoraError(unableToWrite(folder_));
    }
    HiddenPrintFile hidden{file.fileName(), tryLock(file.fileName())};
    if (!hidden.lock) {
        QFile::remove(hidden.path);
        throw GlyphoraError(unableToWrite(hidden.path));
    }
    return hidden;
}

QString PrintFileNamer::publish(const QString& hidden, const QDateTime& began) const {
    const QDir folder(folder_);
    const QString stem = QStringLiteral("glyphora-") + stampOf(began);
    for (int number = 1;; ++number) {
        const QString path = folder.filePath(
            stem + (number == 1 ? QString() : u'-' + QString::number(number)) +
            QStringLiteral(".pdf"));
        // Never over a file of that name (the rename refuses one).
        if (QFile::rename(hidden, path)) {
            return path;
        }
        if (!QFile::exists(path) || !QFile::exists(hidden)) {
            throw GlyphoraError(unableToWrite(path));
        }
    }
}

}  // namespace glyphora
