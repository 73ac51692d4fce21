/*
 * Retries open and write when a signal interrupts them, and flushes a folder through a descriptor
 * that closes itself.
 */
#include "system/file_descriptor.h"

#include <fcntl.h>

#include <cerrno>

namespace glyphora {

int openFile(const QByteArray& path, int flags, mode_t mode) {
    int fd;
    do {
        fd = ::open(path.constData(), flags, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // A write may take only part of the data, so the loop goes on behind it; 0 counts as
        // failure, or the loop might never end.
        if (n <= 0) {
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

void syncFolder(const QByteArray& folder) {
    const Descriptor fd(openFile(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.valid()) {
        ::fsync(fd.get());
    }
}

}  // namespace glyphora
