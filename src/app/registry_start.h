#pragma once
// What the main window takes from the registry when it is created: the fonts folder and the
// installed-fonts key.

#include <QString>

#include "system/registry_store.h"

namespace glyphora {

// The Shell Folders "Fonts" value of HKEY_CURRENT_USER followed by "/"; when the value is empty
// or missing, the user's fonts folder (RegistryStore::userFontsFolder()). The folder is created
// when missing. The result always ends in "/" (added only when the value lacks it).
QString readFontsFolder(const RegistryStore& registry);

// kNtFontsKey when that key exists under HKEY_LOCAL_MACHINE, else kWindowsFontsKey.
QString readFontsKey(const RegistryStore& registry);

}  // namespace glyphora
