#pragma once
// Writes small TrueType-like files as bytes for the tests of the name reader: an offset table,
// a table directory and a naming table with the records asked for, and collections of such
// faces. Every field the reader uses can be set to a wrong value, to make broken files on
// purpose.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glyphora::test {

struct NameRecordSpec {
    std::uint16_t platformId = 3;
    std::uint16_t encodingId = 1;
    std::uint16_t languageId = 0x409;
    std::uint16_t nameId = 0;
    std::string bytes;  // the stored string
    // When set, written instead of the size of `bytes`.
    std::optional<std::uint16_t> length = std::nullopt;
    // When set, written instead of where `bytes` is stored.
    std::optional<std::uint16_t> offset = std::nullopt;
};

// A Macintosh record (platform 1, Roman, English) holding `text` as stored.
NameRecordSpec macName(std::uint16_t nameId, std::string_view text);
// A Windows record (platform 3, Unicode BMP, US English) holding `text` as 16-bit big-endian.
NameRecordSpec windowsName(std::uint16_t nameId, std::u16string_view text);

struct NameTableSpec {
    std::vector<NameRecordSpec> records;
    // When set, written instead of the record count.
    std::optional<std::uint16_t> count = std::nullopt;
    // When set, written instead of the real one.
    std::optional<std::uint16_t> stringOffset = std::nullopt;
};

// Header, records and string storage (strings one after another in record order).
std::string nameTableBytes(const NameTableSpec& layout);

struct TableSpec {
    std::string tag;  // four bytes
    std::string data;
    // When set, written instead of where `data` is stored.
    std::optional<std::uint32_t> offset = std::nullopt;
};

inline constexpr std::uint32_t kTrueTypeVersion = 0x00010000;
inline constexpr std::uint32_t kOpenTypeCffVersion = 0x4F54544F;  // "OTTO"

struct FontSpec {
    std::vector<TableSpec> tables;
    // When set, written instead of the table count.
    std::optional<std::uint16_t> numTables = std::nullopt;
    std::uint32_t sfntVersion = kTrueTypeVersion;
};

// Offset table, directory (in the order given) and the tables, each padded to four bytes. The
// table offsets count from `base`, where the bytes are to lie in the file.
std::string sfntBytes(const FontSpec& layout, std::uint32_t base = 0);

struct CollectionSpec {
    std::vector<FontSpec> faces;
    // When set, written instead of the face count.
    std::optional<std::uint32_t> numFonts = std::nullopt;
    // Entry i, when set, is written instead of where face i lies.
    std::vector<std::optional<std::uint32_t>> faceOffsets = {};
    // Filler bytes between the header and the first face.
    std::size_t gap = 0;
};

// The tag "ttcf", version 2.0, the face count and one table-directory offset per face, then
// the faces one after another, each padded to four bytes.
std::string collectionBytes(const CollectionSpec& layout);

// A file with a few filler tables around a naming table made from `names`, as fonts have.
std::string fontWithNames(const NameTableSpec& names);
// A font with one Windows family name (ID 1) and full name (ID 4) record.
std::string fontNamed(std::u16string_view family, std::u16string_view fullName);
// The layout of fontNamed(), to make a face of a collection or an OpenType file of it.
FontSpec fontLayoutNamed(std::u16string_view family, std::u16string_view fullName);

// Writes `bytes` to `path`, replacing the file; throws on failure.
void writeBytes(const std::string& path, const std::string& bytes);

}  // namespace glyphora::test
