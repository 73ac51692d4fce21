/*
 * Finds the help document and the settings file from the program's own folder. The place of the
 * help document also tells whether the program is installed, which in turn helps decide where the
 * settings go. The disk is looked at afresh on each call.
 */
#include "app/program_files.h"

#include <QDir>
#include <QFileInfo>

#include "settings/sample_text_settings.h"

namespace glyphora {
namespace {

bool isFileOnDisk(const QString& path) {
    return QFileInfo(path).isFile();
}

}  // namespace

QString installedDataFolder(const QString& programFolder) {
    // cleanPath strips the trailing separator, so it is added back: /usr/bin/ gives
    // /usr/share/glyphora/.
    return QDir::cleanPath(programFolder + QStringLiteral("../share/glyphora")) + u'/';
}

QString helpDocumentPath(const QString& programFolder,
                         const std::function<bool(const QString& path)>& isFile) {
    const QString beside = programFolder + QLatin1String(kHelpFileName);
    const QString installed = installedDataFolder(programFolder) + QLatin1String(kHelpFileName);
    if (!isFile(beside) && isFile(installed)) {
        return installed;
    }
    return beside;
}

SettingsPlace settingsPlace(const SettingsPlaceFacts& facts) {
    // An existing file wins even when the folder is read-only or an installation's.
    if (facts.settingsBesideProgram) {
        return SettingsPlace::BesideProgram;
    }
    if (facts.programFolderWritable && !facts.installed) {
        return SettingsPlace::BesideProgram;
    }
    return SettingsPlace::UserConfigFolder;
}

SettingsPlaceFacts settingsPlaceFacts(const QString& programFolder) {
    const QString help = helpDocumentPath(programFolder, isFileOnDisk);
    return SettingsPlaceFacts{
        .settingsBesideProgram = isFileOnDisk(settingsFilePath(programFolder)),
        .programFolderWritable = QFileInfo(programFolder).isWritable(),
        .installed = help != programFolder + QLatin1String(kHelpFileName),
    };
}

QString settingsFileFor(const QString& programFolder, const QString& userConfigFolder) {
    if (settingsPlace(settingsPlaceFacts(programFolder)) == SettingsPlace::BesideProgram) {
        return settingsFilePath(programFolder);
    }
    return settingsFilePath(userConfigFolder + QStringLiteral("/glyphora/"));
}

}  // namespace glyphora
