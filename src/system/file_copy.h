#pragma once
// Copying or moving a file into a folder that other programs watch (a fonts folder): the bytes go
// to a hidden temporary file in the destination's folder, which fontconfig does not look at, are
// flushed to the disk and only then take the destination's name. A copy that fails or is
// interrupted leaves no part of a file under the destination's name; a program killed midway may
// leave a hidden temporary file behind (".glyphora.XXXXXX", named as temporary_files.h says: a
// short name, so that it fits in a folder wherever the destination's name, up to the longest a
// file system allows, does), never a half font, and removeCopyLeftovers removes such files.
//
// A copy never replaces a file whose bytes differ from the source's: it fails and leaves that
// file as it was. A destination that already holds the same bytes counts as copied.
//
// The new name is made durable (the folder flushed) by the copy or move itself, or later by the
// caller: one that puts several files into a folder flushes it once (syncFolder) before it relies
// on their names, for example before it records them. Either way the bytes are flushed before the
// file takes its name, so a crash leaves the file whole, under its new name or its hidden one.

#include <QString>
#include <atomic>

namespace glyphora {

enum class NameSync { Now, ByCaller };

// False when the source cannot be read, the destination's folder is missing or cannot be
// written, the destination holds other bytes (or is not a file), or a write fails. `abort`, when
// given, may be set by another thread while the copy runs: the copy then ends, leaves nothing
// and is false.
bool copyFileWithoutReplacing(const QString& source, const QString& destination,
                              const std::atomic<bool>* abort = nullptr,
                              NameSync nameSync = NameSync::Now);

// Gives the file `source` the name `destination` unless a file of that name exists. Across file
// systems, or when the name is taken by a file with the same bytes, the file is copied as above
// and the source removed. False when it could not be moved; the source is then left as it was.
bool moveFileWithoutReplacing(const QString& source, const QString& destination,
                              const std::atomic<bool>* abort = nullptr,
                              NameSync nameSync = NameSync::Now);

// Removes the hidden temporary files of copies into `folder` that were ended midway (by a
// program killed during the copy); files that another copy is still writing stay.
void removeCopyLeftovers(const QString& folder);

// Whether the two files exist and hold the same bytes.
bool sameFileContent(const QString& a, const QString& b);

}  // namespace glyphora
