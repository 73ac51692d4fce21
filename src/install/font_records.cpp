#include "install/font_records.h"

#include <algorithm>

#include "install/font_installation.h"

namespace glyphora {

FontRecords::FontRecords(RegistryStore& registry, QString fontsKey)
    : registry_(registry), fontsKey_(std::move(fontsKey)) {}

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
    if (!registry_.writeString(kHkeyLocalMachine, fontsKey_, installedFontValueName(fullName),
                               fileName)) {
        return Recorded::Failed;
    }
    anyWritten_ = true;
    return Recorded::Written;
}

bool FontRecords::commit() {
    const bool written =
        waiting_.empty() || registry_.writeStrings(kHkeyLocalMachine, fontsKey_, waiting_);
    waiting_.clear();
    return written;
}

}  // namespace glyphora
