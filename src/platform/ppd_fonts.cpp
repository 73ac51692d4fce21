#include "platform/ppd_fonts.h"

#include <QFile>
#include <QSet>
#include <QStringView>

namespace glyphora {
namespace {

// PostScript names are at most 127 characters long.
constexpr qsizetype kMaxPostScriptName = 127;
// Far above any real PPD file; a larger file is not read.
constexpr qint64 kMaxPpdSize = 32 * 1024 * 1024;

bool isStyleWord(QStringView word) {
    static const QSet<QString> kStyleWords = {
        "roman",    "regular",   "normal",    "plain",      "book",      "light",
        "medium",   "demi",      "semi",      "bold",       "black",     "heavy",
        "italic",   "oblique",   "extra",     "ultra",      "thin",      "semibold",
        "demibold", "extrabold", "ultrabold", "extralight", "ultralight"};
    return kStyleWords.contains(word.toString().toLower());
}

// "BoldOblique" is the words "Bold" and "Oblique"; false when the part holds anything but
// letters or a word that names no weight or slant.
bool namesOnlyStyle(QStringView part) {
    if (part.isEmpty() || !part.front().isUpper()) {
        return false;
    }
    qsizetype wordStart = 0;
    for (qsizetype i = 1; i <= part.size(); ++i) {
        if (i < part.size() && !part[i].isLetter()) {
            return false;
        }
        if (i == part.size() || part[i].isUpper()) {
            if (!isStyleWord(part.mid(wordStart, i - wordStart))) {
                return false;
            }
            wordStart = i;
        }
    }
    return true;
}

bool isNameChar(char c) {
    static constexpr QByteArrayView kDelimiters = "()<>[]{}/%:";
    return c > ' ' && c < 0x7f && !kDelimiters.contains(c);
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// The PostScript name of one `*Font` line, or an empty name when the line is no such line or
// is not well-formed.
QString fontNameOfLine(QByteArrayView line) {
    static constexpr QByteArrayView kKeyword = "*Font";
    if (!line.startsWith(kKeyword) || line.size() == kKeyword.size() ||
        !isBlank(line[kKeyword.size()])) {
        return {};
    }
    qsizetype pos = kKeyword.size();
    while (pos < line.size() && isBlank(line[pos])) {
        ++pos;
    }
    const qsizetype nameStart = pos;
    while (pos < line.size() && isNameChar(line[pos])) {
        ++pos;
    }
    const qsizetype nameLength = pos - nameStart;
    if (nameLength == 0 || nameLength > kMaxPostScriptName) {
        return {};
    }
    // Behind the name an optional translation ("/Courier Bold"), then the colon.
    const qsizetype colon = line.indexOf(':', pos);
    if (colon < 0 || (line[pos] != '/' && line.sliced(pos, colon - pos).trimmed().size() != 0)) {
        return {};
    }
    return QString::fromLatin1(line.sliced(nameStart, nameLength));
}

}  // namespace

QString residentTypeface(const QString& postScriptName) {
    const qsizetype hyphen = postScriptName.lastIndexOf('-');
    if (hyphen <= 0 || !namesOnlyStyle(QStringView(postScriptName).sliced(hyphen + 1))) {
        return postScriptName;
    }
    return postScriptName.left(hyphen);
}

QStringList residentFontsFromPpd(const QByteArray& ppd) {
    QStringList typefaces;
    QSet<QString> seen;
    qsizetype lineStart = 0;
    while (lineStart < ppd.size()) {
        qsizetype lineEnd = lineStart;
        while (lineEnd < ppd.size() && ppd[lineEnd] != '\n' && ppd[lineEnd] != '\r') {
            ++lineEnd;
        }
        const QString name =
            fontNameOfLine(QByteArrayView(ppd).sliced(lineStart, lineEnd - lineStart));
        if (!name.isEmpty()) {
            const QString typeface = residentTypeface(name);
            if (!seen.contains(typeface.toLower())) {
                seen.insert(typeface.toLower());
                typefaces << typeface;
            }
        }
        lineStart = lineEnd + 1;
    }
    return typefaces;
}

QStringList residentFontsFromPpdFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxPpdSize) {
        return {};
    }
    return residentFontsFromPpd(file.read(kMaxPpdSize));
}

}  // namespace glyphora
