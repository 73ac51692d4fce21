#pragma once
// The user's folders that the program keeps its files in.

#include <QString>

namespace glyphora {

// $XDG_CONFIG_HOME, or ~/.config when it is unset or not absolute; no trailing separator.
QString userConfigFolder();
// $XDG_DATA_HOME, or ~/.local/share when it is unset or not absolute; no trailing separator.
QString userDataFolder();

}  // namespace glyphora
