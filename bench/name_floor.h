#pragma once
// The physical floor of reading the font names of a folder of TrueType files: per file, open,
// the reads that the naming rules need and no more (the offset table, the table directory, the
// naming table's header, the name records up to the one where both names are known, the family
// name and the full name, each string at most 101 bytes), close.
//
// The reads of each file are worked out once, before any timing, by a small parser of its own
// here; the timed pass only opens, reads those byte ranges and closes, parsing nothing. So the
// floor costs what the disk and the kernel cost, whatever the program's reader does.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace glyphora::bench {

struct ByteRange {
    std::uint64_t offset = 0;
    std::size_t size = 0;
};

struct FloorFile {
    std::string path;
    std::vector<ByteRange> reads;
};

namespace floor_detail {

constexpr std::size_t kMaxRecords = 100;
constexpr std::size_t kMaxString = 101;

inline unsigned be16(const unsigned char* p) {
    return static_cast<unsigned>(p[0]) << 8 | p[1];
}

inline std::uint32_t be32(const unsigned char* p) {
    return static_cast<std::uint32_t>(be16(p)) << 16 | be16(p + 2);
}

inline bool readExactly(int fd, std::uint64_t offset, std::size_t size,
                        std::vector<unsigned char>& into) {
    into.resize(size);
    return size == 0 ||
           ::pread(fd, into.data(), size, static_cast<off_t>(offset)) == static_cast<ssize_t>(size);
}

}  // namespace floor_detail

// The byte ranges the naming rules need of the file at `path`, in the order they are needed.
// A file that stops early (no tables, no naming table, a short read) needs only what was read
// up to there.
inline std::vector<ByteRange> neededReads(const std::string& path) {
    using namespace floor_detail;
    std::vector<ByteRange> reads;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return reads;
    }
    std::vector<unsigned char> bytes;
    const auto need = [&](std::uint64_t offset, std::size_t size) {
        reads.push_back({offset, size});
        return readExactly(fd, offset, size, bytes);
    };
    do {
        if (!need(0, 12)) {
            break;
        }
        const unsigned tables = be16(bytes.data() + 4);
        if (tables == 0 || !need(12, tables * 16u)) {
            break;
        }
        std::int64_t nameTable = -1;
        for (unsigned i = 0; i < tables; ++i) {
            const unsigned char* entry = bytes.data() + i * 16u;
            if (std::equal(entry, entry + 4, "name")) {
                nameTable = be32(entry + 8);
                break;
            }
        }
        if (nameTable < 0 || !need(static_cast<std::uint64_t>(nameTable), 6)) {
            break;
        }
        const std::size_t records = std::min<std::size_t>(be16(bytes.data() + 2), kMaxRecords);
        const std::uint64_t storage = static_cast<std::uint64_t>(nameTable) + be16(bytes.data() + 4);
        std::vector<unsigned char> table;
        if (!readExactly(fd, static_cast<std::uint64_t>(nameTable) + 6, records * 12, table)) {
            reads.push_back({static_cast<std::uint64_t>(nameTable) + 6, records * 12});
            break;
        }
        ByteRange family;
        ByteRange full;
        std::size_t used = records;
        for (std::size_t k = 0; k < records; ++k) {
            const unsigned char* record = table.data() + k * 12;
            const unsigned id = be16(record + 6);
            const ByteRange text{storage + be16(record + 10),
                                 std::min<std::size_t>(be16(record + 8), kMaxString)};
            if (id == 1) {
                family = text;
            } else if (id == 4) {
                full = text;
                used = k + 1;
                break;
            }
        }
        reads.push_back({static_cast<std::uint64_t>(nameTable) + 6, used * 12});
        if (family.size > 0) {
            reads.push_back(family);
        }
        if (full.size > 0) {
            reads.push_back(full);
        }
    } while (false);
    ::close(fd);
    return reads;
}

inline std::vector<FloorFile> floorFiles(const std::vector<std::string>& paths) {
    std::vector<FloorFile> files;
    files.reserve(paths.size());
    for (const std::string& path : paths) {
        files.push_back({path, neededReads(path)});
    }
    return files;
}

// One pass of the floor over `files`; gives a sum of the bytes read, so that nothing is skipped.
inline std::size_t floorPass(const std::vector<FloorFile>& files) {
    std::array<unsigned char, 4096> buffer{};
    std::size_t sum = 0;
    for (const FloorFile& file : files) {
        const int fd = ::open(file.path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            continue;
        }
        for (const ByteRange& read : file.reads) {
            const std::size_t size = std::min(read.size, buffer.size());
            const ssize_t got = ::pread(fd, buffer.data(), size, static_cast<off_t>(read.offset));
            sum += got > 0 ? buffer[0] + static_cast<std::size_t>(got) : 1;
        }
        ::close(fd);
    }
    return sum;
}

inline double averageReads(const std::vector<FloorFile>& files) {
    std::size_t reads = 0;
    for (const FloorFile& file : files) {
        reads += file.reads.size();
    }
    return files.empty() ? 0.0 : static_cast<double>(reads) / static_cast<double>(files.size());
}

}  // namespace glyphora::bench
