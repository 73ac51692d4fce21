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

namespace glyphora {

// False when the file could not be replaced (no write permission, folder not writable and no
// file to write in place, disk full, ...).
bool replaceFileAtomically(const QString& path, const QByteArray& bytes);

}  // namespace glyphora
