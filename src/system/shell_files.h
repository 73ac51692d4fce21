#pragma once
// The shell's file operations: one request names an operation, a list of source paths, a list
// of destination paths and flags, and runs on the files at once.
//
// Path lists are in the shell's list form: every path (8-bit, in the file system's encoding)
// followed by a zero byte, the whole list ended by a further zero byte; an empty list is an
// empty text.
//
// Destinations: as many as sources, each source going to its own destination path; or one
// destination for several sources, a folder that receives them under their own names. A delete
// takes no destinations. Copies, moves and renames go through copyFileWithoutReplacing and
// moveFileWithoutReplacing, so no operation replaces an existing file whose bytes differ: it
// fails instead. A delete removes files, not folders. The operations run in the order of the
// sources and stop at the first that fails.
//
// The shell shows no progress, asks nothing and hands out no name mappings, so the flags
// change nothing here. A request may carry an abort flag that another thread sets to end a copy
// or move midway; the result then tells that an operation was aborted.

#include <QByteArray>
#include <QStringList>
#include <atomic>
#include <cstdint>

#include "system/file_copy.h"

namespace glyphora {

// Operation codes.
inline constexpr int FO_MOVE = 1;
inline constexpr int FO_COPY = 2;
inline constexpr int FO_DELETE = 3;
inline constexpr int FO_RENAME = 4;

// Operation flags.
inline constexpr std::uint16_t FOF_SILENT = 0x0004;
inline constexpr std::uint16_t FOF_NOCONFIRMATION = 0x0010;
inline constexpr std::uint16_t FOF_WANTMAPPINGHANDLE = 0x0020;

struct ShellFileRequest {
    int operation = 0;
    QByteArray from;  // source paths in list form
    QByteArray to;    // destination paths in list form
    std::uint16_t flags = 0;
    const std::atomic<bool>* abort = nullptr;  // set to end the operation; may be absent
    NameSync nameSync = NameSync::Now;          // who makes the new names durable (file_copy.h)
};

struct ShellFileResult {
    int returnCode = 0;                 // 0 for success
    bool anyOperationsAborted = false;  // the abort flag stopped part of it
};

// Return codes other than 0.
inline constexpr int kShellBadRequest = 1;  // unknown operation, or lists that do not fit it
inline constexpr int kShellFailed = 2;      // a file operation failed

// The paths of a list in list form; a text without its final zero bytes lists the paths up to
// its end.
QStringList pathsOfShellList(const QByteArray& list);

ShellFileResult runShellFileRequest(const ShellFileRequest& request);

}  // namespace glyphora
