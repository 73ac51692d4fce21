/*
 * Runs one shell request on the files: its zero-separated lists are decoded, sources are paired
 * with destinations, and the files are handled in order until one fails. Copy, move and rename
 * share runOnPairs, which settles all pairs before the first file is touched, so lists that do not
 * fit change nothing. Delete walks the sources alone and ignores the destinations. Nothing is
 * rolled back: files handled before a failure stay copied, moved or deleted.
 */
#include "system/shell_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <optional>
#include <utility>
#include <vector>

#include "system/file_copy.h"
#include "system/file_names.h"

namespace glyphora {
namespace {

using FilePairs = std::vector<std::pair<QString, QString>>;

// Each source with the path it goes to, or nothing when the destinations do not fit the sources.
std::optional<FilePairs> pairSourcesWithDestinations(const QStringList& sources,
                                                     const QStringList& destinations) {
    FilePairs pairs;
    // Equal counts are tested first, so one source with one destination takes that path as it
    // stands, even when it names a folder.
    if (destinations.size() == sources.size()) {
        for (qsizetype i = 0; i < sources.size(); ++i) {
            pairs.emplace_back(sources[i], destinations[i]);
        }
        return pairs;
    }
    if (destinations.size() != 1 || !QFileInfo(destinations[0]).isDir()) {
        return std::nullopt;
    }
    const QDir folder(destinations[0]);
    for (const QString& source : sources) {
        pairs.emplace_back(source, folder.filePath(QFileInfo(source).fileName()));
    }
    return pairs;
}

bool deleteFile(const QString& path) {
    const QByteArray bytes = encodeFileName(path);
    struct stat st {};
    // lstat looks at a symbolic link itself, so a link to a folder counts as a file here: the link
    // goes and the folder stays.
    return ::lstat(bytes.constData(), &st) == 0 && !S_ISDIR(st.st_mode) &&
           ::unlink(bytes.constData()) == 0;
}

ShellFileResult finished(bool succeeded) {
    return {succeeded ? 0 : kShellFailed, false};
}

using PairOperation = bool (*)(const QString&, const QString&, const std::atomic<bool>*,
                               NameSync);

ShellFileResult runOnPairs(const ShellFileRequest& request, PairOperation operation) {
    const std::optional<FilePairs> pairs =
        pairSourcesWithDestinations(pathsOfShellList(request.from), pathsOfShellList(request.to));
    if (!pairs) {
        return {kShellBadRequest, false};
    }
    for (const auto& [source, destination] : *pairs) {
        if (!operation(source, destination, request.abort, request.nameSync)) {
            // The flag is read only after an operation has failed; one set after the last pair has
            // succeeded leaves the result a success.
            const bool aborted = request.abort != nullptr && request.abort->load();
            return {kShellFailed, aborted};
        }
    }
    return finished(true);
}

}  // namespace

QStringList pathsOfShellList(const QByteArray& list) {
    QStringList paths;
    for (qsizetype start = 0; start < list.size();) {
        qsizetype end = list.indexOf('\0', start);
        // Without a final zero byte the last path runs to the end, and start then lands past the
        // end and stops the loop.
        if (end < 0) {
            end = list.size();
        }
        // An empty path is the end mark: "a\0b\0\0" gives a and b, then start and end are both 4.
        // Bytes after it are not read.
        if (end == start) {
            break;
        }
        paths << decodeFileName(list.mid(start, end - start));
        start = end + 1;
    }
    return paths;
}

ShellFileResult runShellFileRequest(const ShellFileRequest& request) {
    // Two empty lists would pair up as equal counts and report success with nothing done, so an
    // empty source list is refused first.
    if (pathsOfShellList(request.from).isEmpty()) {
        return {kShellBadRequest, false};
    }
    switch (request.operation) {
        case FO_COPY:
            return runOnPairs(request, copyFileWithoutReplacing);
        case FO_MOVE:
        case FO_RENAME:
            return runOnPairs(request, moveFileWithoutReplacing);
        case FO_DELETE:
            for (const QString& path : pathsOfShellList(request.from)) {
                if (!deleteFile(path)) {
                    return finished(false);
                }
            }
            return finished(true);
        default:
            return {kShellBadRequest, false};
    }
}

}  // namespace glyphora
