#include "system/ini_file.h"

#include <QFile>
#include <QList>
#include <optional>
#include <utility>

#include "system/atomic_file.h"
#include "system/char_codes.h"
#include "system/glyphora_error.h"

namespace glyphora {
namespace {

const QByteArray kLineEnd = QByteArrayLiteral("\r\n");

// One line of the file as it stands there (with its line end, if it has one), and what it says.
struct Line {
    enum class Kind { Other, Section, Key };

    QByteArray bytes;
    Kind kind = Kind::Other;
    QString name;   // the section's name or the key, trimmed
    QString value;  // keys only: the value, trimmed

    bool endsLine() const { return bytes.endsWith('\n') || bytes.endsWith('\r'); }
    // The line's end as it stands: CR LF, LF, a lone CR, or nothing for an unended last line.
    QByteArray lineEnd() const {
        if (bytes.endsWith(kLineEnd)) {
            return kLineEnd;
        }
        return endsLine() ? bytes.last(1) : QByteArray();
    }
};

bool isBlankOrTab(QChar c) {
    return c == u' ' || c == u'\t';
}

QString trimBlanksAndTabs(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlankOrTab(text[begin])) {
        ++begin;
    }
    while (end > begin && isBlankOrTab(text[end - 1])) {
        --end;
    }
    return text.sliced(begin, end - begin).toString();
}

QString withoutEnclosingQuotes(const QString& value) {
    const bool quoted = value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
                        value.back() == value.front();
    return quoted ? value.sliced(1, value.size() - 2) : value;
}

// The first `maxChars` characters of `text`; a character outside the basic plane counts once.
QString firstCharacters(const QString& text, int maxChars) {
    qsizetype pos = 0;
    for (int count = 0; pos < text.size() && count < maxChars; ++count) {
        const bool pair =
            text[pos].isHighSurrogate() && pos + 1 < text.size() && text[pos + 1].isLowSurrogate();
        pos += pair ? 2 : 1;
    }
    return text.first(pos);
}

// A line's text: UTF-8, or, for a line whose bytes are no UTF-8 (a file written on a system
// whose code page was Windows-1252), Windows-1252.
QString lineText(const QByteArray& content) {
    return content.isValidUtf8() ? QString::fromUtf8(content) : textForCodes(content, false);
}

Line parseLine(QByteArray bytes) {
    Line line;
    line.bytes = std::move(bytes);
    const QByteArray content = line.bytes.first(line.bytes.size() - line.lineEnd().size());
    const QString text = trimBlanksAndTabs(lineText(content));
    if (text.isEmpty() || text.front() == u';') {
        return line;
    }
    const qsizetype close = text.indexOf(u']');
    if (text.front() == u'[' && close > 0) {
        line.kind = Line::Kind::Section;
        line.name = trimBlanksAndTabs(QStringView(text).sliced(1, close - 1));
        return line;
    }
    const qsizetype equals = text.indexOf(u'=');
    if (equals >= 0) {
        line.kind = Line::Kind::Key;
        line.name = trimBlanksAndTabs(QStringView(text).first(equals));
        line.value = trimBlanksAndTabs(QStringView(text).sliced(equals + 1));
    }
    return line;
}

// One past the end of the line that begins at `begin`: past its CR LF, LF or lone CR, or the
// end of the content.
qsizetype lineEndAfter(const QByteArray& content, qsizetype begin) {
    for (qsizetype i = begin; i < content.size(); ++i) {
        if (content[i] == '\n') {
            return i + 1;
        }
        if (content[i] == '\r') {
            return i + 1 < content.size() && content[i + 1] == '\n' ? i + 2 : i + 1;
        }
    }
    return content.size();
}

QList<Line> parseLines(const QByteArray& content) {
    QList<Line> lines;
    for (qsizetype begin = 0; begin < content.size();) {
        const qsizetype end = lineEndAfter(content, begin);
        lines.append(parseLine(content.sliced(begin, end - begin)));
        begin = end;
    }
    return lines;
}

bool sameName(const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

// Index of the header of the first section named `section`.
std::optional<qsizetype> findSection(const QList<Line>& lines, const QString& section) {
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].kind == Line::Kind::Section && sameName(lines[i].name, section)) {
            return i;
        }
    }
    return std::nullopt;
}

