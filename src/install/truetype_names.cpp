#include "install/truetype_names.h"

#include <QByteArray>

#include "install/truetype_name_table.h"
#include "system/char_codes.h"
#include "system/file_names.h"

namespace glyphora {
namespace {

QString ansiText(const std::string& bytes) {
    return textForCodes(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), false);
}

}  // namespace

std::optional<PreviewEntry> ReadPreviewEntry(const QString& folder, const QString& fileName) {
    const QByteArray path = encodeFileName(folder + fileName);
    const std::optional<TrueTypeNamePair> names = ReadTrueTypeNameFile(path.constData());
    if (!names) {
        return std::nullopt;
    }
    auto record = std::make_shared<TFontData>(TFontData{ansiText(names->FamilyName), fileName});
    return PreviewEntry{ansiText(names->FullName), std::move(record)};
}

QString trimmedFullName(const QString& entryText) {
    qsizetype start = 0;
    qsizetype end = entryText.size();
    while (start < end && entryText[start] == u' ') {
        ++start;
    }
    while (end > start && entryText[end - 1] == u' ') {
        --end;
    }
    return entryText.sliced(start, end - start);
}

}  // namespace glyphora
