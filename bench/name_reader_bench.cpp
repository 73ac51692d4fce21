// Speed of the TrueType name reader over a folder of font files, against the physical floor:
// per file, open, the reads the naming rules need (offset table, directory, naming table
// header, the name records up to the full name, the two strings), close.
//
// Usage: name_reader_bench [FOLDER] [--rounds N] [--cold]
//   FOLDER   folder of *.ttf files; else $GLYPHORA_NAME_BENCH_FOLDER; else a temporary folder
//            of copies of the TrueType fonts installed under /usr/share/fonts
//   --rounds rounds of one pass each of the floor and the reader, in shuffled order (default 9)
//   --cold   drop the files' cached pages before every pass, so that the reads reach the disk
// Each pass reads every file of the folder, and cycles through them again until it has read at
// least 10,000 files. Prints the files per second of both and the median of the per-round
// ratios reader ÷ floor.

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "install/truetype_names.h"
#include "name_floor.h"
#include "paired_rounds.h"

namespace fs = std::filesystem;
using namespace glyphora::bench;

namespace {

constexpr std::size_t kFilesPerPass = 10000;

bool isTrueTypeName(const fs::path& path) {
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(), ::tolower);
    return extension == ".ttf";
}

std::vector<std::string> fontPathsIn(const fs::path& folder) {
    std::vector<std::string> paths;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file() && isTrueTypeName(entry.path())) {
            paths.push_back(entry.path().string());
        }
    }
    std::sort(paths.begin(), paths.end());
    return paths;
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

void dropCachedPages(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0) {
            ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
            ::close(fd);
        }
    }
}

struct Options {
    std::string folder;
    int rounds = 9;
    bool cold = false;
};

Options parseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--cold") {
            options.cold = true;
        } else if ((arg == "--rounds" || arg == "--passes") && i + 1 < argc) {
            options.rounds = std::max(1, std::atoi(argv[++i]));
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
    const std::vector<std::string> paths = fontPathsIn(folder);
    if (paths.empty()) {
        std::fprintf(stderr, "no *.ttf files in %s\n", folder.c_str());
        return 1;
    }
    std::vector<QString> fileNames;
    for (const std::string& path : paths) {
        fileNames.push_back(QFile::decodeName(fs::path(path).filename().string().c_str()));
    }
    const QString previewFolder = QFile::decodeName(folder.c_str()) + "/";
    const std::vector<FloorFile> floor = floorFiles(paths);
    const std::size_t cycles = (kFilesPerPass + paths.size() - 1) / paths.size();
    const double perPass = static_cast<double>(cycles * paths.size());

    std::size_t sink = 0;
    std::size_t named = 0;
    const auto readerPass = [&] {
        std::vector<glyphora::PreviewEntry> lstPreview2;
        lstPreview2.reserve(fileNames.size());
        for (std::size_t c = 0; c < cycles; ++c) {
            lstPreview2.clear();
            for (const QString& name : fileNames) {
                glyphora::ReadTrueTypeNames(previewFolder, name, lstPreview2);
            }
            sink += lstPreview2.size();
        }
        named = lstPreview2.size();
    };
    const auto floorRun = [&] {
        for (std::size_t c = 0; c < cycles; ++c) {
            sink += floorPass(floor);
        }
    };
    // One untimed pass of each brings the files into the cache.
    readerPass();
    floorRun();

    const PairedFigures figures = pairedRounds(
        options.rounds, [&] { return perPass / secondsOf(floorRun); },
        [&] { return perPass / secondsOf(readerPass); },
        [&] {
            if (options.cold) {
                dropCachedPages(paths);
            }
        });

    std::printf("folder: %s\n", folder.c_str());
    std::printf("files: %zu, of which named: %zu; floor reads per file: %.2f\n", paths.size(),
                named, averageReads(floor));
    std::printf("rounds: %d of %.0f files each side, shuffled order, %s cache\n", options.rounds,
                perPass, options.cold ? "cold" : "warm");
    std::printf("name reader (ReadTrueTypeNames):      %10.0f files/s (median)\n",
                figures.programMedian());
    std::printf("physical floor (open, reads, close):  %10.0f files/s (median)\n",
                figures.referenceMedian());
    std::printf("ratio name reader / floor: %.3f (median of per-round ratios; goal at least 0.7)\n",
                figures.ratioMedian());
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
