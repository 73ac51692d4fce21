#pragma once
// Reads a font's full name (name ID 4) and family name (name ID 1) out of the naming table of a
// TrueType or OpenType file, by its own small parser of the table directory and the naming
// table; a font collection (a file that begins with the tag "ttcf") gives the names of each of
// its faces, each read by the same rules from the face's own table directory. Plain C++ without
// Qt, so that the fuzz target builds it on its own.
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
#include <vector>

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
// The reading work of one file is bounded, so that no file, however its structures are made,
// keeps the reader long: every table-directory entry, name record and face of a collection
// read counts one, and the reading stops when a file has cost this many. Real fonts and
// collections cost a few thousand at most.
inline constexpr int kMaxReadWorkPerFile = 65536;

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

// The names that the naming table of `source` gives, or nothing, reading the table directory at
// the start of the file whatever tag it has.
std::optional<TrueTypeNamePair> ParseTrueTypeNames(FontByteSource& source);

// The names of one face of a file.
struct FontFaceNames {
    int FaceIndex = 0;  // its place in a collection, counted from 0; 0 for a file of one font
    TrueTypeNamePair Names;

    bool operator==(const FontFaceNames&) const = default;
};

// What a file gives: whether it is a collection, and the faces that yield names, in face order.
// Cut tells that the reading stopped at kMaxReadWorkPerFile: the faces after the last one read
// were not looked at (and a face whose reading was stopped is not listed).
struct FontFileFaces {
    bool Collection = false;
    std::vector<FontFaceNames> Faces;
    bool Cut = false;

    bool operator==(const FontFileFaces&) const = default;
};

// The names of every face of `source`. A file that begins with "ttcf" is a collection: its
// header (tag, version, face count) and its whole list of table-directory offsets must lie in
// the file, or it gives no face; each face is then read as ParseTrueTypeNames reads a file,
// from its own directory, and a face that yields no names is left out. Faces that share one
// table directory (the same offset) share its reading: it is read once for all of them. Any
// other file is one face, read by ParseTrueTypeNames. Either way the reading stops at
// kMaxReadWorkPerFile, the file then marked Cut.
FontFileFaces ParseFontFileNames(FontByteSource& source);

// The names of the faces of the file at `path`. Only regular files are read (a folder, a FIFO
// or a device gives nothing, and opening never waits); the file is closed on every path. The
// file's head is read once and serves every structure that lies in it.
FontFileFaces ReadFontFileNames(const char* path);

}  // namespace glyphora
