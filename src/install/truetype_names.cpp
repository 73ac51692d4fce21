/*
 * Turns the names that the font parser finds in a file into list entries with Qt strings. The
 * folder and file name are joined and encoded, the file is parsed, and each face with names
 * becomes one entry. The trimming function works on an entry's text afterwards and returns a new
 * string.
 */
#include "install/truetype_names.h"

#include <QByteArrayView>

#include "install/truetype_name_table.h"
#include "system/char_codes.h"
#include "system/file_names.h"

namespace glyphora {
namespace {

QString ansiText(const std::string& bytes) {
    return textForCodes(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())), false);
}

}  // namespace

std::vector<PreviewEntry> ReadPreviewEntries(const QString& folder, const QString& fileName) {
    const QByteArray path = encodeFileName(folder + fileName);
    const FontFileFaces file = ReadFontFileNames(path.constData());
    std::vector<PreviewEntry> entries;
    entries.reserve(file.Faces.size());
    for (const FontFaceNames& face : file.Faces) {
        // Each face gets a record of its own; copies of the entry share it.
        auto record = std::make_shared<TFontData>(
            TFontData{ansiText(face.Names.FamilyName), fileName, face.FaceIndex, file.Collection});
        entries.push_back(PreviewEntry{ansiText(face.Names.FullName), std::move(record)});
    }
    return entries;
}

std::optional<PreviewEntry> ReadPreviewEntry(const QString& folder, const QString& fileName) {
    std::vector<PreviewEntry> entries = ReadPreviewEntries(folder, fileName);
    if (entries.empty()) {
        return std::nullopt;
    }
    return std::move(entries.front());
}

QString trimmedFullName(const QString& entryText) {
    qsizetype start = 0;
    qsizetype end = entryText.size();
    while (start < end && entryText[start] == u' ') {
        ++start;
    }
    // Testing end against start makes a text of spaces only come out empty. For "  Arial ", start
    // stops at 2 and end at 7, which leaves five characters.
    while (end > start && entryText[end - 1] == u' ') {
        --end;
    }
    return entryText.sliced(start, end - start);
}

}  // namespace glyphora
