#include "system/atomic_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>
#include <thread>

#include "system/file_descriptor.h"
#include "system/file_names.h"
#include "system/temporary_files.h"

namespace glyphora {
namespace {

constexpr mode_t kAnyWriteBit = S_IWUSR | S_IWGRP | S_IWOTH;

// The file a path leads to: a symbolic link's target where it exists, else the path itself.
QByteArray targetOf(const QByteArray& path) {
    char resolved[PATH_MAX];
    return ::realpath(path.constData(), resolved) != nullptr ? QByteArray(resolved) : path;
}

QByteArray folderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) {
        return ".";
    }
    return slash == 0 ? QByteArray("/") : path.first(slash);
}

QByteArray nameOf(const QByteArray& path) {
    return path.sliced(path.lastIndexOf('/') + 1);
}

// Whether the file's own permissions let this process write it. Root is bound by the mode too:
// a file nobody may write stays unwritten.
bool mayWrite(const QByteArray& path, const struct stat& st) {
    if (::geteuid() == 0) {
        return (st.st_mode & kAnyWriteBit) != 0;
    }
    return ::faccessat(AT_FDCWD, path.constData(), W_OK, AT_EACCESS) == 0;
}

// Gives the new file the owner, group and mode of the one it replaces.
bool takeOver(int fd, const struct stat& old) {
    const bool owned = (old.st_uid == ::geteuid() && old.st_gid == ::getegid()) ||
                       ::fchown(fd, old.st_uid, old.st_gid) == 0;
    return owned && ::fchmod(fd, old.st_mode & 07777) == 0;
}

bool writeInPlace(const QByteArray& path, const QByteArray& bytes) {
    Descriptor fd(openFile(path, O_WRONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!fd.valid()) {
        return false;
    }
    const bool written = writeAll(fd.get(), bytes) && ::ftruncate(fd.get(), bytes.size()) == 0 &&
                         ::fsync(fd.get()) == 0;
    return fd.close() && written;
}

enum class Outcome { Replaced, Failed, NoTemporaryFile };

Outcome writeThroughTemporaryFile(const QByteArray& path, const QByteArray& bytes,
                                  const std::optional<struct stat>& old) {
    const QByteArray folder = folderOf(path);
    const QByteArray name = nameOf(path);
    QByteArray temporary;
    Descriptor fd(createTemporaryFile(folder, name, temporary));
    if (!fd.valid()) {
        // Only a folder this process may not write calls for the write in place; a full disk
        // would break the file there.
        return errno == EACCES || errno == EPERM ? Outcome::NoTemporaryFile : Outcome::Failed;
    }
    if (old && !takeOver(fd.get(), *old)) {
        fd.close();
        ::unlink(temporary.constData());
        return Outcome::NoTemporaryFile;
    }
    const bool written = writeAll(fd.get(), bytes) && ::fsync(fd.get()) == 0;
    if (!written || ::rename(temporary.constData(), path.constData()) != 0) {
        ::unlink(temporary.constData());
        return Outcome::Failed;
    }
    fd.close();
    syncFolder(folder);
    return Outcome::Replaced;
}

// The folder a writer of `target` locks; -1 when it cannot be opened.
int openLockedFolder(const QByteArray& target) {
    return openFile(folderOf(target), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

}  // namespace

ChangeLock::ChangeLock(const QString& path, std::chrono::milliseconds wait) {
    fd_.reset(openLockedFolder(targetOf(encodeFileName(path))));
    if (!fd_.valid()) {
        held_ = true;  // no folder to lock: the write itself fails
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (::flock(fd_.get(), LOCK_EX | LOCK_NB) == 0) {
            held_ = true;
            return;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            held_ = true;  // a file system without locks
            return;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

bool replaceFileAtomically(const QString& path, const QByteArray& bytes) {
    const QByteArray target = targetOf(encodeFileName(path));
    struct stat st {};
    std::optional<struct stat> old;
    if (::stat(target.constData(), &st) == 0) {
        if (!S_ISREG(st.st_mode) || !mayWrite(target, st)) {
            return false;
        }
        old = st;
    } else if (errno != ENOENT) {
        return false;
    }
    const QByteArray name = nameOf(target);
    removeTemporaryLeftovers(folderOf(target), [&name](const QByteArray& entry) {
        return isTemporaryNameFor(entry, name);
    });
    switch (writeThroughTemporaryFile(target, bytes, old)) {
        case Outcome::Replaced:
            return true;
        case Outcome::Failed:
            return false;
        case Outcome::NoTemporaryFile:
            break;
    }
    return old.has_value() && writeInPlace(target, bytes);
}

}  // namespace glyphora
