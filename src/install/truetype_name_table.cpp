#include "install/truetype_name_table.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>

namespace glyphora {
namespace {

constexpr std::size_t kOffsetTableSize = 12;
constexpr std::size_t kDirectoryEntrySize = 16;
constexpr std::size_t kNamingHeaderSize = 6;
constexpr std::size_t kNameRecordSize = 12;
constexpr std::uint16_t kFamilyNameId = 1;
constexpr std::uint16_t kFullNameId = 4;
constexpr std::size_t kShortestFullName = 2;

std::uint16_t bigEndian16(const unsigned char* bytes) {
    return static_cast<std::uint16_t>((bytes[0] << 8) | bytes[1]);
}

std::uint32_t bigEndian32(const unsigned char* bytes) {
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
           (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
}

// The reading work a file has left (kMaxReadWorkPerFile).
class ReadWork {
  public:
    // Spends `cost`; false, and the work marked spent, when the file has not that much left.
    bool spend(int cost = 1) {
        if (left_ < cost) {
            spent_ = true;
            return false;
        }
        left_ -= cost;
        return true;
    }
    bool spent() const { return spent_; }

  private:
    int left_ = kMaxReadWorkPerFile;
    bool spent_ = false;
};

bool readExactly(FontByteSource& source, std::uint64_t offset, unsigned char* buffer,
                 std::size_t size) {
    return source.readAt(offset, buffer, size) == size;
}

// File offset of the table tagged exactly "name" (case matters), from the first such entry of
// the table directory whose offset table lies at `directory`.
std::optional<std::uint32_t> findNamingTable(FontByteSource& source, std::uint64_t directory,
                                             ReadWork& work) {
    unsigned char offsetTable[kOffsetTableSize];
    if (!readExactly(source, directory, offsetTable, sizeof offsetTable)) {
        return std::nullopt;
    }
    const std::uint16_t numTables = bigEndian16(offsetTable + 4);
    for (std::uint32_t i = 0; i < numTables; ++i) {
        if (!work.spend()) {
            return std::nullopt;
        }
        unsigned char entry[kDirectoryEntrySize];
        if (!readExactly(source, directory + kOffsetTableSize + kDirectoryEntrySize * i, entry,
                         sizeof entry)) {
            return std::nullopt;
        }
        if (std::memcmp(entry, "name", 4) == 0) {
            return bigEndian32(entry + 8);
        }
    }
    return std::nullopt;
}

struct NameRecord {
    std::uint16_t nameId = 0;
    std::uint16_t length = 0;
    std::uint16_t offset = 0;
};

// Drops every byte below 32, then the blanks at both ends.
std::string decodeName(const unsigned char* bytes, std::size_t size) {
    std::string text(size, '\0');
    char* kept = text.data();
    for (std::size_t i = 0; i < size; ++i) {
        if (bytes[i] >= 32) {
            *kept++ = static_cast<char>(bytes[i]);
        }
    }
    text.resize(static_cast<std::size_t>(kept - text.data()));
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

class NamingTable {
  public:
    NamingTable(FontByteSource& source, std::uint32_t tableOffset)
        : source_(source), tableOffset_(tableOffset) {}

    bool readHeader() {
        unsigned char header[kNamingHeaderSize];
        if (!readExactly(source_, tableOffset_, header, sizeof header)) {
            return false;
        }
        count_ = bigEndian16(header + 2);
        storageOffset_ = std::uint64_t{tableOffset_} + bigEndian16(header + 4);
        return true;
    }

    int recordsToExamine() const { return std::min<int>(count_, kMaxNameRecords); }

    std::optional<NameRecord> record(int k) {
        unsigned char bytes[kNameRecordSize];
        const std::uint64_t position =
            std::uint64_t{tableOffset_} + kNamingHeaderSize + kNameRecordSize * k;
        if (!readExactly(source_, position, bytes, sizeof bytes)) {
            return std::nullopt;
        }
        return NameRecord{bigEndian16(bytes + 6), bigEndian16(bytes + 8), bigEndian16(bytes + 10)};
    }

    // The decoded string of `record`, from at most its first kNameBufferSize bytes.
    std::optional<std::string> text(const NameRecord& record) {
        unsigned char buffer[kNameBufferSize];
        const std::size_t size = std::min<std::size_t>(record.length, sizeof buffer);
        if (!readExactly(source_, storageOffset_ + record.offset, buffer, size)) {
            return std::nullopt;
        }
        return decodeName(buffer, size);
    }

  private:
    FontByteSource& source_;
    std::uint32_t tableOffset_;
    std::uint16_t count_ = 0;
    std::uint64_t storageOffset_ = 0;
};

// Closes a descriptor when the reading of its file ends, whichever way it ends.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const { return fd_; }

  private:
    int fd_;
};

// The names of the face whose table directory lies at `directory`.
std::optional<TrueTypeNamePair> parseFace(FontByteSource& source, std::uint64_t directory,
                                          ReadWork& work) {
    const std::optional<std::uint32_t> tableOffset = findNamingTable(source, directory, work);
    if (!tableOffset) {
        return std::nullopt;
    }
    NamingTable table(source, *tableOffset);
    if (!table.readHeader()) {
        return std::nullopt;
    }
    std::optional<std::string> familyName;
    std::optional<std::string> fullName;
    for (int k = 0; k < table.recordsToExamine(); ++k) {
        if (!work.spend()) {
            return std::nullopt;
        }
        const std::optional<NameRecord> record = table.record(k);
        if (!record) {
            return std::nullopt;
        }
        // The first full name is kept; once it is taken only a family name is still wanted.
        const bool wanted =
            record->nameId == kFamilyNameId || (record->nameId == kFullNameId && !fullName);
        if (!wanted) {
            continue;
        }
        std::optional<std::string> text = table.text(*record);
        if (!text) {
            return std::nullopt;
        }
        if (record->nameId == kFamilyNameId) {
            familyName = std::move(text);
        } else if (text->size() < kShortestFullName) {
            return std::nullopt;
        } else {
            fullName = std::move(text);
        }
        if (familyName && fullName) {
            return TrueTypeNamePair{std::move(*fullName), std::move(*familyName)};
        }
    }
    return std::nullopt;
}

std::size_t readFully(int fd, std::uint64_t offset, unsigned char* buffer, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got =
            ::pread(fd, buffer + done, size - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    return done;
}

// A stretch of the file as one read gave it. A stretch shorter than asked for ends where the
// file ended (or could not be read further).
struct FileStretch {
    static constexpr std::size_t kSize = 4096;

    std::uint64_t start = 0;
    std::size_t size = 0;
    bool read = false;
    unsigned char bytes[kSize];

    void fill(int fd, std::uint64_t from) {
        start = from;
        size = readFully(fd, from, bytes, kSize);
        read = true;
    }
    bool endsFile() const { return size < kSize; }
    // Whether a read of `count` bytes at `offset` is answered here: it lies inside, or it
    // begins inside (or right after) a stretch at the end of the file.
    bool answers(std::uint64_t offset, std::size_t count) const {
        if (!read || offset < start) {
            return false;
        }
        const std::uint64_t end = start + size;
        return offset + count <= end || (endsFile() && offset <= end);
    }
    std::size_t copy(std::uint64_t offset, unsigned char* buffer, std::size_t count) const {
        const std::uint64_t end = start + size;
        if (offset >= end) {
            return 0;
        }
        const auto available =
            static_cast<std::size_t>(std::min<std::uint64_t>(count, end - offset));
        std::memcpy(buffer, bytes + (offset - start), available);
        return available;
    }
};

// The file as the parser reads it: the head of the file is read once, and a read beyond it
// reads one stretch from there, which serves the reads that follow it (the records and strings
// of a naming table) as long as they lie inside. Every byte handed out is one the file gave.
class FileFontBytes final : public FontByteSource {
  public:
    explicit FileFontBytes(int fd) : fd_(fd) { head_.fill(fd_, 0); }

    std::size_t readAt(std::uint64_t offset, unsigned char* buffer, std::size_t size) override {
        if (head_.answers(offset, size)) {
            return head_.copy(offset, buffer, size);
        }
        if (size > FileStretch::kSize) {
            return readFully(fd_, offset, buffer, size);
        }
        if (!further_.answers(offset, size)) {
            further_.fill(fd_, offset);
        }
        return further_.copy(offset, buffer, size);
    }

  private:
    int fd_;
    FileStretch head_;
    FileStretch further_;
};

constexpr unsigned char kCollectionTag[] = {'t', 't', 'c', 'f'};
constexpr std::size_t kCollectionHeaderSize = 12;
constexpr std::size_t kFaceOffsetSize = 4;
constexpr std::size_t kFaceOffsetsPerRead = 256;
// A face listed costs more than a read: its entry is made and shown. So a collection lists at
// most kMaxReadWorkPerFile / kFaceWork faces.
constexpr int kFaceWork = 64;

// The table-directory offsets of the faces of a collection, read as the faces are reached, a
// batch at a time, so that a face count that is absurd for the file costs only the faces read.
class FaceDirectories {
  public:
    FaceDirectories(FontByteSource& source, std::uint32_t count) : source_(source), count_(count) {}

    // Whether the whole list lies in the file: a short list is read at once, of a long one
    // its last offset is looked for.
    bool inFile() {
        if (count_ <= kFaceOffsetsPerRead) {
            return count_ == 0 || at(0).has_value();
        }
        unsigned char last[kFaceOffsetSize];
        return readExactly(source_, position(count_ - 1), last, sizeof last);
    }
    // The offset of face `face`, reached in order from 0; nothing on a read error.
    std::optional<std::uint32_t> at(std::uint32_t face) {
        if (face >= first_ + batch_) {
            first_ = face;
            batch_ = static_cast<std::uint32_t>(
                std::min<std::uint64_t>(count_ - face, kFaceOffsetsPerRead));
            if (!readExactly(source_, position(face), bytes_, kFaceOffsetSize * batch_)) {
                batch_ = 0;
                return std::nullopt;
            }
        }
        return bigEndian32(bytes_ + kFaceOffsetSize * (face - first_));
    }

  private:
    static std::uint64_t position(std::uint32_t face) {
        return kCollectionHeaderSize + std::uint64_t{kFaceOffsetSize} * face;
    }

    FontByteSource& source_;
    std::uint32_t count_;
    std::uint32_t first_ = 0;
    std::uint32_t batch_ = 0;
    unsigned char bytes_[kFaceOffsetSize * kFaceOffsetsPerRead];
};

FontFileFaces collectionNames(FontByteSource& source) {
    FontFileFaces file{true, {}};
    unsigned char header[kCollectionHeaderSize];
    if (!readExactly(source, 0, header, sizeof header)) {
        return file;
    }
    const std::uint32_t count = bigEndian32(header + 8);
    FaceDirectories directories(source, count);
    if (!directories.inFile()) {
        return file;
    }
    ReadWork work;
    // The names each table directory gave, by its offset: faces that share a directory share
    // its reading.
    std::map<std::uint32_t, std::optional<TrueTypeNamePair>> read;
    for (std::uint32_t face = 0; face < count; ++face) {
        if (!work.spend(kFaceWork)) {
            file.Cut = true;
            break;
        }
        const std::optional<std::uint32_t> directory = directories.at(face);
        if (!directory) {
            return FontFileFaces{true, {}};
        }
        auto known = read.find(*directory);
        if (known == read.end()) {
            std::optional<TrueTypeNamePair> names = parseFace(source, *directory, work);
            if (work.spent()) {
                file.Cut = true;
                break;
            }
            known = read.emplace(*directory, std::move(names)).first;
        }
        if (known->second) {
            file.Faces.push_back({static_cast<int>(face), *known->second});
        }
    }
    return file;
}

}  // namespace

std::size_t MemoryFontBytes::readAt(std::uint64_t offset, unsigned char* buffer, std::size_t size) {
    if (offset >= bytes_.size()) {
        return 0;
    }
    const std::size_t count = std::min<std::uint64_t>(size, bytes_.size() - offset);
    std::memcpy(buffer, bytes_.data() + offset, count);
    return count;
}

std::optional<TrueTypeNamePair> ParseTrueTypeNames(FontByteSource& source) {
    ReadWork work;
    return parseFace(source, 0, work);
}

FontFileFaces ParseFontFileNames(FontByteSource& source) {
    unsigned char tag[sizeof kCollectionTag];
    if (source.readAt(0, tag, sizeof tag) == sizeof tag &&
        std::memcmp(tag, kCollectionTag, sizeof tag) == 0) {
        return collectionNames(source);
    }
    FontFileFaces file;
    ReadWork work;
    if (std::optional<TrueTypeNamePair> names = parseFace(source, 0, work)) {
        file.Faces.push_back({0, std::move(*names)});
    }
    file.Cut = work.spent();
    return file;
}

FontFileFaces ReadFontFileNames(const char* path) {
    // Non-blocking, so that a FIFO does not wait for a writer; plain files are not affected.
    const FileDescriptor file(::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) {
        return {};
    }
    struct stat status {};
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return {};
    }
    FileFontBytes bytes(file.get());
    return ParseFontFileNames(bytes);
}

}  // namespace glyphora
