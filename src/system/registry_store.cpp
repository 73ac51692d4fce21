#include "system/registry_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <optional>
#include <utility>

#include "system/atomic_file.h"
#include "system/glyphora_error.h"
#include "system/user_folders.h"

namespace glyphora {
namespace {

enum class StoreState { Missing, Usable, Unusable };

struct Store {
    StoreState state = StoreState::Missing;
    QJsonObject keys;
};

bool holdsOnlyStrings(const QJsonObject& values) {
    for (auto it = values.begin(); it != values.end(); ++it) {
        if (!it.value().isString()) {
            return false;
        }
    }
    return true;
}

bool isStoreFormat(const QJsonObject& keys) {
    for (auto it = keys.begin(); it != keys.end(); ++it) {
        if (!it.value().isObject() || !holdsOnlyStrings(it.value().toObject())) {
            return false;
        }
    }
    return true;
}

Store loadStore(const QString& path) {
    QFile file(path);
    if (!file.exists()) {
        return {};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return {StoreState::Unusable, {}};
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return {StoreState::Unusable, {}};
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject() ||
        !isStoreFormat(document.object())) {
        return {StoreState::Unusable, {}};
    }
    return {StoreState::Usable, document.object()};
}

bool saveStore(const QString& path, const QJsonObject& keys) {
    return replaceFileAtomically(path, QJsonDocument(keys).toJson(QJsonDocument::Indented));
}

// Makes the store's folder when missing and takes the lock of its changes (atomic_file.h); false
// when the folder cannot be made. Throws when another writer holds the lock past the wait.
bool lockForChange(const QString& path, std::optional<ChangeLock>& lock) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        return false;
    }
    lock.emplace(path);
    if (!lock->held()) {
        throw GlyphoraError(registryBusyMessage(path));
    }
    return true;
}

QString keyName(const QString& root, const QString& path) {
    QStringView below(path);
    while (below.startsWith(u'\\')) {
        below = below.sliced(1);
    }
    while (below.endsWith(u'\\')) {
        below.chop(1);
    }
    return below.isEmpty() ? root : root + u'\\' + below.toString();
}

// The name under which `object` holds `name`, spelt as it is there.
std::optional<QString> findName(const QJsonObject& object, const QString& name) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (sameRegistryName(it.key(), name)) {
            return it.key();
        }
    }
    return std::nullopt;
}

// Whether the key was created, or a key below it was.
bool holdsKey(const QJsonObject& keys, const QString& name) {
    const QString prefix = name + u'\\';
    for (auto it = keys.begin(); it != keys.end(); ++it) {
        if (sameRegistryName(it.key(), name) || it.key().startsWith(prefix, Qt::CaseInsensitive)) {
            return true;
        }
    }
    return false;
}

}  // namespace

QString registryBusyMessage(const QString& storePath) {
    return QStringLiteral("The registry store ") + storePath +
           QStringLiteral(" is being changed by another copy of Glyphora; try again.");
}

bool sameRegistryName(const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

RegistryStore::RegistryStore(QString storePath) : path_(std::move(storePath)) {}

QString RegistryStore::defaultPath() {
    return userConfigFolder() + QStringLiteral("/glyphora/registry.json");
}

QString RegistryStore::userFontsFolder() {
    return userDataFolder() + QStringLiteral("/fonts");
}

bool RegistryStore::isDamaged() const {
    return loadStore(path_).state == StoreState::Unusable;
}

bool RegistryStore::keyExists(const QString& root, const QString& path) const {
    return holdsKey(loadStore(path_).keys, keyName(root, path));
}

bool RegistryStore::valueExists(const QString& root, const QString& path,
                                const QString& name) const {
    const QJsonObject keys = loadStore(path_).keys;
    const std::optional<QString> key = findName(keys, keyName(root, path));
    return key && findName(keys.value(*key).toObject(), name).has_value();
}

QString RegistryStore::readString(const QString& root, const QString& path,
                                  const QString& name) const {
    const QJsonObject keys = loadStore(path_).keys;
    const std::optional<QString> key = findName(keys, keyName(root, path));
    if (!key) {
        return {};
    }
    const QJsonObject values = keys.value(*key).toObject();
    const std::optional<QString> value = findName(values, name);
    return value ? values.value(*value).toString() : QString();
}

bool RegistryStore::createKey(const QString& root, const QString& path) {
    std::optional<ChangeLock> lock;
    if (!lockForChange(path_, lock)) {
        return false;
    }
    Store store = loadStore(path_);
    if (store.state == StoreState::Unusable) {
        return false;
    }
    const QString name = keyName(root, path);
    if (findName(store.keys, name)) {
        return true;
    }
    store.keys.insert(name, QJsonObject());
    return saveStore(path_, store.keys);
}

bool RegistryStore::writeString(const QString& root, const QString& path, const QString& name,
                                const QString& value) {
    return writeStrings(root, path, {{name, value}});
}

bool RegistryStore::writeStrings(const QString& root, const QString& path,
                                 const std::vector<std::pair<QString, QString>>& values) {
    std::optional<ChangeLock> lock;
    if (!lockForChange(path_, lock)) {
        return false;
    }
    Store store = loadStore(path_);
    const QString wanted = keyName(root, path);
    if (store.state != StoreState::Usable || !holdsKey(store.keys, wanted)) {
        return false;
    }
    const QString key = findName(store.keys, wanted).value_or(wanted);
    QJsonObject held = store.keys.value(key).toObject();
    for (const auto& [name, value] : values) {
        held.insert(findName(held, name).value_or(name), value);
    }
    store.keys.insert(key, held);
    return saveStore(path_, store.keys);
}

bool RegistryStore::seedDefaults() {
    if (loadStore(path_).state != StoreState::Missing) {
        return true;
    }
    std::optional<ChangeLock> lock;
    try {
        if (!lockForChange(path_, lock)) {
            return false;
        }
    } catch (const GlyphoraError&) {
        return false;  // another copy is at work on the store, seeding it too if need be
    }
    if (loadStore(path_).state != StoreState::Missing) {
        return true;  // another copy made it meanwhile
    }
    QJsonObject keys;
    keys.insert(keyName(kHkeyCurrentUser, kShellFoldersKey),
                QJsonObject{{kFontsValueName, userFontsFolder()}});
    keys.insert(keyName(kHkeyLocalMachine, kNtFontsKey), QJsonObject());
    return saveStore(path_, keys);
}

}  // namespace glyphora
