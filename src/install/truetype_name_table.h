#pragma once
// Reads a font's full name (name ID 4) and family name (name ID 1) out of the naming table of a
// TrueType file, by its own small parser of the table directory and the naming table. Plain C++
// without Qt, so that the fuzz target builds it on its own.
//
// The parser takes the first records with name ID 1 and 4 of any platform, keeps every string
// byte of 32 and above (so 16-bit names lose the zero high byte of Latin-1 characters) and trims
// blanks at both ends. Every failure gives no result. It only ever decodes bytes that the file
// supplied: a structure or string that runs past the end of the file means no result.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace glyphora {

// The two names, as 8-bit text in the ANSI code page.
struct TrueTypeNamePair {
    std::string FullName;
    std::string FamilyName;

    bool operator==(const TrueTypeNamePair&) const = default;
};

// At most this many name records are examined per file.
inline constexpr int kMaxNameRecords = 100;
// A name string is read into a buffer of this many bytes; longer strings give their first ones.
inline constexpr std::size_t kNameBufferSize = 101;

// Where the parser's bytes come from.
class FontByteSource {
  public:
    virtual ~FontByteSource() = default;
    // Copies up to `size` bytes from `offset` into `buffer` and returns how many the file
    // supplied: fewer than `size` only at the end of the file or on a read error.
    virtual std::size_t readAt(std::uint64_t offset, unsigned char* buffer, std::size_t size) = 0;
};

// The bytes of a file held in memory.
class MemoryFontBytes final : public FontByteSource {
  public:
    explicit MemoryFontBytes(std::span<const unsigned char> bytes) : bytes_(bytes) {}
    std::size_t readAt(std::uint64_t offset, unsigned char* buffer, std::size_t size) override;

  private:
    std::span<const unsigned char> bytes_;
};

// The names that the naming table of `source` gives, or nothing.
std::optional<TrueTypeNamePair> ParseTrueTypeNames(FontByteSource& source);

// The names of the file at `path`. Only regular files are read (a folder, a FIFO or a device
// gives nothing, and opening never waits); the file is closed on every path.
std::optional<TrueTypeNamePair> ReadTrueTypeNameFile(const char* path);

}  // namespace glyphora
