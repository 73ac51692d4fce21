#pragma once
// The desktop's trash of the user's home (the freedesktop trash: $XDG_DATA_HOME/Trash, its
// `files` folder holding what was trashed and its `info` folder a NAME.trashinfo file for each,
// with the original path and the moment it was trashed), so that a file moved there can be
// restored by the desktop's file manager.
//
// A file is trashed in three steps, none of which leaves a half entry: its info is written to a
// temporary file in `info` and flushed, then linked to its NAME.trashinfo name (which fails
// when that name is taken, so two programs trashing at the same time never share a name), then
// the file is renamed into `files`. A program killed before the rename leaves at most an info
// file without its file, which the trash ignores; one whose rename fails removes the info
// again. The file is renamed, never copied: a file on another file system than the trash stays
// where it is, with the reason.

#include <QDateTime>
#include <QString>

namespace glyphora {

// $XDG_DATA_HOME/Trash (~/.local/share/Trash when XDG_DATA_HOME is unset).
QString userTrashFolder();

// The path as a trash info file keeps it: each byte of its encoded name outside the unreserved
// characters and "/" as %XX.
QByteArray trashInfoPath(const QString& absolutePath);

// The contents of the info file of `absolutePath` trashed at `deletedAt` (local time).
QByteArray trashInfo(const QString& absolutePath, const QDateTime& deletedAt);

struct TrashResult {
    bool moved = false;
    QString trashedPath;  // where the file now lies, when moved
    QString error;        // why it was not moved, for the user, when not
};

// Moves the file `path` (absolute) into the trash `trashFolder`, creating its folders (mode
// 0700) when missing. A file of the same name there already keeps it: this one is named
// NAME.2, NAME.3, ... The file itself is moved, also a symbolic link (never what it points to).
TrashResult moveToTrash(const QString& path, const QString& trashFolder = userTrashFolder());

// Puts a file that moveToTrash moved to `trashedPath` back at `originalPath` and removes its
// info; false, changing nothing, when another file took the original's place meanwhile or the
// file cannot be moved back.
bool restoreFromTrash(const QString& trashedPath, const QString& originalPath,
                      const QString& trashFolder = userTrashFolder());

}  // namespace glyphora
