#pragma once
// The values one installation records under the installed-fonts key (under HKEY_LOCAL_MACHINE).
//
// Each change of the registry store replaces its file and flushes it to the disk, which costs
// about as much as copying a font. So only the first value of an installation is written at
// once: a store that cannot be written shows at the first font, as it would with a write for
// every font. Once one value of the installation is in the store, the later ones wait and go in
// together, in one change, when the loop ends (commit). A value that waits is never lost by the
// program: it is written however the loop ends, an error that ends it included. A program
// killed meanwhile leaves the waiting fonts' files in the fonts folder without their values;
// installing them again copies nothing (the same bytes are in place) and records them.
//
// The copies into the fonts folder flush each file before it takes its name, and every write of
// the store flushes the fonts folder first: a value never names a file that a crash could take
// away, and the folder is flushed once for all the files a commit records.

#include <QSet>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "system/registry_store.h"

namespace glyphora {

// Ends the value name of an installed font.
inline constexpr char kTrueTypeValueSuffix[] = " (True Type)";

// The name of the value recorded for an installed font: the full name and " (True Type)".
QString installedFontValueName(const QString& fullName);

// Whether the key `fontsKey` under HKEY_LOCAL_MACHINE holds the value
// installedFontValueName(fullName). A missing key, or a value under any other name, is no.
bool IsFontInstalled(const RegistryStore& registry, const QString& fontsKey,
                     const QString& fullName);

class FontRecords {
  public:
    FontRecords(RegistryStore& registry, QString fontsKey, QString fontsFolder);

    // Whether the key holds the font's value, or the value waits to be written. The key's values
    // are read from the store once, at the first question, and kept with those this run records.
    bool isInstalled(const QString& fullName) const;

    enum class Recorded { Written, Waiting, Failed };
    // Records the font (full name, file name without folder): Written when its value is in the
    // store now, Waiting when it goes in at the commit, Failed when it could not be written.
    Recorded record(const QString& fullName, const QString& fileName);

    // Writes the waiting values in one change; false when they could not be written (none of
    // them is then). None waits afterwards. When another run of the program held the store
    // past the wait, throws its GlyphoraError (registry_store.h). record() throws that error
    // too, at its first value.
    bool commit();

  private:
    QSet<QString>& recordedNames() const;
    void noteRecorded(const QString& valueName);

    RegistryStore& registry_;
    QString fontsKey_;
    QString fontsFolder_;
    bool anyWritten_ = false;
    std::vector<std::pair<QString, QString>> waiting_;  // value name, file name
    // The key's value names as read at the first question, case folded, and those recorded since.
    mutable std::optional<QSet<QString>> recorded_;
};

}  // namespace glyphora
