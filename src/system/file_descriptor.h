#pragma once
// File descriptors: one that is closed when it goes, and the few calls on them that the file
// writers share (each retried when a signal interrupts it).

#include <sys/types.h>
#include <unistd.h>

#include <QByteArray>
#include <cstddef>

namespace glyphora {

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

// open(2); -1 when the file cannot be opened, with errno telling why.
int openFile(const QByteArray& path, int flags, mode_t mode = 0);

// Writes all `size` bytes; false when a write fails.
bool writeAll(int fd, const char* data, std::size_t size);
inline bool writeAll(int fd, const QByteArray& bytes) {
    return writeAll(fd, bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// Makes the folder's changed entries durable; a folder that cannot be synced is no failure.
void syncFolder(const QByteArray& folder);

}  // namespace glyphora
