#include "install/truetype_names.h"

#include <QByteArray>
#include <QFile>

#include "install/truetype_name_table.h"
#include "system/char_codes.h"

namespace glyphora {
namespace {

QString ansiText(const std::string& bytes) {
    return textForCodes(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), false);
}

}  // namespace

std::optional<PreviewEntry> ReadPreviewEntry(const QString& folder, const QString& fileName) {
    const QByteArray path = QFile::encodeName(folder + fileName);
    const std::optional<TrueTypeNamePair> names = ReadTrueTypeNameFile(path.constData());
    if (!names) {
        return std::nullopt;
    }
    auto record = std::make_shared<TFontData>(TFontData{ansiText(names->FamilyName), fileName});
    return PreviewEntry{ansiText(names->FullName), std::move(record)};
}

}  // namespace glyphora
