// libFuzzer target of the naming-table parser. Each input is parsed from memory and, through a
// memory file, by the file reader; both must agree, and any names given must be as the decoding
// leaves them: no byte below 32, no blank at either end, at most one buffer long, a full name of
// at least two characters.

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    glyphora::MemoryFontBytes memory({data, size});
    const std::optional<glyphora::TrueTypeNamePair> names = glyphora::ParseTrueTypeNames(memory);
    if (names) {
        requireDecoded(names->FullName);
        requireDecoded(names->FamilyName);
        require(names->FullName.size() >= 2);
    }
    static InputFile file;
    require(glyphora::ReadTrueTypeNameFile(file.hold(data, size)) == names);
    return 0;
}
