#pragma once
// Unicode's own data files as Debian's unicode-data package installs them, read plainly: an
// account of the blocks and assigned code points apart from ICU, to check the program's against.

#include <QFile>
#include <QString>
#include <QStringList>
#include <stdexcept>
#include <vector>

#include "system/character_coverage.h"

namespace glyphora::test {

inline constexpr char kUnicodeDataFolder[] = "/usr/share/unicode";

struct FileBlock {
    CodePoint first;
    CodePoint last;
    QString name;
};

inline QStringList unicodeFileLines(const QString& name) {
    QFile file(QString::fromLatin1(kUnicodeDataFolder) + u'/' + name);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        throw std::runtime_error("cannot read " + file.fileName().toStdString() +
                                 " (Debian's unicode-data package)");
    }
    QStringList lines;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QString data = line.section(u'#', 0, 0).trimmed();
        if (!data.isEmpty()) {
            lines << data;
        }
    }
    return lines;
}

// Blocks.txt: "0370..03FF; Greek and Coptic".
inline std::vector<FileBlock> blocksOfBlocksFile() {
    std::vector<FileBlock> blocks;
    for (const QString& line : unicodeFileLines("Blocks.txt")) {
        const QString range = line.section(u';', 0, 0).trimmed();
        blocks.push_back({range.section("..", 0, 0).toUInt(nullptr, 16),
                          range.section("..", 1, 1).toUInt(nullptr, 16),
                          line.section(u';', 1).trimmed()});
    }
    return blocks;
}

// UnicodeData.txt: per code point, whether it is assigned (listed, alone or as the first and
// last of a range "<CJK Ideograph, First>").
inline std::vector<bool> assignedOfUnicodeDataFile() {
    std::vector<bool> assigned(kLastCodePoint + 1, false);
    CodePoint rangeFirst = 0;
    for (const QString& line : unicodeFileLines("UnicodeData.txt")) {
        const QStringList fields = line.split(u';');
        const CodePoint code = fields.value(0).toUInt(nullptr, 16);
        const QString name = fields.value(1);
        if (name.endsWith(", First>")) {
            rangeFirst = code;
            continue;
        }
        const CodePoint first = name.endsWith(", Last>") ? rangeFirst : code;
        for (CodePoint c = first; c <= code; ++c) {
            assigned[c] = true;
        }
    }
    return assigned;
}

}  // namespace glyphora::test
