#pragma once
// The names of a font file as the Preview/Install page lists them: an entry per face whose text
// is the face's full name, with a record of its family name, its file name and, for a face of
// a collection, its place in the file.

#include <QString>
#include <concepts>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace glyphora {

// The data kept with every previewed font. Made once per face and never changed afterwards.
struct TFontData {
    QString FamilyName;  // from the first name record with name ID 1, trimmed; may be empty
    QString FileName;    // the file's name without folder, exactly as the file list gave it
    int FaceIndex = 0;   // the face's place in its collection, from 0; 0 for a file of one font
    bool InCollection = false;  // the file is a font collection
};

// An entry of the preview lists: the font's full name with its record. Entries copied from one
// list to another share the record.
struct PreviewEntry {
    QString Text;
    std::shared_ptr<const TFontData> Record;
};

// The entries for the file `folder` + `fileName` (the folder ends with its separator): one for
// a font file that yields names, one per face that yields names, in face order, for a
// collection, none otherwise. No file, whatever it holds, makes it show a message or throw, nor
// keeps it long: a file whose structures would cost more than the reader's bound per file
// (kMaxReadWorkPerFile) gives the faces read until then.
std::vector<PreviewEntry> ReadPreviewEntries(const QString& folder, const QString& fileName);

// The first of those entries, or nothing.
std::optional<PreviewEntry> ReadPreviewEntry(const QString& folder, const QString& fileName);

// An entry's text without the spaces (U+0020) at its ends: the full name that the sample pane
// and installation use. Other white space (a no-break space, a tab) is part of the name.
QString trimmedFullName(const QString& entryText);

template <typename List>
concept PreviewEntryList = requires(List list, PreviewEntry entry) {
    list.push_back(std::move(entry));
};

// Appends the entries for `folder` + `fileName` to `lstPreview2`, in face order; nothing when
// the file yields no name.
template <PreviewEntryList List>
void ReadTrueTypeNames(const QString& folder, const QString& fileName, List& lstPreview2) {
    for (PreviewEntry& entry : ReadPreviewEntries(folder, fileName)) {
        lstPreview2.push_back(std::move(entry));
    }
}

}  // namespace glyphora
