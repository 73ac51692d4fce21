#include "system/file_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include "system/file_descriptor.h"
#include "system/file_names.h"
#include "system/temporary_files.h"

namespace glyphora {
namespace {

int openForReading(const QByteArray& path) {
    return openFile(path, O_RDONLY | O_CLOEXEC);
}

bool isRegularFile(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

// Reads up to `size` bytes; 0 at the end of the file, -1 on an error.
ssize_t readSome(int fd, char* buffer, size_t size) {
    ssize_t n;
    do {
        n = ::read(fd, buffer, size);
    } while (n < 0 && errno == EINTR);
    return n;
}

bool aborted(const std::atomic<bool>* abort) {
    return abort != nullptr && abort->load();
}

bool copyContent(int from, int to, const std::atomic<bool>* abort) {
    char buffer[64 * 1024];
    while (!aborted(abort)) {
        const ssize_t n = readSome(from, buffer, sizeof buffer);
        if (n == 0) {
            return true;
        }
        if (n < 0 || !writeAll(to, buffer, static_cast<size_t>(n))) {
            return false;
        }
    }
    return false;
}

// Reads until the buffer is full or the file ends; -1 on an error.
ssize_t readFull(int fd, char* buffer, size_t size) {
    size_t done = 0;
    while (done < size) {
        const ssize_t n = readSome(fd, buffer + done, size - done);
        if (n < 0) {
            return -1;
        }
        if (n == 0) {
            break;
        }
        done += static_cast<size_t>(n);
    }
    return static_cast<ssize_t>(done);
}

bool sameContent(int a, int b) {
    char bufferA[32 * 1024];
    char bufferB[32 * 1024];
    for (;;) {
        const ssize_t na = readFull(a, bufferA, sizeof bufferA);
        const ssize_t nb = readFull(b, bufferB, sizeof bufferB);
        if (na < 0 || nb < 0 || na != nb || std::memcmp(bufferA, bufferB, na) != 0) {
            return false;
        }
        if (na == 0) {
            return true;
        }
    }
}

// What the hidden temporary files of copies are named after: a short name of their own, so that
// a temporary name fits wherever the destination's name does, however long that is. Hidden,
// fontconfig does not look at them.
constexpr char kHiddenCopyName[] = ".glyphora";

enum class Placing { Placed, NameTaken, OtherFileSystem, Failed };

Placing failedPlacing(int error) {
    switch (error) {
        case EEXIST:
            return Placing::NameTaken;
        case EXDEV:
            return Placing::OtherFileSystem;
        default:
            return Placing::Failed;
    }
}

// Gives the file `from` the name `to` unless a file of that name exists.
Placing placeWithoutReplacing(const QByteArray& from, const QByteArray& to) {
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) {
        return Placing::Placed;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return failedPlacing(errno);
    }
    // A file system that cannot rename without replacing: a second link never replaces.
    if (::link(from.constData(), to.constData()) == 0) {
        ::unlink(from.constData());
        return Placing::Placed;
    }
    return failedPlacing(errno);
}

bool isSameFile(const QByteArray& a, const QByteArray& b) {
    struct stat sa {};
    struct stat sb {};
    return ::stat(a.constData(), &sa) == 0 && ::stat(b.constData(), &sb) == 0 &&
           sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

}  // namespace

bool sameFileContent(const QString& a, const QString& b) {
    const Descriptor fa(openForReading(encodeFileName(a)));
    const Descriptor fb(openForReading(encodeFileName(b)));
    return fa.valid() && fb.valid() && isRegularFile(fa.get()) && isRegularFile(fb.get()) &&
           sameContent(fa.get(), fb.get());
}

bool copyFileWithoutReplacing(const QString& source, const QString& destination,
                              const std::atomic<bool>* abort, NameSync nameSync) {
    const Descriptor from(openForReading(encodeFileName(source)));
    if (!from.valid() || !isRegularFile(from.get())) {
        return false;
    }
    const QFileInfo target(destination);
    const QString folder = target.absolutePath();
    QByteArray hidden;
    Descriptor to(createTemporaryFile(encodeFileName(folder), kHiddenCopyName, hidden));
    if (!to.valid()) {
        return false;
    }
    const bool written =
        copyContent(from.get(), to.get(), abort) && ::fsync(to.get()) == 0 && !aborted(abort);
    // The file stays open, and so locked, until it has its name or is gone, so that a removal
    // of leftovers cannot take it meanwhile. Its close is not checked: fsync has reported every
    // write that did not reach the disk.
    const Placing placing =
        written ? placeWithoutReplacing(hidden, encodeFileName(destination)) : Placing::Failed;
    if (placing != Placing::Placed) {
        ::unlink(hidden.constData());
        return placing == Placing::NameTaken && sameFileContent(source, destination);
    }
    if (nameSync == NameSync::Now) {
        syncFolder(encodeFileName(folder));
    }
    return true;
}

bool moveFileWithoutReplacing(const QString& source, const QString& destination,
                              const std::atomic<bool>* abort, NameSync nameSync) {
    const QByteArray from = encodeFileName(source);
    const QByteArray to = encodeFileName(destination);
    if (isSameFile(from, to)) {
        return true;
    }
    switch (placeWithoutReplacing(from, to)) {
        case Placing::Placed:
            if (nameSync == NameSync::Now) {
                syncFolder(encodeFileName(QFileInfo(destination).absolutePath()));
            }
            return true;
        case Placing::NameTaken:
        case Placing::OtherFileSystem:
            return copyFileWithoutReplacing(source, destination, abort, nameSync) &&
                   ::unlink(from.constData()) == 0;
        case Placing::Failed:
            break;
    }
    return false;
}

void removeCopyLeftovers(const QString& folder) {
    // ".glyphora.XXXXXX", and the ".NAME.XXXXXX" that earlier versions named their copies.
    removeTemporaryLeftovers(encodeFileName(folder), [](const QByteArray& entry) {
        const QByteArray file = fileOfTemporaryName(entry);
        return file.size() > 1 && file.startsWith('.');
    });
}

}  // namespace glyphora
