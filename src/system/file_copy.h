#pragma once
// Copying or moving a file into a folder that other programs watch (a fonts folder): the bytes go
// to a hidden temporary file in the destination's folder, which fontconfig does not look at, are
// flushed to the disk and only then take the destination's name. A copy that fails or is
// interrupted leaves no part of a file under the destination's name; a program killed midway may
// leave a hidden temporary file behind, never a half font.
//
// A copy never replaces a file whose bytes differ from the source's: it fails and leaves that
// file as it was. A destination that already holds the same bytes counts as copied.

#include <QString>

namespace glyphora {

// False when the source cannot be read, the destination's folder is missing or cannot be
// written, the destination holds other bytes (or is not a file), or a write fails.
bool copyFileWithoutReplacing(const QString& source, const QString& destination);

// Gives the file `source` the name `destination` unless a file of that name exists. Across file
// systems, or when the name is taken by a file with the same bytes, the file is copied as above
// and the source removed. False when it could not be moved; the source is then left as it was.
bool moveFileWithoutReplacing(const QString& source, const QString& destination);

// Whether the two files exist and hold the same bytes.
bool sameFileContent(const QString& a, const QString& b);

}  // namespace glyphora
