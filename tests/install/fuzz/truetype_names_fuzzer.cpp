// libFuzzer target of the naming-table parser, for single fonts and collections. Each input is
// parsed from memory and, through a memory file, by the file reader (which serves its reads from
// stretches of the file it has read); both must agree. Any names given must be as the decoding
// leaves them: no byte below 32, no blank at either end, at most one buffer long, a full name of
// at least two characters. A collection's faces come in face order, each inside its face count;
// any other file gives at most one face, the one the single-font parser gives.

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "install/truetype_name_table.h"

namespace {

void require(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

void requireDecoded(const std::string& text) {
    require(text.size() <= glyphora::kNameBufferSize);
    for (const char c : text) {
        require(static_cast<unsigned char>(c) >= 32);
    }
    require(text.empty() || (text.front() != ' ' && text.back() != ' '));
}

// A file in memory that holds the current input, named by its /proc path.
class InputFile {
  public:
    InputFile() : fd_(::memfd_create("font", MFD_CLOEXEC)) {
        require(fd_ >= 0);
        path_ = "/proc/self/fd/" + std::to_string(fd_);
    }
    const char* hold(const std::uint8_t* data, std::size_t size) {
        require(::ftruncate(fd_, 0) == 0);
        require(size == 0 || ::pwrite(fd_, data, size, 0) == static_cast<ssize_t>(size));
        return path_.c_str();
    }

  private:
    int fd_;
    std::string path_;
};

std::uint32_t faceCountOf(const std::uint8_t* data, std::size_t size) {
    if (size < 12) {
        return 0;
    }
    return (std::uint32_t{data[8]} << 24) | (std::uint32_t{data[9]} << 16) |
           (std::uint32_t{data[10]} << 8) | std::uint32_t{data[11]};
}

void requireFaces(const glyphora::FontFileFaces& file, const std::uint8_t* data, std::size_t size) {
    const bool tagged = size >= 4 && std::memcmp(data, "ttcf", 4) == 0;
    require(file.Collection == tagged);
    const std::uint32_t limit = tagged ? faceCountOf(data, size) : 1;
    int previous = -1;
    for (const glyphora::FontFaceNames& face : file.Faces) {
        require(face.FaceIndex > previous);
        require(static_cast<std::uint32_t>(face.FaceIndex) < limit);
        previous = face.FaceIndex;
        requireDecoded(face.Names.FullName);
        requireDecoded(face.Names.FamilyName);
        require(face.Names.FullName.size() >= 2);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    glyphora::MemoryFontBytes memory({data, size});
    const glyphora::FontFileFaces names = glyphora::ParseFontFileNames(memory);
    requireFaces(names, data, size);
    if (!names.Collection) {
        glyphora::MemoryFontBytes again({data, size});
        const std::optional<glyphora::TrueTypeNamePair> single =
            glyphora::ParseTrueTypeNames(again);
        require(names.Faces.empty() ? !single : single == names.Faces.front().Names);
    }
    static InputFile file;
    require(glyphora::ReadFontFileNames(file.hold(data, size)) == names);
    return 0;
}
