/*
 * Hides font files from a user's programs by listing them as rejected in a fontconfig file, and
 * reads that list back from the same XML. A change runs under a lock: the file is parsed, the list
 * edited, and the whole file written anew from it. An opening comment marks the file as the
 * program's own, and family names travel in comments beside the patterns. Plain reading takes a
 * missing, unreadable or foreign file as an empty list, while a change refuses the last two so as
 * not to overwrite them.
 */
#include "system/turned_off_fonts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstring>

#include "system/atomic_file.h"
#include "system/file_names.h"
#include "system/user_folders.h"

namespace glyphora {
namespace {

// Both marks are written and looked for through these constants; with a changed owner mark, files
// already written would be refused as foreign.
constexpr char kOwnerMark[] = "Written by Glyphora";
constexpr char kFamilyMark[] = "family: ";

QByteArray escaped(const QString& text) {
    // The ampersand must go first: replaced later, it would turn the "&lt;" made from "<" into
    // "&amp;lt;".
    return text.toUtf8()
        .replace('&', "&amp;")
        .replace('<', "&lt;")
        .replace('>', "&gt;")
        .replace('"', "&quot;");
}

// A family in a comment: "-" and "%" percent-encoded, so no "--" can end the comment early.
QByteArray familyComment(const QString& family) {
    // The second argument lists what stays readable, the third what is encoded though it normally
    // would not be: "A-B" becomes "A%2DB". The parser decodes it again.
    return "<!-- " + QByteArray(kFamilyMark) +
           QUrl::toPercentEncoding(family, " !#$&'()*+,/:;=?@[]", "-") + " -->";
}

// Compares the exact text: two spellings of one path, or a link and its target, count as different
// files.
bool sameFile(const QString& a, const QString& b) { return a == b; }

}  // namespace

QString turnedOffFontsPath() {
    return userConfigFolder() + QStringLiteral("/fontconfig/conf.d/90-glyphora-turned-off.conf");
}

QByteArray turnedOffFontsConf(const std::vector<TurnedOffFont>& fonts) {
    QByteArray conf =
        "<?xml version=\"1.0\"?>\n"
        "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
        "<!-- " +
        QByteArray(kOwnerMark) +
        ": the fonts turned off with its Turn Fonts Off command, hidden from\n"
        "     every program of this user. Glyphora owns this file and replaces it whole; turn\n"
        "     the fonts on again in Glyphora (File, Turn Fonts On), or remove this file to bring\n"
        "     them all back. -->\n"
        "<fontconfig>\n";
    if (!fonts.empty()) {
        conf += "  <selectfont>\n    <rejectfont>\n";
        for (const TurnedOffFont& font : fonts) {
            // The family comment must come directly before its pattern, since the parser gives a
            // family to the next file it meets.
            conf += "      " + familyComment(font.family) + "\n";
            conf += "      <pattern><patelt name=\"file\"><string>" + escaped(font.file) +
                    "</string></patelt></pattern>\n";
        }
        conf += "    </rejectfont>\n  </selectfont>\n";
    }
    conf += "</fontconfig>\n";
    return conf;
}

std::optional<std::vector<TurnedOffFont>> parseTurnedOffFontsConf(const QByteArray& bytes) {
    QXmlStreamReader reader(bytes);
    std::vector<TurnedOffFont> fonts;
    bool ours = false;
    QString family;
    bool inFile = false;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::Comment: {
            const QString text = reader.text().toString().trimmed();
            // The mark is matched at the start of the trimmed comment, so the wording after it may
            // change.
            if (!ours && text.startsWith(QLatin1String(kOwnerMark))) {
                ours = true;
            } else if (text.startsWith(QLatin1String(kFamilyMark))) {
                family = QUrl::fromPercentEncoding(text.mid(int(strlen(kFamilyMark))).toUtf8());
            }
            break;
        }
        case QXmlStreamReader::StartElement:
            if (reader.name() == QLatin1String("patelt")) {
                inFile = reader.attributes().value(QLatin1String("name")) == QLatin1String("file");
            } else if (reader.name() == QLatin1String("string") && inFile) {
                // readElementText reads through the closing tag of the string, and the loop goes
                // on from there. The family is cleared afterwards so that a pattern without a
                // comment gets an empty family, not the previous font's.
                fonts.push_back({reader.readElementText(), family});
                family.clear();
            }
            break;
        case QXmlStreamReader::EndElement:
            if (reader.name() == QLatin1String("patelt")) {
                inFile = false;
            }
            break;
        default:
            break;
        }
    }
    // An XML error discards the fonts read so far: a file cut off midway gives nothing, not a
    // shortened list that a change would then write back. An own file without fonts gives an empty
    // list instead.
    if (reader.hasError() || !ours) {
        return std::nullopt;
    }
    return fonts;
}

std::vector<TurnedOffFont> readTurnedOffFonts(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return parseTurnedOffFontsConf(file.readAll()).value_or(std::vector<TurnedOffFont>{});
}

bool canBeTurnedOff(const QString& file) {
    // The list is stored as UTF-8, so a path whose file system bytes differ from its UTF-8 form
    // could not be matched. XML cannot hold a zero character.
    return QDir::isAbsolutePath(file) && encodeFileName(file) == file.toUtf8() &&
           !file.contains(QChar(0));
}

TurnedOffChange changeTurnedOffFonts(const std::vector<TurnedOffFont>& turnOff,
                                     const std::vector<QString>& turnOn, const QString& path) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        return {false, QStringLiteral("The folder %1 cannot be made.").arg(folder)};
    }
    const ChangeLock lock(path);
    if (!lock.held()) {
        return {false, QStringLiteral("The file %1 is being changed by another copy of "
                                      "Glyphora; try again.")
                           .arg(path)};
    }
    std::vector<TurnedOffFont> fonts;
    QFile file(path);
    // A missing file is an empty list, but one that exists and cannot be read ends the change, as
    // replacing it would lose its entries.
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly)) {
            return {false, QStringLiteral("The file %1 cannot be read.").arg(path)};
        }
        const std::optional<std::vector<TurnedOffFont>> held =
            parseTurnedOffFontsConf(file.readAll());
        if (!held) {
            return {false, QStringLiteral("The file %1 was not written by Glyphora, and is left "
                                          "as it is.")
                               .arg(path)};
        }
        fonts = *held;
    }
    const std::vector<TurnedOffFont> before = fonts;
    // Turning on comes before turning off, so a file named in both lists ends up turned off.
    std::erase_if(fonts, [&](const TurnedOffFont& font) {
        return std::any_of(turnOn.begin(), turnOn.end(),
                           [&](const QString& on) { return sameFile(on, font.file); });
    });
    for (const TurnedOffFont& font : turnOff) {
        // The search covers fonts added in this same loop, so a file given twice is listed once,
        // with the family it had first.
        const bool named = std::any_of(fonts.begin(), fonts.end(), [&](const TurnedOffFont& f) {
            return sameFile(f.file, font.file);
        });
        if (!named) {
            fonts.push_back(font);
        }
    }
    if (fonts == before) {
        return {};
    }
    // Only the files and families in the list survive this; anything else added to the file by
    // hand is gone after a change.
    if (!replaceFileAtomically(path, turnedOffFontsConf(fonts))) {
        return {false, QStringLiteral("The file %1 could not be written (a full disk, or a folder "
                                      "that cannot be written); nothing was changed.")
                           .arg(path)};
    }
    return {true, {}};
}

}  // namespace glyphora
