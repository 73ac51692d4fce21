#pragma once
// The outline (bookmarks) of a PDF file, added after Qt's PDF writer, which has none, has
// written the file: the file is read and written again by qpdf's library with an outline
// dictionary in its catalogue, which opens with the outline shown. The pages' content streams
// are copied as they are, so every page looks as it did.

#include <QList>
#include <QString>
#include <atomic>

namespace glyphora {

struct PdfOutlineEntry {
    int level = 0;  // 0 at the top; 1 under the last entry of level 0 before it
    QString title;
    int page = 0;   // from 0

    bool operator==(const PdfOutlineEntry&) const = default;
};

// Writes `source` again as `target` with `entries` as its outline, each entry going to the top
// of its page; the top entries are shown closed. Raises GlyphoraError "Unable to write to
// <target>" when either file cannot be read or written, or an entry names a page the file does
// not have. It may run on a thread of its own; when `abort` becomes true meanwhile, the writing
// stops soon after and raises the same error, with no target left.
void writePdfWithOutline(const QString& source, const QString& target,
                         const QList<PdfOutlineEntry>& entries,
                         const std::atomic<bool>* abort = nullptr);

}  // namespace glyphora
