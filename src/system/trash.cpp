/*
 * Moves a file into a trash folder by renaming it, with an info file recording where it came from,
 * and puts it back by a second rename. The move searches for a name that is free among both the
 * infos and the trashed files, claiming the info name first and giving it up again when the file's
 * name is taken or the rename fails. Failures of system calls travel in errno, which is saved
 * before any cleanup call can overwrite it.
 */
#include "system/trash.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

#include "system/file_descriptor.h"
#include "system/file_names.h"
#include "system/temporary_files.h"
#include "system/user_folders.h"

namespace glyphora {
namespace {

constexpr char kInfoTemporaryName[] = ".glyphora";
constexpr int kMaxNameTries = 10000;

// The ranges are spelled out because isalnum depends on the locale; bytes above 0x7F fail them
// whether char is signed or not.
bool unreserved(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
}

// Makes the folder and its parents when missing, new ones with mode 0700.
bool makeFolder(const QByteArray& folder) {
    // stat follows symbolic links, so a link to a folder counts as one. errno is set by hand for
    // anything else because the caller builds its message from it.
    struct stat info {};
    if (::stat(folder.constData(), &info) == 0) {
        if (!S_ISDIR(info.st_mode)) {
            errno = ENOTDIR;
            return false;
        }
        return true;
    }
    const qsizetype slash = folder.lastIndexOf('/');
    if (slash > 0 && !makeFolder(folder.left(slash))) {
        return false;
    }
    // EEXIST counts as success: another process may have made the folder since the stat above.
    return ::mkdir(folder.constData(), 0700) == 0 || errno == EEXIST;
}

// The n-th name tried for `name`: the name itself, then "stem.2.suffix", "stem.3.suffix", ...
QByteArray numberedName(const QByteArray& name, int n) {
    if (n == 1) {
        return name;
    }
    // Only the last dot counts, and a leading one does not: for n = 2, "a.tar.gz" gives
    // "a.tar.2.gz" and ".profile" gives ".profile.2".
    const qsizetype dot = name.lastIndexOf('.');
    const QByteArray number = '.' + QByteArray::number(n);
    return dot > 0 ? name.left(dot) + number + name.mid(dot) : name + number;
}

QString reason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

TrashResult failed(const QString& why) { return {false, {}, why}; }

}  // namespace

QString userTrashFolder() { return userDataFolder() + QStringLiteral("/Trash"); }

QByteArray trashInfoPath(const QString& absolutePath) {
    static const char hex[] = "0123456789ABCDEF";
    QByteArray encoded;
    for (const char c : encodeFileName(absolutePath)) {
        if (unreserved(c)) {
            encoded += c;
        } else {
            // Without the cast a signed char of 0xC3 would be negative and index outside the
            // digits; with it the byte gives "%C3".
            const auto byte = static_cast<unsigned char>(c);
            encoded += '%';
            encoded += hex[byte >> 4];
            encoded += hex[byte & 0x0F];
        }
    }
    return encoded;
}

QByteArray trashInfo(const QString& absolutePath, const QDateTime& deletedAt) {
    return "[Trash Info]\nPath=" + trashInfoPath(absolutePath) + "\nDeletionDate=" +
           deletedAt.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toLatin1() + '\n';
}

TrashResult moveToTrash(const QString& path, const QString& trashFolder) {
    // The path must be absolute: it goes into the info as given, and the name and folder are cut
    // from it at its last slash.
    const QByteArray source = encodeFileName(path);
    struct stat sourceInfo {};
    if (::lstat(source.constData(), &sourceInfo) != 0) {
        return failed(reason(errno));
    }
    const QByteArray trash = encodeFileName(QDir::cleanPath(trashFolder));
    const QByteArray files = trash + "/files";
    const QByteArray info = trash + "/info";
    if (!makeFolder(files) || !makeFolder(info)) {
        return failed(QStringLiteral("The trash folder %1 cannot be made: %2")
                          .arg(decodeFileName(trash), reason(errno)));
    }
    // All info temporaries share one fixed name, so this sweep finds leftovers whichever file was
    // being trashed.
    removeTemporaryLeftovers(info, [](const QByteArray& entry) {
        return isTemporaryNameFor(entry, kInfoTemporaryName);
    });

    // The info, complete and on the disk, before it takes its name.
    QByteArray temporary;
    Descriptor fd(createTemporaryFile(info, kInfoTemporaryName, temporary));
    if (!fd.valid()) {
        return failed(reason(errno));
    }
    const QByteArray contents = trashInfo(path, QDateTime::currentDateTime());
    if (!writeAll(fd.get(), contents) || ::fsync(fd.get()) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return failed(reason(error));
    }
    fd.close();

    const QByteArray name = source.mid(source.lastIndexOf('/') + 1);
    for (int n = 1; n <= kMaxNameTries; ++n) {
        const QByteArray trashedName = numberedName(name, n);
        const QByteArray infoPath = info + '/' + trashedName + ".trashinfo";
        const QByteArray filePath = files + '/' + trashedName;
        // link claims the name in one step and never replaces an existing file. Afterwards both
        // names lead to the same contents, so the temporary one can be unlinked without harm to
        // the info.
        if (::link(temporary.constData(), infoPath.constData()) != 0) {
            if (errno == EEXIST) {
                continue;
            }
            const int error = errno;
            ::unlink(temporary.constData());
            return failed(reason(error));
        }
        struct stat taken {};
        // rename would silently replace a file that has this name. lstat also sees a symbolic link
        // whose target is gone.
        if (::lstat(filePath.constData(), &taken) == 0) {
            // A file without its info (left by another program): keep it, try the next name.
            ::unlink(infoPath.constData());
            continue;
        }
        // The info's name is synced before the file moves, so that a crash does not leave a
        // trashed file without its origin.
        syncFolder(info);
        if (::rename(source.constData(), filePath.constData()) != 0) {
            const int error = errno;
            ::unlink(infoPath.constData());
            ::unlink(temporary.constData());
            if (error == EXDEV) {
                return failed(QStringLiteral("it lies on another file system than the trash (%1)")
                                  .arg(decodeFileName(trash)));
            }
            return failed(reason(error));
        }
        ::unlink(temporary.constData());
        syncFolder(files);
        syncFolder(source.left(source.lastIndexOf('/')));
        return {true, decodeFileName(filePath), {}};
    }
    ::unlink(temporary.constData());
    return failed(QStringLiteral("the trash holds too many files named %1")
                      .arg(decodeFileName(name)));
}

bool restoreFromTrash(const QString& trashedPath, const QString& originalPath,
                      const QString& trashFolder) {
    const QByteArray trashed = encodeFileName(trashedPath);
    const QByteArray original = encodeFileName(originalPath);
    struct stat taken {};
    // Checked first because rename would replace whatever now stands at the original path.
    if (::lstat(original.constData(), &taken) == 0 ||
        ::rename(trashed.constData(), original.constData()) != 0) {
        return false;
    }
    // The info is found by the name in the trash, number included: "a.2.ttf" has
    // "a.2.ttf.trashinfo". Failing to remove it does not fail the restore, since the file is
    // already back.
    const QByteArray name = trashed.mid(trashed.lastIndexOf('/') + 1);
    ::unlink((encodeFileName(QDir::cleanPath(trashFolder)) + "/info/" + name + ".trashinfo")
                 .constData());
    return true;
}

}  // namespace glyphora
