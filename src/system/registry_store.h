#pragma once
// The registry: keys with named string values, kept in one store file of the user's
// configuration folder (defaultPath()).
//
// A key is named by a root ("HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE") and a path below it whose
// parts are separated by backslashes ("Software\Microsoft\Windows NT\CurrentVersion\Fonts");
// leading and trailing backslashes of the path do not count. Key names and value names match
// without regard to case; a key or value keeps the spelling it was created with. A key exists
// when it was created or when a key below it was.
//
// Store file: a JSON object with one member per key, named root + "\" + path, whose value is an
// object holding the key's values as strings:
//
//   {
//       "HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts": {
//           "Sample Sans (True Type)": "samplesans.ttf"
//       }
//   }
//
// Each call reads the file again; each change replaces it as replaceFileAtomically does
// (atomic_file.h), creating its folder when missing. A change reads, changes and replaces the
// store under the change lock (ChangeLock, atomic_file.h), so changes made at the same time by
// several runs of the program all go in, one after the other; one that cannot get the lock
// within kChangeLockWait throws a GlyphoraError with registryBusyMessage and changes nothing. A
// missing store reads as empty and is created by the first change. A store that exists but cannot
// be read or is not in this format (damaged) reads as empty and is never replaced: every change to
// it fails, so nothing it holds is lost.
//
// The format is strict JSON, read by the store's own reader: a store that names a key, or a value
// of one key, twice (names match without regard to case), has a name that begins with U+FEFF, an
// escape other than JSON's or bytes that are no UTF-8 is damaged (a \u escape of a surrogate
// without its pair is read as it is: file names that are no UTF-8 are kept so, file_names.h). A
// change that would write a name that does not read back as it is (one that begins with U+FEFF)
// fails and writes nothing.

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace glyphora {

inline constexpr char kHkeyCurrentUser[] = "HKEY_CURRENT_USER";
inline constexpr char kHkeyLocalMachine[] = "HKEY_LOCAL_MACHINE";

// The key whose value "Fonts" names the user's fonts folder (under HKEY_CURRENT_USER).
inline constexpr char kShellFoldersKey[] =
    R"(Software\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders)";
inline constexpr char kFontsValueName[] = "Fonts";
// The installed-fonts keys under HKEY_LOCAL_MACHINE: the first where it exists, else the second.
inline constexpr char kNtFontsKey[] = R"(Software\Microsoft\Windows NT\CurrentVersion\Fonts)";
inline constexpr char kWindowsFontsKey[] = R"(Software\Microsoft\Windows\CurrentVersion\Fonts)";

// The error of a change that waited in vain for the change lock: which store, that another copy
// of the program is changing it, and to try again.
QString registryBusyMessage(const QString& storePath);

// Whether two key names or two value names name the same key or value.
bool sameRegistryName(const QString& a, const QString& b);

class RegistryStore {
  public:
    explicit RegistryStore(QString storePath);

    const QString& path() const { return path_; }

    // $XDG_CONFIG_HOME/glyphora/registry.json, with ~/.config when XDG_CONFIG_HOME is unset.
    static QString defaultPath();
    // $XDG_DATA_HOME/fonts, with ~/.local/share/fonts when XDG_DATA_HOME is unset; no trailing
    // separator.
    static QString userFontsFolder();

    // Whether the store file exists but cannot be read or is not in the store's format.
    bool isDamaged() const;

    bool keyExists(const QString& root, const QString& path) const;
    bool valueExists(const QString& root, const QString& path, const QString& name) const;
    // The names of the key's values, read in one look at the store; empty when the key is
    // missing.
    QStringList valueNames(const QString& root, const QString& path) const;
    // The value's text; empty when the key or the value is missing.
    QString readString(const QString& root, const QString& path, const QString& name) const;

    // Creates the key when missing; false when the store could not be written. A key that exists
    // already is no change: true at once, without the change lock.
    bool createKey(const QString& root, const QString& path);
    // Sets the value of an existing key (the key is not created); false when the key is missing
    // or the store could not be written.
    bool writeString(const QString& root, const QString& path, const QString& name,
                     const QString& value);
    // Sets several values (name, text) of an existing key in one change of the store: all are
    // written or, when the key is missing or the store could not be written, none is (false).
    bool writeStrings(const QString& root, const QString& path,
                      const std::vector<std::pair<QString, QString>>& values);

    // The values of the key (name, text), in the store's order; none when the key is missing.
    std::vector<std::pair<QString, QString>> readValues(const QString& root,
                                                        const QString& path) const;
    // Deletes the named values of an existing key in one change (names that the key does not
    // hold are no change); false when the key is missing or the store could not be written, and
    // then none is deleted. Nothing to delete writes nothing.
    bool deleteValues(const QString& root, const QString& path, const QStringList& names);

    // When the store file does not exist, creates it holding the Shell Folders key with its
    // "Fonts" value set to userFontsFolder(), and the empty key kNtFontsKey under
    // HKEY_LOCAL_MACHINE. An existing store is left as it is. False when it could not be written,
    // also when another run of the program held the change lock past the wait (never throws).
    bool seedDefaults();

  private:
    QString path_;
};

}  // namespace glyphora
