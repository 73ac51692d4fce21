#include "install/font_records.h"

#include <algorithm>
#include <utility>

#include "system/file_descriptor.h"
#include "system/file_names.h"
#include "system/glyphora_error.h"

namespace glyphora {

QString installedFontValueName(const QString& fullName) {
    return fullName + QLatin1String(kTrueTypeValueSuffix);
}

bool IsFontInstalled(const RegistryStore& registry, const QString& fontsKey,
                     const QString& fullName) {
    return registry.valueExists(kHkeyLocalMachine, fontsKey, installedFontValueName(fullName));
}

FontRecords::FontRecords(RegistryStore& registry, QString fontsKey, QString fontsFolder)
    : registry_(registry), fontsKey_(std::move(fontsKey)), fontsFolder_(std::move(fontsFolder)) {}

bool FontRecords::isInstalled(const QString& fullName) const {
    const QString valueName = installedFontValueName(fullName);
    return IsFontInstalled(registry_, fontsKey_, fullName) ||
           std::any_of(waiting_.begin(), waiting_.end(), [&valueName](const auto& value) {
               return sameRegistryName(value.first, valueName);
           });
}

FontRecords::Recorded FontRecords::record(const QString& fullName, const QString& fileName) {
    if (anyWritten_) {
        waiting_.emplace_back(installedFontValueName(fullName), fileName);
        return Recorded::Waiting;
    }
    syncFolder(encodeFileName(fontsFolder_));
    if (!registry_.writeString(kHkeyLocalMachine, fontsKey_, installedFontValueName(fullName),
                               fileName)) {
        return Recorded::Failed;
    }
    anyWritten_ = true;
    return Recorded::Written;
}

bool FontRecords::commit() {
    if (waiting_.empty()) {
        return true;
    }
    syncFolder(encodeFileName(fontsFolder_));
    const std::vector<std::pair<QString, QString>> values = std::exchange(waiting_, {});
    return registry_.writeStrings(kHkeyLocalMachine, fontsKey_, values);
}

}  // namespace glyphora
