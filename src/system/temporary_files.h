#pragma once
// The temporary files our writers make beside the file they are writing (a settings file, the
// registry store, a font copied into the fonts folder), and the removal of those that a writer
// killed midway left behind.
//
// A temporary file is named after the name its writer gives (the file's own, or for the copies
// into a fonts folder the short ".glyphora", file_copy.h): the name, a dot and six letters and
// digits among which are at least one upper-case letter, one lower-case letter and one digit
// ("GLYPHORA.INI.q7TzKa"). Names people give their own copies ("GLYPHORA.INI.backup",
// "registry.json.old123") do not have that form, so the removal never takes them. A writer
// holds a lock on its temporary file for as long as it works on it, so a writer that is still
// at work (another run of the program) keeps its file; the lock goes with the process, so a
// killed writer's file is free to be removed.
//
// Names and paths are bytes, as the file system holds them.

#include <QByteArray>
#include <functional>

namespace glyphora {

// Whether `entry` is a temporary name made for a file named `name`.
bool isTemporaryNameFor(const QByteArray& entry, const QByteArray& name);

// The name of the file a temporary name `entry` was made for; empty when `entry` is no
// temporary name.
QByteArray fileOfTemporaryName(const QByteArray& entry);

// Creates a new temporary file for the file `name` in `folder`, opened for writing with the
// usual mode of new files (0666 less the umask) and locked; its path goes to `path`. -1 when it
// cannot be made, with errno telling why.
int createTemporaryFile(const QByteArray& folder, const QByteArray& name, QByteArray& path);

// Removes from `folder` every regular file whose entry name `isLeftover` accepts and that no
// writer holds. Entries that cannot be removed are left as they are.
void removeTemporaryLeftovers(const QByteArray& folder,
                              const std::function<bool(const QByteArray& entry)>& isLeftover);

}  // namespace glyphora
