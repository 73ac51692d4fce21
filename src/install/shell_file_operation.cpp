/*
 * Runs one file operation through the shell: arguments are checked and packed into a request, the
 * abort flag and name sync are attached, and the result is reduced to one bool.
 */
#include "install/shell_file_operation.h"

#include "system/file_names.h"

namespace glyphora {

QByteArray shellPathList(const QStringList& paths) {
    QByteArray list;
    for (const QString& path : paths) {
        list += encodeFileName(path);
        list += '\0';
    }
    // Encoded paths of 2 and 3 bytes give 3 + 4 + 1 = 8 bytes.
    if (!list.isEmpty()) {
        list += '\0';
    }
    return list;
}

std::optional<ShellFileRequest> makeShellFileRequest(const QStringList& sources,
                                                     const QStringList& destinations, int operation,
                                                     std::uint16_t flags) {
    if (operation < FO_MOVE || operation > FO_RENAME || sources.isEmpty()) {
        return std::nullopt;
    }
    // The complement works in int, so the result is cast back to 16 bits; the braces would reject
    // the narrowing.
    return ShellFileRequest{operation, shellPathList(sources), shellPathList(destinations),
                            static_cast<std::uint16_t>(flags & ~FOF_WANTMAPPINGHANDLE)};
}

bool ShellFileOperation(const QStringList& sources, const QStringList& destinations, int operation,
                        std::uint16_t flags, const std::atomic<bool>* abort, NameSync nameSync) {
    std::optional<ShellFileRequest> request =
        makeShellFileRequest(sources, destinations, operation, flags);
    if (!request) {
        return false;
    }
    // Only the pointer is stored, so the flag must outlive the run.
    request->abort = abort;
    request->nameSync = nameSync;
    const ShellFileResult result = runShellFileRequest(*request);
    return result.returnCode == 0 && !result.anyOperationsAborted;
}

}  // namespace glyphora
