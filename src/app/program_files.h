#pragma once
// The files the program finds by its own place: the help document, and the settings file,
// which lies beside the program where that works and in the user's configuration folder for
// an installed program.

#include <QString>
#include <functional>

namespace glyphora {

inline constexpr char kHelpFileName[] = "GLYPHORA.HTML";

// Where an installation puts the program's data: share/glyphora/ beside the program's bin
// folder. `programFolder` and the result end with a separator.
QString installedDataFolder(const QString& programFolder);

// The help document beside the program when it lies there, else the one in the installed data
// folder when that lies there, else the path beside the program (which the help command then
// reports missing).
QString helpDocumentPath(const QString& programFolder,
                         const std::function<bool(const QString& path)>& isFile);

// What decides where the settings file lives.
struct SettingsPlaceFacts {
    bool settingsBesideProgram = false;  // the program folder holds a settings file
    bool programFolderWritable = false;
    // The program lies where an installation puts it: no help document beside it, one in the
    // installed data folder.
    bool installed = false;
};

enum class SettingsPlace { BesideProgram, UserConfigFolder };

// Beside the program when a settings file lies there, or when the folder can be written and is
// not an installation's; else in the user's configuration folder.
SettingsPlace settingsPlace(const SettingsPlaceFacts& facts);

// The facts of `programFolder` on the file system.
SettingsPlaceFacts settingsPlaceFacts(const QString& programFolder);

// The settings file's full path: `programFolder` + GLYPHORA.INI, or
// `userConfigFolder`/glyphora/GLYPHORA.INI.
QString settingsFileFor(const QString& programFolder, const QString& userConfigFolder);

}  // namespace glyphora
