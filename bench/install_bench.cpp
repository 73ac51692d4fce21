// Installing 80 real fonts, from the Install click to the closing "Installed 80 fonts", against
// what the job needs of the system: copying the same files into the fonts folder, each flushed
// to the disk (fsync), and one plain `fc-cache` of the fonts folder. Both run in a sealed
// environment (a temporary home, configuration and data folder; a fontconfig configuration with
// the corpus and the user's fonts folder), which is emptied before every turn. In every round
// both run once, in an order shuffled anew; the median of the per-round ratios is the figure.
//
//   install_bench [CORPUS_FOLDER] [--rounds N]   (else $GLYPHORA_CORPUS)
// The 80 fonts are the first 80 *.ttf files of the corpus, in name order.

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "controls/qt_messages.h"
#include "install/font_installation.h"
#include "install/install_state.h"
#include "install/truetype_names.h"
#include "install/ui/installing_dialog.h"
#include "paired_rounds.h"
#include "platform/font_engine_match.h"
#include "platform/fontconfig_font_services.h"
#include "support/null_message_boxes.h"
#include "system/registry_store.h"

namespace {

using namespace glyphora;

constexpr int kFonts = 80;

// Keeps the last information text (the closing message); any warning is a fault of the run.
class NotedMessages : public test::NullMessageBoxes {
public:
    void information(const QString& text) override { last = text; }
    void warning(const QString& text) override {
        ++warnings;
        std::fprintf(stderr, "warning: %s\n", qPrintable(text));
    }
    void error(const QString& text) override {
        ++warnings;
        std::fprintf(stderr, "error: %s\n", qPrintable(text));
    }
    QString last;
    int warnings = 0;
};

// The page around the installation: the selected list is the 80 fonts' entries.
class BenchHost : public InstallHost {
public:
    explicit BenchHost(std::vector<PreviewEntry> entries) : entries_(std::move(entries)) {}
    std::vector<PreviewEntry> selectedEntries() const override { return entries_; }
    void setInstalling(bool) override {}
    void clearSelected() override {}
    void markFirstMainFont() override {}
    void updatePreviewButtons() override {}

private:
    std::vector<PreviewEntry> entries_;
};

QString sealFontconfig(const QString& work, const QString& corpus, const QString& fontsFolder) {
    const QString path = QDir(work).filePath("fonts.conf");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return {};
    }
    QTextStream(&file) << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                       << "<fontconfig>\n  <dir>" << corpus << "</dir>\n  <dir>" << fontsFolder
                       << "</dir>\n  <cachedir>" << QDir(work).filePath("fccache")
                       << "</cachedir>\n</fontconfig>\n";
    return path;
}

// Copies `source` to `destination` and flushes it to the disk.
bool copyAndSync(const QString& source, const QString& destination) {
    QFile in(source);
    QFile out(destination);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    const QByteArray bytes = in.readAll();
    return out.write(bytes) == bytes.size() && out.flush() && ::fsync(out.handle()) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    QString corpus = qEnvironmentVariable("GLYPHORA_CORPUS");
    int rounds = 7;
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--rounds") == 0 && i + 1 < argc) {
            rounds = std::max(1, std::atoi(argv[++i]));
        } else {
            corpus = QString::fromLocal8Bit(argv[i]);
        }
    }
    QStringList names = QDir(corpus).entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name);
    if (names.size() < kFonts) {
        std::fprintf(stderr, "fewer than %d *.ttf files in %s (make_font_corpus.sh)\n", kFonts,
                     qPrintable(corpus));
        return 1;
    }
    names = names.mid(0, kFonts);

    QTemporaryDir work;
    const QString data = work.path() + "/data";
    const QString fontsFolder = data + "/fonts";
    QDir().mkpath(fontsFolder);
    qputenv("HOME", work.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (work.path() + "/config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", data.toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (work.path() + "/cache").toLocal8Bit());
    qputenv("FONTCONFIG_FILE",
            sealFontconfig(work.path(), QDir(corpus).absolutePath(), fontsFolder).toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Font engines are made as the program makes them.
    matchFontEnginesByFile();
    QApplication app(argc, argv);
    // Builds the corpus's cache once, outside every timing.
    QProcess::execute(QStringLiteral("fc-cache"), {QDir(corpus).absolutePath()});

    const QString sourceFolder = QDir(corpus).absolutePath() + u'/';
    std::vector<PreviewEntry> entries;
    for (const QString& name : names) {
        if (std::optional<PreviewEntry> entry = ReadPreviewEntry(sourceFolder, name)) {
            entries.push_back(*entry);
        }
    }
    if (static_cast<int>(entries.size()) != kFonts) {
        std::fprintf(stderr, "only %zu of the %d files have names\n", entries.size(), kFonts);
        return 1;
    }

    FontconfigFontServices fonts(nullptr, FontconfigFontServices::FirstListing::SharedWithQt);
    NotedMessages messages;
    QtMessagePump pump;
    InstallState state;
    state.PreviewFolder = sourceFolder;
    const QString registryPath = work.path() + "/config/glyphora/registry.json";
    BenchHost host(entries);
    TfrmInstalling dialog(state);

    // Before every turn: an empty fonts folder (its cache then out of date), a fresh registry, no
    // font of an earlier turn still added for the run, and Qt's list of fonts loaded.
    const auto reset = [&] {
        for (const QString& name : QDir(fontsFolder).entryList(QDir::Files | QDir::Hidden)) {
            const QString path = fontsFolder + u'/' + name;
            while (fonts.addedCount(path) > 0) {
                fonts.removeFontFile(path);
            }
            QFile::remove(path);
        }
        QFile::remove(registryPath);
        RegistryStore registry(registryPath);
        registry.seedDefaults();
        // The window has painted since the fonts last changed, so Qt's list of fonts, which a
        // change of the added fonts drops, is loaded again when Install is clicked.
        QFontDatabase::families();
        state.FontsFolder = fontsFolder + u'/';
        state.FontsKey = QString::fromLatin1(kNtFontsKey);
    };
    bool allInstalled = true;
    const auto install = [&] {
        FontInstallation installation(state, InstallServices{RegistryStore(registryPath), fonts, messages, pump},
                                      host, &dialog);
        messages.last.clear();
        const double seconds = bench::secondsOf([&] { installation.cmdInstallClick(); });
        allInstalled = allInstalled && messages.last == QStringLiteral("Installed 80 fonts");
        return seconds * 1000;
    };
    const auto reference = [&] {
        return 1000 * bench::secondsOf([&] {
            for (const QString& name : names) {
                copyAndSync(sourceFolder + name, fontsFolder + u'/' + name);
            }
            QProcess::execute(QStringLiteral("fc-cache"), {fontsFolder});
        });
    };
    const bench::PairedFigures figures = bench::pairedRounds(rounds, reference, install, reset);
    reset();

    std::printf("Install of %d fonts from %s, sealed fontconfig with the corpus; %d rounds, "
                "shuffled order\n",
                kFonts, qPrintable(corpus), rounds);
    std::printf("  Install click to \"Installed 80 fonts\":     %8.1f ms (median)\n",
                figures.programMedian());
    std::printf("  copy + fsync each, one fc-cache of the folder: %8.1f ms (median)\n",
                figures.referenceMedian());
    std::printf("  ratio install / reference: %.2f (median of per-round ratios; goal at most 3)\n",
                figures.ratioMedian());
    if (!allInstalled || messages.warnings != 0) {
        std::fprintf(stderr, "an installation did not install all %d fonts\n", kFonts);
        return 1;
    }
    return 0;
}
