#include "system/file_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

namespace glyphora {
namespace {

// A file descriptor closed when it goes.
class Descriptor {
  public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(); }

    void reset(int fd) {
        close();
        fd_ = fd;
    }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now; false when the close reported an error (a write that did not reach the disk).
    bool close() {
        if (fd_ < 0) {
            return true;
        }
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0;
    }

  private:
    int fd_;
};

int openForReading(const QByteArray& path) {
    int fd;
    do {
        fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    return fd;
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

bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool copyContent(int from, int to) {
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = readSome(from, buffer, sizeof buffer);
        if (n == 0) {
            return true;
        }
        if (n < 0 || !writeAll(to, buffer, static_cast<size_t>(n))) {
            return false;
        }
    }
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

// A new hidden file in `folder` named after `name`, created with the usual mode for new files
// (0666 less the umask); nothing when it cannot be made.
std::optional<QByteArray> createHiddenFile(const QString& folder, const QString& name,
                                           Descriptor& fd) {
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString suffix = QString::number(QRandomGenerator::global()->generate(), 36);
        const QByteArray path =
            QFile::encodeName(folder + QStringLiteral("/.") + name + u'.' + suffix);
        int opened;
        do {
            opened = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        } while (opened < 0 && errno == EINTR);
        if (opened >= 0) {
            fd.reset(opened);
            return path;
        }
        if (errno != EEXIST) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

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

// Makes the folder's new entry durable; a folder that cannot be synced is no failure of the copy.
void syncFolder(const QString& folder) {
    const Descriptor fd(
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.valid()) {
        ::fsync(fd.get());
    }
}

}  // namespace

bool sameFileContent(const QString& a, const QString& b) {
    const Descriptor fa(openForReading(QFile::encodeName(a)));
    const Descriptor fb(openForReading(QFile::encodeName(b)));
    return fa.valid() && fb.valid() && isRegularFile(fa.get()) && isRegularFile(fb.get()) &&
           sameContent(fa.get(), fb.get());
}

bool copyFileWithoutReplacing(const QString& source, const QString& destination) {
    const Descriptor from(openForReading(QFile::encodeName(source)));
    if (!from.valid() || !isRegularFile(from.get())) {
        return false;
    }
    const QFileInfo target(destination);
    const QString folder = target.absolutePath();
    Descriptor to;
    const std::optional<QByteArray> hidden = createHiddenFile(folder, target.fileName(), to);
    if (!hidden) {
        return false;
    }
    const bool written = copyContent(from.get(), to.get()) && ::fsync(to.get()) == 0;
    if (!to.close() || !written) {
        ::unlink(hidden->constData());
        return false;
    }
    const Placing placing = placeWithoutReplacing(*hidden, QFile::encodeName(destination));
    if (placing != Placing::Placed) {
        ::unlink(hidden->constData());
        return placing == Placing::NameTaken && sameFileContent(source, destination);
    }
    syncFolder(folder);
    return true;
}

bool moveFileWithoutReplacing(const QString& source, const QString& destination) {
    const QByteArray from = QFile::encodeName(source);
    const QByteArray to = QFile::encodeName(destination);
    if (isSameFile(from, to)) {
        return true;
    }
    switch (placeWithoutReplacing(from, to)) {
        case Placing::Placed:
            syncFolder(QFileInfo(destination).absolutePath());
            return true;
        case Placing::NameTaken:
        case Placing::OtherFileSystem:
            return copyFileWithoutReplacing(source, destination) && ::unlink(from.constData()) == 0;
        case Placing::Failed:
            break;
    }
    return false;
}

}  // namespace glyphora
