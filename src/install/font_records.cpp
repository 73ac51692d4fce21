/*
 * Tracks which fonts an installation has registered, checking and writing values named after each
 * font's full name. The first successful write goes straight to the registry store; later values
 * queue in memory until commit() writes them as one batch. Callers must therefore call commit()
 * after their last record(), or the queued values never reach the store.
 */
#include "install/font_records.h"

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

// The optional tells a key not yet read from one read and found empty, so an empty key isn't read
// again. Names are case folded, so "ARIAL (True Type)" matches "Arial (True Type)".
QSet<QString>& FontRecords::recordedNames() const {
    if (!recorded_) {
        recorded_.emplace();
        for (const QString& name : registry_.valueNames(kHkeyLocalMachine, fontsKey_)) {
            recorded_->insert(name.toCaseFolded());
        }
    }
    return *recorded_;
}

void FontRecords::noteRecorded(const QString& valueName) {
    recordedNames().insert(valueName.toCaseFolded());
}

bool FontRecords::isInstalled(const QString& fullName) const {
    return recordedNames().contains(installedFontValueName(fullName).toCaseFolded());
}

FontRecords::Recorded FontRecords::record(const QString& fullName, const QString& fileName) {
    const QString valueName = installedFontValueName(fullName);
    // A failed first write leaves this flag false, so the next font tries the store directly
    // again.
    if (anyWritten_) {
        waiting_.emplace_back(valueName, fileName);
        noteRecorded(valueName);
        return Recorded::Waiting;
    }
    syncFolder(encodeFileName(fontsFolder_));
    if (!registry_.writeString(kHkeyLocalMachine, fontsKey_, valueName, fileName)) {
        return Recorded::Failed;
    }
    anyWritten_ = true;
    noteRecorded(valueName);
    return Recorded::Written;
}

bool FontRecords::commit() {
    if (waiting_.empty()) {
        return true;
    }
    syncFolder(encodeFileName(fontsFolder_));
    // Empties the queue before writing, so a repeated commit() has nothing to write and returns
    // true, even after a failure.
    const std::vector<std::pair<QString, QString>> values = std::exchange(waiting_, {});
    return registry_.writeStrings(kHkeyLocalMachine, fontsKey_, values);
}

}  // namespace glyphora
