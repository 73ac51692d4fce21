// Speed of the whole preview load of the Preview/Install page (Preview Fonts: the loading bar,
// the message pump and the gauge while it reads, the sorted available list, the first sample)
// against the physical floor over the same files: per file, open, the reads the naming rules
// need, close.
//
// Usage: preview_load_bench [FOLDER] [--rounds N] [--type T] [--installed FOLDER] [--repeat]
//                           [--keys N]
//   FOLDER   folder of *.ttf files; else $GLYPHORA_PREVIEW_BENCH_FOLDER; else a temporary folder
//            of 10,000 links to the TrueType fonts installed under /usr/share/fonts
//   --rounds rounds of one load and one floor pass, in shuffled order (default 9); the median of
//            the per-round ratios is reported
//   --type   the entry of the page's file type box (0 TrueType, the default; 2 collections, for
//            the collection corpus of bench/make_collection_corpus.sh; 3 all font files)
//   --installed  a folder of fonts installed through fontconfig beside the machine's for the
//            whole run (a fonts.conf of the benchmark's own, its cache kept in the temporary
//            folder between runs), as a user with many fonts has them
//   --repeat Preview Fonts clicked again on the page between the rounds, after the folder is
//            chosen again (its parent, then it), as a user previews it afresh; without it the
//            page is left between the rounds
//   --keys   after the rounds, N presses of Down in the available list (each moves the sample to
//            the next entry), timed from the key to the painted sample; milliseconds a key
// Files/s counts files of the file list, faces/s the entries they gave.
// The page is shown (on the offscreen platform unless QT_QPA_PLATFORM says otherwise), so that
// the loading bar and the gauge are painted as they would be on the screen.

#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "controls/file_controls.h"
#include "controls/page_control.h"
#include "controls/qt_messages.h"
#include "install/ui/preview_list_box.h"
#include "install/install_state.h"
#include "install/preview_list.h"
#include "install/truetype_names.h"
#include "install/ui/install_page.h"
#include "name_floor.h"
#include "paired_rounds.h"
#include "platform/font_engine_match.h"
#include "platform/fontconfig_font_services.h"
#include "support/null_message_boxes.h"

namespace fs = std::filesystem;
using namespace glyphora;
using namespace glyphora::bench;

namespace {

constexpr int kLinkedFiles = 10000;

// Messages are never shown by a load; any that were would be a fault of the benchmark.
class NoMessages : public test::NullMessageBoxes {
  public:
    void information(const QString&) override { ++shown; }
    void warning(const QString&) override { ++shown; }
    void error(const QString&) override { ++shown; }
    bool confirm(const QString&) override { return ++shown, false; }
    int shown = 0;
};

bool isTrueTypeName(const fs::path& path) {
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(), ::tolower);
    return extension == ".ttf";
}

// A folder of `count` links named f00000.ttf … to the installed TrueType files, in turn.
QString linkInstalledFonts(const QTemporaryDir& dir, int count) {
    std::vector<fs::path> fonts;
    for (const auto& entry : fs::recursive_directory_iterator(
             "/usr/share/fonts", fs::directory_options::skip_permission_denied)) {
        if (entry.is_regular_file() && isTrueTypeName(entry.path())) {
            fonts.push_back(entry.path());
        }
    }
    if (fonts.empty()) {
        return {};
    }
    for (int i = 0; i < count; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "f%05d.ttf", i);
        fs::create_symlink(fonts[static_cast<std::size_t>(i) % fonts.size()],
                           fs::path(dir.path().toStdString()) / name);
    }
    return dir.path();
}

struct Options {
    QString folder;
    int rounds = 9;
    int type = 0;
    QString installed;
    bool repeat = false;
    int keys = 0;
};

