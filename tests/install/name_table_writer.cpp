/*
 * Builds font files in memory as byte strings, from the inside out: name records go into a naming
 * table, tables into a single font, fonts into a collection. Each level keeps two strings, the
 * header or directory in `out` and the contents in a second one, and joins them at the end, so an
 * offset is worked out from sizes while the contents are still being gathered. Numbers are written
 * high byte first, as the sfnt format wants. An optional field in a spec changes just the number
 * written; the bytes themselves stay where they would have been, so one fault can be planted at a
 * time.
 */
#include "install/name_table_writer.h"

#include <fstream>
#include <stdexcept>

namespace glyphora::test {
namespace {

// Bits above the low 16 are dropped silently, so 0x12345 is written as 23 45. put32() relies on
// the same byte order and writes its high half first.
void put16(std::string& out, std::uint32_t value) {
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
    out.push_back(static_cast<char>(value & 0xFF));
}

void put32(std::string& out, std::uint32_t value) {
    put16(out, value >> 16);
    put16(out, value & 0xFFFF);
}

constexpr std::size_t kOffsetTableSize = 12;
constexpr std::size_t kDirectoryEntrySize = 16;
constexpr std::size_t kNamingHeaderSize = 6;
constexpr std::size_t kNameRecordSize = 12;

}  // namespace

NameRecordSpec macName(std::uint16_t nameId, std::string_view text) {
    return NameRecordSpec{1, 0, 0, nameId, std::string(text), std::nullopt, std::nullopt};
}

NameRecordSpec windowsName(std::uint16_t nameId, std::u16string_view text) {
    std::string bytes;
    // Works on 16-bit units, not characters: a surrogate pair becomes four bytes, and the stored
    // length is twice the number of units.
    for (const char16_t c : text) {
        put16(bytes, c);
    }
    return NameRecordSpec{3, 1, 0x409, nameId, bytes, std::nullopt, std::nullopt};
}

std::string nameTableBytes(const NameTableSpec& layout) {
    // Counts the records really present, even when `count` is overridden. Two records give 6 + 12
    // * 2 = 30.
    const std::size_t realStringOffset = kNamingHeaderSize + kNameRecordSize * layout.records.size();
    std::string out;
    put16(out, 0);
    put16(out, layout.count.value_or(static_cast<std::uint16_t>(layout.records.size())));
    put16(out, layout.stringOffset.value_or(static_cast<std::uint16_t>(realStringOffset)));
    std::string storage;
    for (const NameRecordSpec& record : layout.records) {
        put16(out, record.platformId);
        put16(out, record.encodingId);
        put16(out, record.languageId);
        put16(out, record.nameId);
        put16(out, record.length.value_or(static_cast<std::uint16_t>(record.bytes.size())));
        // Offsets count from the start of the string storage, so the size before this record's
        // bytes are appended is its place. Strings of 4 and 10 bytes get the offsets 0 and 4;
        // appending first would give 4 and 14.
        put16(out, record.offset.value_or(static_cast<std::uint16_t>(storage.size())));
        storage += record.bytes;
    }
    return out + storage;
}

std::string sfntBytes(const FontSpec& layout, std::uint32_t base) {
    const std::size_t count = layout.tables.size();
    std::string out;
    put32(out, layout.sfntVersion);
    put16(out, layout.numTables.value_or(static_cast<std::uint16_t>(count)));
    // The three search fields of the offset table (searchRange, entrySelector, rangeShift) are
    // left zero, as is each table's checksum below, so these files suit just readers that ignore
    // them.
    put16(out, 0);
    put16(out, 0);
    put16(out, 0);
    std::string body;
    // The first table lies behind the whole directory. With base 0 and four tables that is 12 + 16
    // * 4 = 76.
    std::size_t next = base + kOffsetTableSize + kDirectoryEntrySize * count;
    for (const TableSpec& table : layout.tables) {
        // A longer tag is cut, but a shorter one is not filled up: it would shift the rest of the
        // directory, so a tag needs at least four bytes.
        out += table.tag.substr(0, 4);
        put32(out, 0);
        put32(out, table.offset.value_or(static_cast<std::uint32_t>(next)));
        // The directory states the size without padding, while `next` moves on by the padded size.
        // A table of 54 bytes is listed as 54, and the one after it starts 56 bytes on.
        put32(out, static_cast<std::uint32_t>(table.data.size()));
        std::string padded = table.data;
        padded.resize((padded.size() + 3) / 4 * 4, '\0');
        body += padded;
        next += padded.size();
    }
    return out + body;
}

std::string collectionBytes(const CollectionSpec& layout) {
    const std::size_t count = layout.faces.size();
    std::string out = "ttcf";
    put32(out, 0x00020000);
    put32(out, layout.numFonts.value_or(static_cast<std::uint32_t>(count)));
    std::string body(layout.gap, '\x05');
    // Must be taken while `out` holds just the 12 header bytes, before any face offset is written.
    // Two faces give 12 + 4 * 2 = 20; the gap is already part of `body` and so is added in `at`.
    const std::size_t first = out.size() + 4 * count;
    for (std::size_t i = 0; i < count; ++i) {
        const auto at = static_cast<std::uint32_t>(first + body.size());
        // `faceOffsets` may be shorter than `faces`; faces beyond its end get their real offset.
        const std::optional<std::uint32_t> written =
            i < layout.faceOffsets.size() ? layout.faceOffsets[i] : std::nullopt;
        put32(out, written.value_or(at));
        // Table offsets in a collection count from the start of the file, so the face is built for
        // its true place `at`, even when a different offset was written for it.
        std::string face = sfntBytes(layout.faces[i], at);
        face.resize((face.size() + 3) / 4 * 4, '\0');
        body += face;
    }
    return out + body;
}

namespace {

// The tags stand in ascending order, as an sfnt directory requires. The filler sizes put the
// naming table at 76 + 8 + 56 = 140 when the base is 0.
FontSpec fontLayoutWithNames(const NameTableSpec& names) {
    return FontSpec{{
        {"cmap", std::string(8, '\x01'), std::nullopt},
        {"head", std::string(54, '\x02'), std::nullopt},
        {"name", nameTableBytes(names), std::nullopt},
        {"post", std::string(32, '\x03'), std::nullopt},
    }};
}

}  // namespace

std::string fontWithNames(const NameTableSpec& names) {
    return sfntBytes(fontLayoutWithNames(names));
}

FontSpec fontLayoutNamed(std::u16string_view family, std::u16string_view fullName) {
    return fontLayoutWithNames({{windowsName(1, family), windowsName(4, fullName)}});
}

std::string fontNamed(std::u16string_view family, std::u16string_view fullName) {
    return sfntBytes(fontLayoutNamed(family, fullName));
}

void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a write that fails late is still seen by the check below. A
    // failed open ends there too, because the stream stays in its failed state.
    file.close();
    if (!file) {
        throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace glyphora::test
