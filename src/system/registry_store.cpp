#include "system/registry_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QStringDecoder>
#include <cstring>
#include <optional>
#include <utility>

#include "system/atomic_file.h"
#include "system/glyphora_error.h"
#include "system/user_folders.h"

namespace glyphora {
namespace {

// Missing and Unusable both come with no keys, but differ for writers: a missing file may be
// created, an unusable one must not be replaced.
enum class StoreState { Missing, Usable, Unusable };

struct Store {
    StoreState state = StoreState::Missing;
    QJsonObject keys;
};

// The name under which `object` holds `name`, spelt as it is there.
std::optional<QString> findName(const QJsonObject& object, const QString& name) {
    // QJsonObject's own lookup is case-sensitive, hence the scan. Callers use the returned
    // spelling to reach or replace the member, so that no second one differing in case is added.
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (sameRegistryName(it.key(), name)) {
            return it.key();
        }
    }
    return std::nullopt;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
}

// The store's own reader: JSON as the standard has it, and only the store's format, an object of
// objects of texts. It refuses what a reader that takes more would take or change, and what the
// next change would then lose or write twice: a name given twice in one object (names match
// without regard to case), a name that begins with U+FEFF (which readers drop as a byte order
// mark), an escape other than the standard's (a backslash before any other byte), bytes that are
// no UTF-8. A byte order mark before the whole document is passed over.
class StoreReader {
  public:
    explicit StoreReader(const QByteArray& bytes) : bytes_(bytes) {}

    std::optional<QJsonObject> read() {
        if (bytes_.startsWith("\xEF\xBB\xBF")) {
            pos_ = 3;
        }
        std::optional<QJsonObject> keys = readObject(Level::Keys);
        skipBlanks();
        if (!keys || pos_ != bytes_.size()) {
            return std::nullopt;
        }
        return keys;
    }

  private:
    enum class Level { Keys, Values };

    void skipBlanks() {
        while (pos_ < bytes_.size() && std::strchr(" \t\n\r", bytes_[pos_]) != nullptr &&
               bytes_[pos_] != '\0') {
            ++pos_;
        }
    }

