#include "platform/face_design.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdint>

#include "system/file_names.h"

namespace glyphora {
namespace {

using Design = FaceFindKeys::Design;

class File {
  public:
    explicit File(const QString& path)
        : fd_(::open(encodeFileName(path).constData(), O_RDONLY | O_CLOEXEC)) {}
    ~File() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    bool read(std::uint32_t offset, unsigned char* to, std::size_t size) const {
        return fd_ >= 0 && ::pread(fd_, to, size, offset) == static_cast<ssize_t>(size);
    }

  private:
    int fd_;
};

std::uint32_t u32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           p[3];
}

std::uint16_t u16(const unsigned char* p) {
    return static_cast<std::uint16_t>((p[0] << 8) | p[1]);
}

// Where the face's table directory begins: the file's start, or a collection's entry.
bool faceOffset(const File& file, int faceIndex, std::uint32_t& offset) {
    std::array<unsigned char, 12> head{};
    if (!file.read(0, head.data(), head.size())) {
        return false;
    }
    if (u32(head.data()) != 0x74746366) {  // 'ttcf'
        offset = 0;
        return faceIndex == 0;
    }
    if (faceIndex < 0 || static_cast<std::uint32_t>(faceIndex) >= u32(head.data() + 8)) {
        return false;
    }
    std::array<unsigned char, 4> entry{};
    if (!file.read(12 + 4 * static_cast<std::uint32_t>(faceIndex), entry.data(), entry.size())) {
        return false;
    }
    offset = u32(entry.data());
    return true;
}

}  // namespace

Design designOf(int familyClass, int panoseFamily, int panoseSerif) {
    if (familyClass == 8) {
        return Design::Sans;
    }
    if ((familyClass >= 1 && familyClass <= 5) || familyClass == 7) {
        return Design::Serif;
    }
    // Ornamentals, scripts and symbols are neither.
    if (familyClass == 9 || familyClass == 10 || familyClass == 12) {
        return Design::Unknown;
    }
    // PANOSE family kind 2 is Latin text; its serif styles 11 to 13 are the sans serif ones.
    if (panoseFamily == 2 && panoseSerif >= 11 && panoseSerif <= 13) {
        return Design::Sans;
    }
    if (panoseFamily == 2 && panoseSerif >= 2 && panoseSerif <= 10) {
        return Design::Serif;
    }
    return Design::Unknown;
}

Design readFaceDesign(const QString& path, int faceIndex) {
    const File file(path);
    std::uint32_t offset = 0;
    if (!faceOffset(file, faceIndex, offset)) {
        return Design::Unknown;
    }
    std::array<unsigned char, 12> directory{};
    if (!file.read(offset, directory.data(), directory.size())) {
        return Design::Unknown;
    }
    const int tables = u16(directory.data() + 4);
    std::array<unsigned char, 16> record{};
    for (int i = 0; i < tables; ++i) {
        if (!file.read(offset + 12 + 16 * static_cast<std::uint32_t>(i), record.data(),
                       record.size())) {
            return Design::Unknown;
        }
        if (u32(record.data()) != 0x4F532F32) {  // 'OS/2'
            continue;
        }
        std::array<unsigned char, 42> os2{};
        if (u32(record.data() + 12) < os2.size() ||
            !file.read(u32(record.data() + 8), os2.data(), os2.size())) {
            return Design::Unknown;
        }
        // sFamilyClass at 30 (its class in the high byte), PANOSE's ten bytes from 32.
        return designOf(os2[30], os2[32], os2[33]);
    }
    return Design::Unknown;
}

}  // namespace glyphora
