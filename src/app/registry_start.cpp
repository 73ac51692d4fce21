/*
 * Reads from the registry where fonts are kept and which key records them, with a fallback for
 * each. The creating variant builds on the plain lookup, so both give the same path.
 */
#include "app/registry_start.h"

#include <QDir>

namespace glyphora {

QString recordedFontsFolder(const RegistryStore& registry) {
    QString folder = registry.readString(kHkeyCurrentUser, kShellFoldersKey, kFontsValueName);
    if (folder.isEmpty()) {
        folder = RegistryStore::userFontsFolder();
    }
    // Callers can append a file name directly: "/a/fonts" becomes "/a/fonts/", while "/a/fonts/"
    // stays as it is.
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

QString readFontsFolder(const RegistryStore& registry) {
    const QString folder = recordedFontsFolder(registry);
    // mkpath also makes missing parents and succeeds when the folder already exists, so repeated
    // calls are harmless.
    QDir().mkpath(folder);
    return folder;
}

// The fallback key is returned without checking that it exists.
QString readFontsKey(const RegistryStore& registry) {
    return QString::fromLatin1(
        registry.keyExists(kHkeyLocalMachine, kNtFontsKey) ? kNtFontsKey : kWindowsFontsKey);
}

QString damagedRegistryMessage(const QString& storePath) {
    return QStringLiteral("The registry store ") + storePath +
           QStringLiteral(
               " is damaged. It is kept unchanged, and installed fonts cannot be "
               "recorded until it is mended or removed.");
}

void warnOfDamagedRegistry(const RegistryStore& registry, MessageBoxes& messages) {
    if (registry.isDamaged()) {
        messages.warning(damagedRegistryMessage(registry.path()));
    }
}

}  // namespace glyphora