Options parseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--rounds" || arg == "--passes") && i + 1 < argc) {
            options.rounds = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--type" && i + 1 < argc) {
            options.type = std::atoi(argv[++i]);
        } else if (arg == "--installed" && i + 1 < argc) {
            options.installed = QDir(QFile::decodeName(argv[++i])).absolutePath();
        } else if (arg == "--repeat") {
            options.repeat = true;
        } else if (arg == "--keys" && i + 1 < argc) {
            options.keys = std::max(0, std::atoi(argv[++i]));
        } else {
            options.folder = QFile::decodeName(argv[i]);
        }
    }
    if (options.folder.isEmpty()) {
        options.folder = qEnvironmentVariable("GLYPHORA_PREVIEW_BENCH_FOLDER");
    }
    return options;
}

// Installs `fonts` for the run through a fonts.conf of its own: the machine's configuration and
// that folder. Its cache stays in the temporary folder, so that a later run finds it built.
bool installThroughFontconfig(const QString& fonts) {
    const QString folder = QDir::temp().filePath(QStringLiteral("glyphora-preview-bench"));
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(QStringLiteral("fonts.conf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    QTextStream out(&file);
    out << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
        << "  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
        << "  <dir>" << fonts << "</dir>\n"
        << "  <cachedir>" << QDir(folder).filePath(QStringLiteral("fccache"))
        << "</cachedir>\n</fontconfig>\n";
    qputenv("FONTCONFIG_FILE", QFile::encodeName(path));
    return true;
}

// The faces fontconfig lists, the machine's and those installed for the run.
int installedFaces() {
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr);
    FcFontSet* set = FcFontList(nullptr, pattern, objects);
    const int count = set != nullptr ? set->nfont : 0;
    if (set != nullptr) {
        FcFontSetDestroy(set);
    }
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return count;
}

// Down pressed `keys` times in the available list, each timed up to the painted sample.
std::vector<double> downKeys(QWidget& sheet, int keys) {
    auto* list = sheet.findChild<PreviewListBox*>(QStringLiteral("lstPreview"));
    list->setFocus();
    list->setCurrentIndex(list->model()->index(0, 0));
    list->entries().select(0);
    std::vector<double> milliseconds;
    for (int key = 0; key < keys; ++key) {
        milliseconds.push_back(1000 * secondsOf([&] {
            QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
            QApplication::sendEvent(list, &down);
            QCoreApplication::processEvents();
        }));
    }
    return milliseconds;
}

// The benchmark's page is the window's only one.
struct StayingOnPage : PageLeaving {
    void setLeavingAllowed(bool) override {}
};

int run(const Options& options, const QString& folder) {
    InstallState state;
    FontconfigFontServices fonts;
    NoMessages messages;
    QtMessagePump pump;
    StayingOnPage leaving;
    // The page made on its sheet, as entering it does in the program, without a window around
    // it: nothing here installs or prints.
    QWidget sheet;
    InstallPage page(
        sheet,
        InstallPageServices{
            state, fonts, messages, pump, {MountedVolume{"/", "", ""}}, leaving, QString()},
        InstallPageSteps{});
    sheet.resize(sheet.sizeHint().expandedTo(QSize(780, 500)));
    sheet.show();
    QCoreApplication::processEvents();

    page.setFileType(options.type);
    page.openFolder(QDir(folder).absolutePath());
    page.canPreviewFonts();  // a big folder's file list is complete once this answers
    const QStringList files = sheet.findChild<FileListBox*>(QStringLiteral("File1"))->fileNames();
    if (files.isEmpty()) {
        std::fprintf(
            stderr, "no %s files in %s\n",
            qPrintable(sheet.findChild<FilterComboBox*>(QStringLiteral("Filter1"))->currentText()),
            qPrintable(folder));
        return 1;
    }
    const QString previewFolder =
        sheet.findChild<DirectoryListBox*>(QStringLiteral("Dir1"))->Directory() + QLatin1Char('/');

    std::vector<std::string> paths;
    for (const QString& file : files) {
        paths.push_back(QFile::encodeName(previewFolder + file).toStdString());
    }
    const std::vector<FloorFile> floor = floorFiles(paths);

    std::size_t sink = 0;
    const auto loadPass = [&] {
        page.previewFonts();
        sink += static_cast<std::size_t>(page.availableFonts().count());
    };
    // The page left, which empties its lists and removes the sample's font, and the file type
    // chosen again; or, for a repeated Preview Fonts, the folder chosen again as a user does to
    // preview it afresh (its parent, then it), which empties the lists on the page and keeps the
    // sample's font (Preview Fonts stays disabled while the lists hold the folder's fonts).
    const QString parent = QFileInfo(QDir(folder).absolutePath()).absolutePath();
    const auto reset = [&] {
        if (options.repeat) {
            page.openFolder(parent);
            page.openFolder(QDir(folder).absolutePath());
        } else {
            page.leave();
        }
        page.setFileType(options.type);
        if (!page.canPreviewFonts()) {
            std::fprintf(stderr, "Preview Fonts is not available after the reset\n");
            std::exit(1);
        }
    };

    // A first round of each, untimed, brings the files into the cache.
    sink += floorPass(floor);
    loadPass();
    const int listed = page.availableFonts().count();
    const double n = static_cast<double>(files.size());
    const PairedFigures figures = pairedRounds(
        options.rounds, [&] { return n / secondsOf([&] { sink += floorPass(floor); }); },
        [&] { return n / secondsOf(loadPass); }, reset);

    std::printf("folder: %s\n", qPrintable(folder));
    std::printf("installed faces: %d%s%s\n", installedFaces(),
                options.installed.isEmpty() ? "" : ", with ", qPrintable(options.installed));
    std::printf("between rounds: %s\n",
                options.repeat ? "Preview Fonts again on the page" : "the page left");
    std::printf("files: %lld, listed: %d; floor reads per file: %.2f\n",
                static_cast<long long>(files.size()), listed, averageReads(floor));
    std::printf("rounds: %d, shuffled order, warm cache\n", options.rounds);
    const double facesPerFile = listed / n;
    std::printf("whole preview load (cmdPreviewClick):  %10.0f files/s %10.0f faces/s (median)\n",
                figures.programMedian(), figures.programMedian() * facesPerFile);
    std::printf("physical floor (open, reads, close):   %10.0f files/s (median)\n",
                figures.referenceMedian());
    std::printf("ratio whole load / floor: %.3f (median of per-round ratios; goal at least 0.7)\n",
                figures.ratioMedian());
    if (options.keys > 0) {
        // The keys go through the folder's fonts, loaded again when the floor's turn came last.
        if (page.availableFonts().count() == 0) {
            loadPass();
        }
        const std::vector<double> keys = downKeys(sheet, options.keys);
        double total = 0;
        for (const double key : keys) {
            total += key;
        }
        std::printf("Down in the available list, %d keys: %.2f ms a key (median), %.2f (mean)\n",
                    options.keys, median(keys), total / static_cast<double>(keys.size()));
    }
    return sink == 0 || messages.shown != 0 ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Font engines are made as the program makes them.
    matchFontEnginesByFile();
    // The fonts installed for the run are in place before Qt or fontconfig first look.
    const Options options = parseOptions(argc, argv);
    if (!options.installed.isEmpty() && !installThroughFontconfig(options.installed)) {
        std::fprintf(stderr, "cannot write a fonts.conf in the temporary folder\n");
        return 1;
    }
    QApplication app(argc, argv);
    if (!options.folder.isEmpty()) {
        return run(options, options.folder);
    }
    const QTemporaryDir links;
    const QString folder = linkInstalledFonts(links, kLinkedFiles);
    if (folder.isEmpty()) {
        std::fprintf(stderr, "no TrueType fonts under /usr/share/fonts\n");
        return 1;
    }
    return run(options, folder);
}
