#pragma once
// The names of a TrueType file as the Preview/Install page lists them: an entry whose text is
// the font's full name, with a record of its family name and its file name.

#include <QString>
#include <concepts>
#include <memory>
#include <optional>
#include <utility>

namespace glyphora {

// The data kept with every previewed font. Made once per file and never changed afterwards.
struct TFontData {
    QString FamilyName;  // from the first name record with name ID 1, trimmed; may be empty
    QString FileName;    // the file's name without folder, exactly as the file list gave it
};

// An entry of the preview lists: the font's full name with its record. Entries copied from one
// list to another share the record.
struct PreviewEntry {
    QString Text;
    std::shared_ptr<const TFontData> Record;
};

// The entry for the file `folder` + `fileName` (the folder ends with its separator), or nothing
// when the file yields no name. No file, whatever it holds, makes it show a message or throw.
std::optional<PreviewEntry> ReadPreviewEntry(const QString& folder, const QString& fileName);

// An entry's text without the spaces (U+0020) at its ends: the full name that the sample pane
// and installation use. Other white space (a no-break space, a tab) is part of the name.
QString trimmedFullName(const QString& entryText);

template <typename List>
concept PreviewEntryList = requires(List list, PreviewEntry entry) {
    list.push_back(std::move(entry));
};

// Appends the entry for `folder` + `fileName` to `lstPreview2`, or nothing when the file yields
// no name.
template <PreviewEntryList List>
void ReadTrueTypeNames(const QString& folder, const QString& fileName, List& lstPreview2) {
    if (std::optional<PreviewEntry> entry = ReadPreviewEntry(folder, fileName)) {
        lstPreview2.push_back(std::move(*entry));
    }
}

}  // namespace glyphora
