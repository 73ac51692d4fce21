/*
 * Makes locked temporary files under random names and removes the ones no writer holds. The two
 * sides meet only through the form of the name and an flock on the file. Each opens the file first
 * and locks it second, and the other may act in between, so both check after locking that the path
 * still names the open file. The descriptor that createTemporaryFile returns carries the lock, so
 * it must stay open until the work on the file is done.
 */
#include "system/temporary_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <QRandomGenerator>
#include <cerrno>
#include <vector>

#include "system/file_descriptor.h"

namespace glyphora {
namespace {

constexpr int kSuffixLength = 6;
constexpr char kSuffixCharacters[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

bool isUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool isLower(char c) {
    return c >= 'a' && c <= 'z';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// All three kinds of character must occur, and only ASCII counts: "q7TzKa" passes, while "backup"
// and "old123" fail for want of an upper-case letter.
bool isSuffix(QByteArrayView suffix) {
    if (suffix.size() != kSuffixLength) {
        return false;
    }
    bool upper = false;
    bool lower = false;
    bool digit = false;
    for (const char c : suffix) {
        upper = upper || isUpper(c);
        lower = lower || isLower(c);
        digit = digit || isDigit(c);
        if (!isUpper(c) && !isLower(c) && !isDigit(c)) {
            return false;
        }
    }
    return upper && lower && digit;
}

// Draws all six characters afresh until isSuffix accepts them, so that each name made here is
// later recognised as temporary.
QByteArray newSuffix() {
    QByteArray suffix(kSuffixLength, '\0');
    do {
        for (char& c : suffix) {
            // The array's size counts its closing zero byte; less one it is 62, and bounded gives
            // 0 to 61.
            c = kSuffixCharacters[QRandomGenerator::global()->bounded(
                static_cast<int>(sizeof kSuffixCharacters - 1))];
        }
    } while (!isSuffix(suffix));
    return suffix;
}

// Inode numbers are unique only within one file system, hence the device as well.
bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether the path still names the file open at `fd`.
bool pathNamesFile(const QByteArray& path, int fd) {
    struct stat byPath {};
    struct stat byFd {};
    return ::lstat(path.constData(), &byPath) == 0 && ::fstat(fd, &byFd) == 0 &&
           sameFile(byPath, byFd);
}

// The names are gathered before anything is removed, so the folder does not change under readdir.
// A folder that cannot be opened gives no names.
std::vector<QByteArray> entryNames(const QByteArray& folder) {
    std::vector<QByteArray> names;
    DIR* dir = ::opendir(folder.constData());
    if (dir == nullptr) {
        return names;
    }
    while (const dirent* entry = ::readdir(dir)) {
        names.emplace_back(entry->d_name);
    }
    ::closedir(dir);
    return names;
}

void removeWhenFree(const QByteArray& path) {
    // O_NOFOLLOW refuses a symbolic link, and O_NONBLOCK keeps a FIFO of that name from holding up
    // the open until a writer comes.
    const Descriptor fd(openFile(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    if (!fd.valid() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return;
    }
    // A writer at work holds the lock; holding it ourselves, no writer can take the file
    // before it is gone.
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) == 0 && pathNamesFile(path, fd.get())) {
        ::unlink(path.constData());
    }
}

}  // namespace

bool isTemporaryNameFor(const QByteArray& entry, const QByteArray& name) {
    // An entry that is no temporary name yields an empty name, which would otherwise equal an
    // empty `name`.
    return !name.isEmpty() && fileOfTemporaryName(entry) == name;
}

QByteArray fileOfTemporaryName(const QByteArray& entry) {
    // For "a.q7TzKa" this is 8 - 6 - 1 = 1. Below 1 there is no file name before the dot, or the
    // entry is too short to index.
    const qsizetype dot = entry.size() - kSuffixLength - 1;
    if (dot < 1 || entry[dot] != '.' || !isSuffix(QByteArrayView(entry).sliced(dot + 1))) {
        return {};
    }
    return entry.first(dot);
}

int createTemporaryFile(const QByteArray& folder, const QByteArray& name, QByteArray& path) {
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QByteArray candidate = folder + '/' + name + '.' + newSuffix();
        const int fd = openFile(candidate, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            // Only a taken name is worth another suffix; other errors end the attempts with errno
            // as openFile left it.
            if (errno == EEXIST) {
                continue;
            }
            return -1;
        }
        // The removal of leftovers may have taken the new file before it was locked. A file
        // system without locks leaves the file unlocked.
        const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
        if (locked && pathNamesFile(candidate, fd)) {
            path = candidate;
            return fd;
        }
        ::close(fd);
    }
    // Set afresh, since the calls after a successful open may have left another value in errno.
    errno = EEXIST;
    return -1;
}

void removeTemporaryLeftovers(const QByteArray& folder,
                              const std::function<bool(const QByteArray& entry)>& isLeftover) {
    for (const QByteArray& entry : entryNames(folder)) {
        if (isLeftover(entry)) {
            removeWhenFree(folder + '/' + entry);
        }
    }
}

}  // namespace glyphora
