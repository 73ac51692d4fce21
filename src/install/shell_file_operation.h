#pragma once
// One shell file operation, as the installation copies a font file with it: the argument rules
// that hold before the shell is asked, and the answer made of the shell's report.

#include <QByteArray>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "system/shell_files.h"

namespace glyphora {

// The paths in the shell's list form: each followed by a zero byte, the list ended by a further
// zero byte. No paths give an empty text.
QByteArray shellPathList(const QStringList& paths);

// The request for the shell, or nothing when the arguments are refused: an operation other than
// FO_MOVE, FO_COPY, FO_DELETE or FO_RENAME, or no source path. The destinations may be empty.
// FOF_WANTMAPPINGHANDLE is always cleared from the flags.
std::optional<ShellFileRequest> makeShellFileRequest(const QStringList& sources,
                                                     const QStringList& destinations, int operation,
                                                     std::uint16_t flags);

// Runs one shell file operation; true when the shell reports success and that no operation was
// aborted. Refused arguments give false at once, without asking the shell. `abort`, when given,
// may be set by another thread to end a copy or move midway. `nameSync` tells who makes the new
// names durable (system/file_copy.h).
bool ShellFileOperation(const QStringList& sources, const QStringList& destinations, int operation,
                        std::uint16_t flags, const std::atomic<bool>* abort = nullptr,
                        NameSync nameSync = NameSync::Now);

}  // namespace glyphora
