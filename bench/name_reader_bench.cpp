// Speed of the TrueType name reader over a folder of font files, against a bare loop that opens
// the same files and makes the same reads (same offsets and sizes) without parsing anything.
//
// Usage: name_reader_bench [FOLDER] [--passes N] [--cold]
//   FOLDER   folder of *.ttf files; else $GLYPHORA_NAME_BENCH_FOLDER; else a temporary folder
//            of copies of the TrueType fonts installed under /usr/share/fonts
//   --passes timed passes of each loop (default 5); the median pass is reported
//   --cold   drop the files' cached pages before every pass, so that the reads reach the disk
// Each pass reads every file of the folder, and cycles through them again until it has read at
// least 10,000 files.

#include <fcntl.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "install/truetype_name_table.h"
#include "install/truetype_names.h"

namespace fs = std::filesystem;
using glyphora::FontByteSource;

namespace {

constexpr std::size_t kFilesPerPass = 10000;

struct Read {
    std::uint64_t offset;
    std::size_t size;
};

struct FontFile {
    QString fileName;
    std::string path;
    std::vector<Read> reads;  // what the name reader reads of it, in order
};

// Reads a file as the name reader does and keeps the list of its reads.
class RecordingFile final : public FontByteSource {
  public:
    explicit RecordingFile(int fd, std::vector<Read>& reads) : fd_(fd), reads_(reads) {}
    std::size_t readAt(std::uint64_t offset, unsigned char* buffer, std::size_t size) override {
        reads_.push_back({offset, size});
        const ssize_t got = ::pread(fd_, buffer, size, static_cast<off_t>(offset));
        return got < 0 ? 0 : static_cast<std::size_t>(got);
    }

  private:
    int fd_;
    std::vector<Read>& reads_;
};

std::vector<Read> readsOf(const std::string& path) {
    std::vector<Read> reads;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
        RecordingFile file(fd, reads);
        glyphora::ParseTrueTypeNames(file);
        ::close(fd);
    }
    return reads;
}

bool isTrueTypeName(const fs::path& path) {
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(), ::tolower);
    return extension == ".ttf";
}

std::vector<FontFile> fontFilesIn(const fs::path& folder) {
    std::vector<FontFile> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file() && isTrueTypeName(entry.path())) {
            const std::string path = entry.path().string();
            files.push_back(
                {QFile::decodeName(entry.path().filename().string().c_str()), path, readsOf(path)});
        }
    }
    std::sort(files.begin(), files.end(),
              [](const FontFile& a, const FontFile& b) { return a.path < b.path; });
    return files;
}

// A temporary folder with one copy of every TrueType file installed under /usr/share/fonts.
class InstalledFontCopies {
  public:
    InstalledFontCopies() {
        std::string pattern = (fs::temp_directory_path() / "glyphora-name-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary folder");
        }
        folder_ = pattern;
        std::set<std::string> taken;
        for (const auto& entry : fs::recursive_directory_iterator(
                 "/usr/share/fonts", fs::directory_options::skip_permission_denied)) {
            if (!entry.is_regular_file() || !isTrueTypeName(entry.path())) {
                continue;
            }
            std::string name = entry.path().filename().string();
            while (!taken.insert(name).second) {
                name = "copy_" + name;
            }
            fs::copy_file(entry.path(), folder_ / name);
        }
    }
    ~InstalledFontCopies() {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    const fs::path& folder() const { return folder_; }

  private:
    fs::path folder_;
};

void dropCachedPages(const std::vector<FontFile>& files) {
    for (const FontFile& file : files) {
        const int fd = ::open(file.path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0) {
            ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
            ::close(fd);
        }
    }
}

std::size_t filesPerPass(const std::vector<FontFile>& files) {
    return (kFilesPerPass + files.size() - 1) / files.size() * files.size();
}

