/*
 * Judges whether a font file is whole from the offsets and lengths in its directories, without
 * reading the tables themselves. A file is mapped, or read whole if mapping fails, and its first
 * four bytes then choose the check for a single font, a collection or neither. u32At checks no
 * bounds, so each read has to follow a size check that covers it.
 */
#include "platform/font_file_check.h"

#include <QFile>
#include <cstdint>

#include "system/file_names.h"

namespace glyphora {
namespace {

constexpr qsizetype kDirectoryHeader = 12;
constexpr qsizetype kTableRecord = 16;

// Reads big-endian: bytes 00 01 00 00 give 65536. The cast to unsigned keeps bytes above 127 from
// being sign-extended.
std::uint32_t u32At(QByteArrayView data, qsizetype at) {
    std::uint32_t value = 0;
    for (qsizetype i = 0; i < 4; ++i) {
        value = (value << 8) | static_cast<std::uint8_t>(data[at + i]);
    }
    return value;
}

constexpr std::uint32_t tag(const char (&text)[5]) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        value = (value << 8) | static_cast<std::uint8_t>(text[i]);
    }
    return value;
}

bool fits(QByteArrayView data, std::uint64_t offset, std::uint64_t length) {
    // Subtracting avoids the overflow that offset + length could have, and the first test keeps
    // the subtraction from wrapping. With 100 bytes and offset 90, length 10 fits and 11 does not.
    return offset <= std::uint64_t(data.size()) && length <= std::uint64_t(data.size()) - offset;
}

// The table directory at `at`: it and every table it lists lie inside the data.
bool directoryInside(QByteArrayView data, std::uint64_t at) {
    if (!fits(data, at, kDirectoryHeader)) {
        return false;
    }
    const qsizetype start = static_cast<qsizetype>(at);
    // The table count is the upper half of this word: 00 0A 00 80 gives 10 tables, whose records
    // need 160 bytes after the header.
    const std::uint32_t count = u32At(data, start + 4) >> 16;
    if (count == 0 || !fits(data, at + kDirectoryHeader, std::uint64_t(count) * kTableRecord)) {
        return false;
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        const qsizetype record = start + kDirectoryHeader + qsizetype(i) * kTableRecord;
        // Table offsets count from the start of the data, not from this directory, also inside a
        // collection.
        if (!fits(data, u32At(data, record + 8), u32At(data, record + 12))) {
            return false;
        }
    }
    return true;
}

bool collectionInside(QByteArrayView data) {
    if (!fits(data, 0, kDirectoryHeader)) {
        return false;
    }
    const std::uint32_t fonts = u32At(data, 8);
    // Widened before multiplying: in 32 bits a count of 0x40000000 times 4 would wrap to 0 and
    // pass.
    if (fonts == 0 || !fits(data, kDirectoryHeader, std::uint64_t(fonts) * 4)) {
        return false;
    }
    for (std::uint32_t i = 0; i < fonts; ++i) {
        if (!directoryInside(data, u32At(data, kDirectoryHeader + qsizetype(i) * 4))) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool sfntTablesInside(QByteArrayView data) {
    if (data.size() < 4) {
        return false;  // too short for any font
    }
    const std::uint32_t version = u32At(data, 0);
    if (version == tag("ttcf")) {
        return collectionInside(data);
    }
    if (version == 0x00010000 || version == tag("OTTO") || version == tag("true") ||
        version == tag("typ1")) {
        return directoryInside(data, 0);
    }
    return true;
}

bool fontFileComplete(const QString& path) {
    // Opened by the path's own bytes, which QFile would not reach for a name that is no UTF-8.
    QFile file;
    if (!openFileForReading(file, path)) {
        return false;
    }
    const qint64 size = file.size();
    if (size <= 0) {
        return false;
    }
    const uchar* mapped = file.map(0, size);
    if (mapped != nullptr) {
        // The check finishes before `file` is destroyed, which ends the mapping.
        return sfntTablesInside(QByteArrayView(reinterpret_cast<const char*>(mapped), size));
    }
    return sfntTablesInside(file.readAll());
}

}  // namespace glyphora
