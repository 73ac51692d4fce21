#pragma once
// File names as the file system holds them: bytes, normally UTF-8, but any bytes but '/' and
// zero are allowed, and old archives bring names in other encodings. Qt's own file name
// functions turn every byte that is no UTF-8 into U+FFFD, so such a file can neither be
// listed nor opened again. Here a name keeps its bytes: each byte that is not part of a valid
// UTF-8 sequence becomes one of the unpaired surrogates U+DC80 to U+DCFF, which no valid
// UTF-8 decodes to, and goes back to that byte when the name is encoded.

#include <QByteArray>
#include <QString>

class QFile;

namespace glyphora {

// The text of a name or path; decodeFileName(encodeFileName(t)) == t for every text it made.
QString decodeFileName(const QByteArray& bytes);

// The bytes of a name or path made by decodeFileName (or any text without unpaired
// surrogates, which encodes as UTF-8).
QByteArray encodeFileName(const QString& name);

// The name as the user is shown it: every byte that was no UTF-8 as U+FFFD.
QString shownFileName(const QString& name);

// Whether Qt's own file functions (QFile, QFileInfo, QDir) reach the file by this name.
bool qtReachesFileName(const QString& name);

// Opens `file` for reading at the path's own bytes, as QFile cannot for a name that is no UTF-8;
// false when it cannot be opened.
bool openFileForReading(QFile& file, const QString& path);

}  // namespace glyphora