    bool take(char c) {
        skipBlanks();
        if (pos_ < bytes_.size() && bytes_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    // The object's members: at the top the keys, each an object of values; below, the values,
    // each a text.
    std::optional<QJsonObject> readObject(Level level) {
        if (!take('{')) {
            return std::nullopt;
        }
        QJsonObject object;
        if (take('}')) {
            return object;
        }
        QSet<QString> seen;  // the names so far, case-folded as sameRegistryName compares them
        do {
            skipBlanks();
            const std::optional<QString> name = readText();
            if (!name || name->startsWith(QChar(0xFEFF)) || !take(':')) {
                return std::nullopt;
            }
            const QString folded = name->toCaseFolded();
            if (seen.contains(folded)) {
                return std::nullopt;
            }
            seen.insert(folded);
            skipBlanks();
            if (level == Level::Keys) {
                const std::optional<QJsonObject> values = readObject(Level::Values);
                if (!values) {
                    return std::nullopt;
                }
                object.insert(*name, *values);
            } else {
                const std::optional<QString> value = readText();
                if (!value) {
                    return std::nullopt;
                }
                object.insert(*name, *value);
            }
        } while (take(','));
        return take('}') ? std::optional<QJsonObject>(object) : std::nullopt;
    }

    // The four hexadecimal digits of a \u escape.
    std::optional<char16_t> readHex4() {
        if (pos_ + 4 > bytes_.size()) {
            return std::nullopt;
        }
        char16_t unit = 0;
        for (const char c : bytes_.sliced(pos_, 4)) {
            const int digit = hexDigit(c);
            if (digit < 0) {
                return std::nullopt;
            }
            unit = static_cast<char16_t>(unit * 16 + digit);
        }
        pos_ += 4;
        return unit;
    }

    // What an escape stands for, read after its backslash. A \u escape gives its code unit, a
    // surrogate without its pair too, as the store holds file names that are no UTF-8 (in
    // file_names.h's form).
    bool readEscape(QString& text) {
        if (pos_ >= bytes_.size()) {
            return false;
        }
        const char c = bytes_[pos_++];
        static constexpr char kEscapes[] = "\"\\/bfnrt";
        static constexpr char kMeant[] = "\"\\/\b\f\n\r\t";
        if (c == 'u') {
            const std::optional<char16_t> unit = readHex4();
            if (unit) {
                text += QChar(*unit);
            }
            return unit.has_value();
        }
        const char* at = c == '\0' ? nullptr : std::strchr(kEscapes, c);
        if (at == nullptr) {
            return false;
        }
        text += QChar::fromLatin1(kMeant[at - kEscapes]);
        return true;
    }

    std::optional<QString> readText() {
        if (pos_ >= bytes_.size() || bytes_[pos_] != '"') {
            return std::nullopt;
        }
        ++pos_;
        QString text;
        qsizetype run = pos_;  // where the bytes since the last escape begin
        for (; pos_ < bytes_.size(); ++pos_) {
            const auto c = static_cast<unsigned char>(bytes_[pos_]);
            if (c < 0x20) {
                return std::nullopt;
            }
            if (c != '"' && c != '\\') {
                continue;
            }
            const QByteArrayView bytes = QByteArrayView(bytes_).sliced(run, pos_ - run);
            if (!bytes.isValidUtf8()) {
                return std::nullopt;
            }
            // U+FEFF is kept where it begins the bytes: it is no byte order mark here.
            QStringDecoder decoder(QStringConverter::Utf8,
                                   QStringConverter::Flag::ConvertInitialBom);
            text += decoder.decode(bytes);
            if (c == '"') {
                ++pos_;
                return text;
            }
            ++pos_;
            if (!readEscape(text)) {
                return std::nullopt;
            }
            run = pos_;
            --pos_;  // the loop steps on to the byte after the escape
        }
        return std::nullopt;
    }

    const QByteArray& bytes_;
    qsizetype pos_ = 0;
};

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
    const std::optional<QJsonObject> keys = StoreReader(bytes).read();
    if (!keys) {
        return {StoreState::Unusable, {}};
    }
    return {StoreState::Usable, *keys};
}

// Writes the store; false, writing nothing, when what would be written does not read back as the
// keys given (a name that begins with U+FEFF), or when it could not be written.
bool saveStore(const QString& path, const QJsonObject& keys) {
    const QByteArray bytes = QJsonDocument(keys).toJson(QJsonDocument::Indented);
    return StoreReader(bytes).read() == keys && replaceFileAtomically(path, bytes);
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

// Only outer backslashes are stripped: root "R" with path "\A\B\" gives "R\A\B". An empty path, or
// one of backslashes alone, names the root itself.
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

// Whether the key was created, or a key below it was.
bool holdsKey(const QJsonObject& keys, const QString& name) {
    // The trailing backslash keeps "A\Font" from being taken as the parent of "A\Fonts".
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
    // A key that exists only through a key below it has no member of its own, so it has no values
    // and findName misses it, though keyExists says true.
    return key && findName(keys.value(*key).toObject(), name).has_value();
}

QStringList RegistryStore::valueNames(const QString& root, const QString& path) const {
    const QJsonObject keys = loadStore(path_).keys;
    const std::optional<QString> key = findName(keys, keyName(root, path));
    return key ? keys.value(*key).toObject().keys() : QStringList();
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
    // An empty result can also be a stored empty text; valueExists tells the two apart.
    return value ? values.value(*value).toString() : QString();
}

bool RegistryStore::createKey(const QString& root, const QString& path) {
    const QString name = keyName(root, path);
    // A key that is there already asks for no change, and so for no lock.
    const Store seen = loadStore(path_);
    if (seen.state == StoreState::Usable && findName(seen.keys, name)) {
        return true;
    }
    std::optional<ChangeLock> lock;
    if (seen.state == StoreState::Unusable || !lockForChange(path_, lock)) {
        return false;
    }
    Store store = loadStore(path_);
    if (store.state == StoreState::Unusable) {
        return false;
    }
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

std::vector<std::pair<QString, QString>> RegistryStore::readValues(const QString& root,
                                                                  const QString& path) const {
    const QJsonObject keys = loadStore(path_).keys;
    const std::optional<QString> key = findName(keys, keyName(root, path));
    std::vector<std::pair<QString, QString>> values;
    if (key) {
        const QJsonObject held = keys.value(*key).toObject();
        for (auto it = held.begin(); it != held.end(); ++it) {
            values.emplace_back(it.key(), it.value().toString());
        }
    }
    return values;
}

bool RegistryStore::deleteValues(const QString& root, const QString& path,
                                 const QStringList& names) {
    std::optional<ChangeLock> lock;
    if (!lockForChange(path_, lock)) {
        return false;
    }
    Store store = loadStore(path_);
    const std::optional<QString> key = findName(store.keys, keyName(root, path));
    if (store.state != StoreState::Usable || !key) {
        return false;
    }
    QJsonObject held = store.keys.value(*key).toObject();
    bool changed = false;
    for (const QString& name : names) {
        if (const std::optional<QString> value = findName(held, name)) {
            held.remove(*value);
            changed = true;
        }
    }
    if (!changed) {
        return true;
    }
    store.keys.insert(*key, held);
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
