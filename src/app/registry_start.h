#pragma once
// What the main window takes from the registry when it is created: the fonts folder and the
// installed-fonts key.

#include <QString>

#include "system/registry_store.h"
#include "system/user_interaction.h"

namespace glyphora {

// The Shell Folders "Fonts" value of HKEY_CURRENT_USER followed by "/"; when the value is empty
// or missing, the user's fonts folder (RegistryStore::userFontsFolder()). The folder is created
// when missing. The result always ends in "/" (added only when the value lacks it).
QString readFontsFolder(const RegistryStore& registry);
// The same folder, ending with a separator, without creating it.
QString recordedFontsFolder(const RegistryStore& registry);

// kNtFontsKey when that key exists under HKEY_LOCAL_MACHINE, else kWindowsFontsKey.
QString readFontsKey(const RegistryStore& registry);

// The warning about a damaged registry store: which file it is, that it is kept unchanged, and
// that installed fonts cannot be recorded until it is mended or removed.
QString damagedRegistryMessage(const QString& storePath);

// Shows damagedRegistryMessage in a warning box when the store is damaged; the store itself is
// left as it is.
void warnOfDamagedRegistry(const RegistryStore& registry, MessageBoxes& messages);

}  // namespace glyphora
