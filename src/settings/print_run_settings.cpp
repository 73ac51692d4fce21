/*
 * Reads and writes the one-file choice in the settings file. Each call opens the file by its path,
 * and nothing is kept between calls.
 */
#include "settings/print_run_settings.h"

#include "settings/sample_text_settings.h"
#include "system/glyphora_error.h"
#include "system/ini_file.h"

namespace glyphora {

bool ReadPrintRunOneFile(const QString& path) {
    const IniFile file(path);
    // Only "0", with or without blanks around it, gives false; a missing key takes the default
    // "1", and a value such as "no" also counts as true.
    return file.readString(QLatin1StringView(kSettingsSection),
                           QLatin1StringView(kPrintRunOneFileKey), QStringLiteral("1"))
               .trimmed() != QStringLiteral("0");
}

void WritePrintRunOneFile(const QString& path, bool oneFile) {
    IniFile file(path);
    if (!file.writeString(QLatin1StringView(kSettingsSection),
                          QLatin1StringView(kPrintRunOneFileKey),
                          oneFile ? QStringLiteral("1") : QStringLiteral("0"))) {
        throw GlyphoraError(QStringLiteral("Unable to write to ") + path);
    }
}

}  // namespace glyphora
