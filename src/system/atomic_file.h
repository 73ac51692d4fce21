#pragma once
// Replacing a file's content atomically: the bytes go to a temporary file beside it (see
// temporary_files.h), which is renamed over the file only when all of them were written and
// flushed to the disk. A program killed meanwhile leaves the old file (and a temporary file that
// the next write of the same file removes); a write that fails leaves the old file too.
//
// - A file without write permission is not written, whoever writes: root too, although root
//   could, since such a file is meant to stay as it is.
// - The new file keeps the owner, group and mode of the file it replaces. Where this writer
//   cannot give the new file that owner (a file of another user that this one may write), the
//   file is written in place instead.
// - Where no temporary file can be made beside the file (a folder that cannot be written) but
//   the file itself can be written, the file is written in place: overwritten, cut to its new
//   length and flushed. A program killed during such a write may leave it broken.
// - A symbolic link is followed: the file it points to is replaced, the link stays.

#include <QByteArray>
#include <QString>
#include <chrono>

#include "system/file_descriptor.h"

namespace glyphora {

// How long a writer waits for another one's change of the same file.
inline constexpr std::chrono::milliseconds kChangeLockWait{3000};

// The lock that makes the read-change-write of one file (the settings file, the registry store)
// one step among all writers, other runs of the program included: each takes it before it reads
// the file and holds it until the file is replaced, so no change is lost to another one made
// meanwhile. The file is replaced by renaming a new one over it, so the lock is not taken on the
// file but on the folder that holds it, which stays (an advisory lock, flock, that leaves no file
// behind; it goes with the process, so a writer that is killed frees it). Writers of two files
// of one folder wait for each other too, which costs no more than one write. Where the folder
// cannot be locked (a file system without locks), the change goes ahead unlocked. The lock is
// for one change at a time: a writer never holds two.
class ChangeLock {
  public:
    // Waits up to `wait` for the lock of the file `path`.
    explicit ChangeLock(const QString& path, std::chrono::milliseconds wait = kChangeLockWait);

    // False when another writer held the lock all the time waited: the change must not be made.
    bool held() const { return held_; }

  private:
    Descriptor fd_;
    bool held_ = false;
};

// False when the file could not be replaced (no write permission, folder not writable and no
// file to write in place, disk full, ...).
bool replaceFileAtomically(const QString& path, const QByteArray& bytes);

}  // namespace glyphora