// One pass of the name reader as the preview load calls it; gives the entries it made.
std::size_t nameReaderPass(const QString& folder, const std::vector<FontFile>& files) {
    std::vector<glyphora::PreviewEntry> lstPreview2;
    lstPreview2.reserve(files.size());
    std::size_t entries = 0;
    for (std::size_t done = 0; done < filesPerPass(files); done += files.size()) {
        lstPreview2.clear();
        for (const FontFile& file : files) {
            glyphora::ReadTrueTypeNames(folder, file.fileName, lstPreview2);
        }
        entries += lstPreview2.size();
    }
    return entries;
}

// One pass of open, the same reads, close; gives a sum of the bytes so that nothing is skipped.
std::size_t bareReadPass(const std::vector<FontFile>& files) {
    unsigned char buffer[glyphora::kNameBufferSize];  // every read fits: the reader's limit
    std::size_t sum = 0;
    for (std::size_t done = 0; done < filesPerPass(files); done += files.size()) {
        for (const FontFile& file : files) {
            const int fd = ::open(file.path.c_str(), O_RDONLY | O_CLOEXEC);
            if (fd < 0) {
                continue;
            }
            for (const Read& read : file.reads) {
                const ssize_t got = ::pread(fd, buffer, read.size, static_cast<off_t>(read.offset));
                sum += got > 0 ? buffer[0] + static_cast<std::size_t>(got) : 0;
            }
            ::close(fd);
        }
    }
    return sum;
}

// Seconds that one pass of `pass` takes.
template <typename Pass>
double timed(bool cold, const std::vector<FontFile>& files, Pass pass) {
    if (cold) {
        dropCachedPages(files);
    }
    const auto start = std::chrono::steady_clock::now();
    pass();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return took.count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Options {
    std::string folder;
    int passes = 5;
    bool cold = false;
};

Options parseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--cold") {
            options.cold = true;
        } else if (arg == "--passes" && i + 1 < argc) {
            options.passes = std::max(1, std::atoi(argv[++i]));
        } else {
            options.folder = arg;
        }
    }
    if (options.folder.empty()) {
        if (const char* env = std::getenv("GLYPHORA_NAME_BENCH_FOLDER")) {
            options.folder = env;
        }
    }
    return options;
}

int run(const Options& options, const fs::path& folder) {
    const std::vector<FontFile> files = fontFilesIn(folder);
    if (files.empty()) {
        std::fprintf(stderr, "no *.ttf files in %s\n", folder.c_str());
        return 1;
    }
    std::size_t reads = 0;
    for (const FontFile& file : files) {
        reads += file.reads.size();
    }
    const QString previewFolder = QFile::decodeName(folder.c_str()) + "/";
    const std::size_t named =
        nameReaderPass(previewFolder, files) * files.size() / filesPerPass(files);
    bareReadPass(files);

    // The two loops take turns, so that a change of load on the machine meets both alike.
    std::size_t sink = 0;
    std::vector<double> parserRates;
    std::vector<double> bareRates;
    const double perPass = static_cast<double>(filesPerPass(files));
    for (int i = 0; i < options.passes; ++i) {
        parserRates.push_back(perPass / timed(options.cold, files, [&] {
                                  sink += nameReaderPass(previewFolder, files);
                              }));
        bareRates.push_back(perPass /
                            timed(options.cold, files, [&] { sink += bareReadPass(files); }));
    }
    const double parser = median(parserRates);
    const double bare = median(bareRates);

    std::printf("folder: %s\n", folder.c_str());
    std::printf("files: %zu, of which named: %zu; reads per file: %.1f\n", files.size(), named,
                static_cast<double>(reads) / static_cast<double>(files.size()));
    std::printf("passes: %d of %zu files each, %s cache, median pass\n", options.passes,
                filesPerPass(files), options.cold ? "cold" : "warm");
    std::printf("name reader (ReadTrueTypeNames):    %12.0f files/s\n", parser);
    std::printf("bare loop (open, same reads, close): %11.0f files/s\n", bare);
    std::printf("ratio name reader / bare loop: %.3f (goal: at least 0.5)\n", parser / bare);
    return sink == 0 ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = parseOptions(argc, argv);
    if (!options.folder.empty()) {
        return run(options, options.folder);
    }
    const InstalledFontCopies copies;
    return run(options, copies.folder());
}
