#pragma once
// Replacing a file's content atomically: the bytes go to a temporary file beside it, which is
// renamed over the file only when all of them were written. A program killed meanwhile leaves
// the old file; a write that fails leaves it too.

#include <QByteArray>
#include <QString>

namespace glyphora {

// False when the file could not be replaced (folder not writable, disk full, ...).
bool replaceFileAtomically(const QString& path, const QByteArray& bytes);

}  // namespace glyphora