// Index one past the last line of the section whose header is at `header`.
qsizetype sectionEnd(const QList<Line>& lines, qsizetype header) {
    qsizetype i = header + 1;
    while (i < lines.size() && lines[i].kind != Line::Kind::Section) {
        ++i;
    }
    return i;
}

std::optional<qsizetype> findKey(const QList<Line>& lines, qsizetype header, const QString& key) {
    const qsizetype end = sectionEnd(lines, header);
    for (qsizetype i = header + 1; i < end; ++i) {
        if (lines[i].kind == Line::Kind::Key && sameName(lines[i].name, key)) {
            return i;
        }
    }
    return std::nullopt;
}

// The line after which a new key of the section goes: its last key line, else its header.
qsizetype lastKeyLine(const QList<Line>& lines, qsizetype header) {
    qsizetype last = header;
    const qsizetype end = sectionEnd(lines, header);
    for (qsizetype i = header + 1; i < end; ++i) {
        if (lines[i].kind == Line::Kind::Key) {
            last = i;
        }
    }
    return last;
}

QByteArray keyLine(const QString& key, const QString& value, const QByteArray& lineEnd = kLineEnd) {
    return (key + u'=' + value).toUtf8() + lineEnd;
}

void endLine(Line& line) {
    if (!line.endsLine()) {
        line.bytes += kLineEnd;
    }
}

// The file's bytes: empty when it does not exist, nothing when it exists but cannot be read.
std::optional<QByteArray> readContent(const QString& path) {
    QFile file(path);
    if (!file.exists()) {
        return QByteArray();
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    return content;
}

QByteArray joinLines(const QList<Line>& lines) {
    QByteArray bytes;
    for (const Line& line : lines) {
        bytes += line.bytes;
    }
    return bytes;
}

void setKey(QList<Line>& lines, const QString& section, const QString& key, const QString& value) {
    const std::optional<qsizetype> header = findSection(lines, section);
    if (!header) {
        if (!lines.isEmpty()) {
            endLine(lines.back());
        }
        lines.append(parseLine("[" + section.toUtf8() + "]" + kLineEnd));
        lines.append(parseLine(keyLine(key, value)));
        return;
    }
    if (const std::optional<qsizetype> at = findKey(lines, *header, key)) {
        // The replaced line keeps its own line end; an unended last line gets CR LF.
        const QByteArray lineEnd = lines[*at].lineEnd();
        lines[*at] =
            parseLine(keyLine(lines[*at].name, value, lineEnd.isEmpty() ? kLineEnd : lineEnd));
        return;
    }
    const qsizetype after = lastKeyLine(lines, *header);
    endLine(lines[after]);
    lines.insert(after + 1, parseLine(keyLine(key, value)));
}

}  // namespace

IniFile::IniFile(QString path) : path_(std::move(path)) {}

QString IniFile::readString(const QString& section, const QString& key,
                            const QString& defaultValue) const {
    const std::optional<QByteArray> content = readContent(path_);
    if (!content) {
        return defaultValue;
    }
    const QList<Line> lines = parseLines(*content);
    const std::optional<qsizetype> header = findSection(lines, section);
    if (!header) {
        return defaultValue;
    }
    const std::optional<qsizetype> at = findKey(lines, *header, key);
    if (!at) {
        return defaultValue;
    }
    return firstCharacters(withoutEnclosingQuotes(lines[*at].value), kMaxValueLength);
}

QString settingsBusyMessage(const QString& path) {
    return QStringLiteral("The settings file ") + path +
           QStringLiteral(" is being changed by another copy of Glyphora; try again.");
}

bool IniFile::writeString(const QString& section, const QString& key, const QString& value) {
    const ChangeLock lock(path_);
    if (!lock.held()) {
        throw GlyphoraError(settingsBusyMessage(path_));
    }
    const std::optional<QByteArray> content = readContent(path_);
    if (!content) {
        return false;
    }
    QList<Line> lines = parseLines(*content);
    setKey(lines, section, key, value);
    return replaceFileAtomically(path_, joinLines(lines));
}

}  // namespace glyphora
