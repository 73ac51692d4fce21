#pragma once
// The fonts turned off: font files hidden from every program of this user by fontconfig's own
// rule, a <rejectfont> of their paths in one file of the user's fontconfig conf.d
// (turnedOffFontsPath()), which Glyphora owns and rewrites whole, and which says so in its first
// comment. Nothing else changes: the font files stay where they are, so the package manager and
// the font folders' caches see nothing happen, and removing the file brings every font back.
//
// Each font file is rejected by its exact path (a pattern on fontconfig's "file", never a glob,
// so a name holding * or ? hides no other file), with its family in a comment beside it, so that
// the font list can keep showing the family while it is off. A file that another program wrote
// under that name (without Glyphora's comment) is never replaced. Each change reads, changes and
// replaces the file under the change lock, as replaceFileAtomically writes (atomic_file.h).

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace glyphora {

struct TurnedOffFont {
    QString file;    // absolute path
    QString family;  // as the font list shows it

    bool operator==(const TurnedOffFont&) const = default;
};

// $XDG_CONFIG_HOME/fontconfig/conf.d/90-glyphora-turned-off.conf.
QString turnedOffFontsPath();

// The file's contents for these fonts.
QByteArray turnedOffFontsConf(const std::vector<TurnedOffFont>& fonts);

// The fonts a file of turnedOffFontsConf's form holds; nothing when it is not Glyphora's or
// cannot be read as such.
std::optional<std::vector<TurnedOffFont>> parseTurnedOffFontsConf(const QByteArray& bytes);

// The fonts turned off now: none when the file is missing, or is not Glyphora's.
std::vector<TurnedOffFont> readTurnedOffFonts(const QString& path = turnedOffFontsPath());

// Whether a file can be named in the conf file: an absolute path whose name is UTF-8.
bool canBeTurnedOff(const QString& file);

struct TurnedOffChange {
    bool changed = false;  // the file was replaced
    QString error;         // for the user, when nothing could be changed; empty otherwise
};

// Adds `turnOff` (files named already keep their entry) and takes out every entry whose file is
// in `turnOn`, in one change. Nothing to change writes nothing. The error names the file and why:
// it is not Glyphora's, another copy of Glyphora held it past the wait, or it could not be
// written (a full disk, a folder that cannot be written).
TurnedOffChange changeTurnedOffFonts(const std::vector<TurnedOffFont>& turnOff,
                                     const std::vector<QString>& turnOn,
                                     const QString& path = turnedOffFontsPath());

}  // namespace glyphora
