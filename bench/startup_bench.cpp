// Start-up of Glyphora up to the first paint of its main window, beside a minimal Qt program
// that only enumerates the same fonts. Each start is a fresh process (this program runs itself
// with a role), on the offscreen platform, with fontconfig's cache warmed first. In every round
// both run once, in an order shuffled anew each round; the figures are the medians of the
// rounds and the median of the per-round ratios. Peak resident memory is each child's own, as
// the kernel reports it when the child ends (getrusage of that child).
//
//   startup_bench [--corpus FOLDER]... [--rounds N] [--widgets-reference]
//
// With --open PATH (once or more) Glyphora starts with those paths on its command line and is
// timed up to the painted sample of the Preview/Install page, after the command line's moves;
// the reference is then the floor of that job: a Qt Widgets program that adds the first path's
// font file and shows a sample in its first face, ended at the end of the sample's first paint.
// With --open-files FOLDER, Glyphora starts with the first 80 font files of FOLDER named
// against Glyphora started with the folder itself (--count N for another number of files).
//
// With --widgets-reference the reference is instead a minimal Qt Widgets window listing the
// families: a QApplication, a QListWidget filled with QFontDatabase::families(), shown, and
// ended at the end of its first paint.
//
// Measures the machine's fonts and, for each corpus folder, the machine's fonts plus that
// folder.

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <QApplication>
#include <QGuiApplication>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/ui/command_line_start.h"
#include "app/ui/glyphora_application.h"
#include "app/ui/program_windows.h"
#include "app/ui/splash.h"
#include "bench_program.h"
#include "paired_rounds.h"
#include "platform/font_engine_match.h"
#include "platform/qfont_for_face.h"

extern char** environ;

namespace {

using namespace glyphora;

long long monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// The line a child prints when it has reached its goal: the clock, then what it saw.
void reportReady(const QString& what) {
    std::printf("ready %lld %s\n", monotonicNanoseconds(), qPrintable(what));
    std::fflush(stdout);
}

// Notes the first paint of any control of the main window, and reports once that whole paint
// has been done.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget& window, const QString& what) : window_(window), what_(what) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &window_) {
            seen_ = true;
            QTimer::singleShot(0, [this] {
                reportReady(what_);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    QWidget& window_;
    QString what_;
    bool seen_ = false;
};

// The role of a child: start Glyphora as the program does, up to the main window's first paint.
int runGlyphora(int argc, char** argv, const QString& programFolder) {
    synthesizeBoldAtEverySize();
    matchFontEnginesByFile();
    bench::SilentBoxes messages;
    GlyphoraApplication app(argc, argv, messages);
    // Made before the splash, as the program makes its font services: the fonts are listed on
    // a thread of their own while the splash and the windows are made.
    bench::BenchProgram program(programFolder);
    auto* frmSplash = new TfrmSplash;
    frmSplash->show();
    frmSplash->repaint();
    QCoreApplication::processEvents();

    ProgramWindows windows(program.services());
    windows.dismissSplashWhenShown(frmSplash);
    const QStringList opened = QCoreApplication::arguments().mid(3);
    FirstPaint firstPaint(
        windows.frmMain,
        QStringLiteral("fonts %1").arg(windows.frmMain.state().catalogue.FontCount));
    if (opened.isEmpty()) {
        app.installEventFilter(&firstPaint);
    }
    windows.frmMain.show();
    if (!opened.isEmpty()) {
        // As the program does once the window is up; the sample is painted when it returns.
        QTimer::singleShot(0, &windows.frmMain, [&windows, &opened] {
            openStartRequest(windows.frmMain,
                             parseCommandLine(opened, QDir::currentPath(), probePath));
            QCoreApplication::processEvents();
            auto* label = windows.frmMain.findChild<QLabel*>(QStringLiteral("lblPreviewSample"));
            reportReady(label != nullptr ? label->text() : QStringLiteral("no sample"));
            std::_Exit(0);
        });
    }
    return QCoreApplication::exec();
}

// The role of a child: the floor of showing a font file's sample, a Qt Widgets program that adds
// the file and shows a sample in its first face, up to the end of the sample's first paint.
int runFileFloor(int argc, char** argv, const QString& file) {
    QApplication app(argc, argv);
    const int id = QFontDatabase::addApplicationFont(file);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        return 1;
    }
    QPlainTextEdit sample(QStringLiteral("AaBbCc 0123 \u6c38\u5b57"));
    QFont font(families.first());
    font.setPointSize(24);
    font.setStyleStrategy(QFont::NoFontMerging);
    sample.setFont(font);
    FirstPaint firstPaint(sample, QStringLiteral("sample: ") + families.first());
    app.installEventFilter(&firstPaint);
    sample.resize(600, 300);
    sample.show();
    return QCoreApplication::exec();
}

// The role of a child: a minimal Qt program that enumerates the same fonts.
int runReference(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList families = QFontDatabase::families();
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_STYLE, FC_FONTFORMAT, FC_SCALABLE,
                                            nullptr);
    FcFontSet* set = FcFontList(nullptr, pattern, objects);
    reportReady(QStringLiteral("families %1 faces %2")
                    .arg(families.size())
                    .arg(set != nullptr ? set->nfont : 0));
    FcFontSetDestroy(set);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    std::_Exit(families.isEmpty() ? 1 : 0);
}

// The role of a child: a minimal Qt Widgets window that lists the families, up to the end of
// its first paint.
int runWidgetsReference(int argc, char** argv) {
    QApplication app(argc, argv);
    QListWidget list;
    list.addItems(QFontDatabase::families());
    FirstPaint firstPaint(list, QStringLiteral("families %1").arg(list.count()));
    app.installEventFilter(&firstPaint);
    list.show();
    return QCoreApplication::exec();
}

// The reference child's role.
const char* referenceRole = "--child-reference";

// Set when a child did not get ready: the benchmark then ends with a failure.
bool childFailed = false;

struct Start {
    double milliseconds = 0;
    double peakMegabytes = 0;
    QString seen;
};

// Starts this program in `role` once and waits for it.
Start startChild(const char* role, const std::vector<std::string>& environment,
                 const QString& programFolder, const QStringList& extra = {}) {
    int out[2];
    if (::pipe(out) != 0) {
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    // What Qt says on the way is no figure; a child that fails says so through its status.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const std::string self = QCoreApplication::applicationFilePath().toStdString();
    const std::string folder = programFolder.toStdString();
    std::vector<std::string> extraArgs;
    for (const QString& arg : extra) {
        extraArgs.push_back(QFile::encodeName(arg).toStdString());
    }
    std::vector<char*> args{const_cast<char*>(self.c_str()), const_cast<char*>(role),
                            const_cast<char*>(folder.c_str())};
    for (std::string& arg : extraArgs) {
        args.push_back(arg.data());
    }
    args.push_back(nullptr);
    std::vector<char*> env;
    for (const std::string& entry : environment) {
        env.push_back(const_cast<char*>(entry.c_str()));
    }
    env.push_back(nullptr);
    const long long started = monotonicNanoseconds();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, self.c_str(), &actions, nullptr, args.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    std::string text;
    char buffer[512];
    for (ssize_t got; (got = ::read(out[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(out[0]);
    Start start;
    if (spawned != 0) {
        std::fprintf(stderr, "cannot start %s\n", role);
        childFailed = true;
        return start;
    }
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    start.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
    long long ready = 0;
    char seen[256] = {};
    const std::size_t line = text.find("ready ");
    if (line == std::string::npos ||
        std::sscanf(text.c_str() + line, "ready %lld %255[^\n]", &ready, seen) < 1 ||
        !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not get ready (status %d): %s\n", role, status, text.c_str());
        childFailed = true;
        return start;
    }
    start.milliseconds = static_cast<double>(ready - started) / 1e6;
    start.seen = QString::fromLocal8Bit(seen);
    return start;
}

// A fonts.conf with the machine's configuration and, when given, one more folder.
QString writeFontsConf(const QString& folder, const QString& extraFonts, int number) {
    const QString path = QDir(folder).filePath(QStringLiteral("fonts-%1.conf").arg(number));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return {};
    }
    QTextStream out(&file);
    out << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
        << "  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n";
    if (!extraFonts.isEmpty()) {
        out << "  <dir>" << extraFonts << "</dir>\n";
    }
    out << "  <cachedir>" << QDir(folder).filePath("fccache") << "</cachedir>\n</fontconfig>\n";
    return path;
}

std::vector<std::string> childEnvironment(const QString& conf) {
    std::vector<std::string> env;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        if (text.rfind("FONTCONFIG_FILE=", 0) != 0 && text.rfind("QT_QPA_PLATFORM=", 0) != 0 &&
            text.rfind("CUPS_SERVER=", 0) != 0) {
            env.push_back(text);
        }
    }
    env.push_back("FONTCONFIG_FILE=" + conf.toStdString());
    env.push_back("QT_QPA_PLATFORM=offscreen");
    env.push_back("CUPS_SERVER=/nonexistent/glyphora-bench.sock");
    return env;
}

// What each side's child is started with.
struct Sides {
    const char* referenceRole;
    QStringList referenceArgs;
    QStringList glyphoraArgs;
};

void measure(const QString& label, const QString& conf, int rounds, const QString& programFolder,
             const Sides& sides) {
    const std::vector<std::string> env = childEnvironment(conf);
    // Two starts of each first, so that fontconfig's cache is built and the files are read.
    for (int i = 0; i < 2; ++i) {
        startChild(sides.referenceRole, env, programFolder, sides.referenceArgs);
        startChild("--child-glyphora", env, programFolder, sides.glyphoraArgs);
    }
    Start reference;
    Start glyphora;
    std::vector<double> referenceMemory;
    std::vector<double> glyphoraMemory;
    std::vector<double> memoryRatios;
    const bench::PairedFigures time = bench::pairedRounds(
        rounds,
        [&] {
            reference = startChild(sides.referenceRole, env, programFolder, sides.referenceArgs);
            referenceMemory.push_back(reference.peakMegabytes);
            return reference.milliseconds;
        },
        [&] {
            glyphora = startChild("--child-glyphora", env, programFolder, sides.glyphoraArgs);
            glyphoraMemory.push_back(glyphora.peakMegabytes);
            return glyphora.milliseconds;
        });
    for (std::size_t i = 0; i < glyphoraMemory.size(); ++i) {
        memoryRatios.push_back(glyphoraMemory[i] / referenceMemory[i]);
    }
    std::printf("%s\n", qPrintable(label));
    std::printf("  reference: %s; glyphora: %s\n", qPrintable(reference.seen),
                qPrintable(glyphora.seen));
    std::printf("  start-up   reference %8.1f ms   glyphora %8.1f ms   ratio %.2f\n",
                time.referenceMedian(), time.programMedian(), time.ratioMedian());
    std::printf("  peak RSS   reference %8.1f MB   glyphora %8.1f MB   ratio %.2f\n",
                bench::median(referenceMemory), bench::median(glyphoraMemory),
                bench::median(memoryRatios));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && qstrcmp(argv[1], "--child-glyphora") == 0) {
        return runGlyphora(argc, argv, QString::fromLocal8Bit(argv[2]));
    }
    if (argc >= 2 && qstrcmp(argv[1], "--child-reference") == 0) {
        return runReference(argc, argv);
    }
    if (argc >= 2 && qstrcmp(argv[1], "--child-widgets") == 0) {
        return runWidgetsReference(argc, argv);
    }
    if (argc >= 4 && qstrcmp(argv[1], "--child-file-floor") == 0) {
        return runFileFloor(argc, argv, QFile::decodeName(argv[3]));
    }
    QCoreApplication app(argc, argv);
    QStringList corpora;
    QStringList opened;
    QString filesFolder;
    int count = 80;
    int rounds = 9;
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--widgets-reference") == 0) {
            referenceRole = "--child-widgets";
        } else if (i + 1 >= argc) {
            break;
        } else if (qstrcmp(argv[i], "--open") == 0) {
            opened << QFileInfo(QFile::decodeName(argv[++i])).absoluteFilePath();
        } else if (qstrcmp(argv[i], "--open-files") == 0) {
            filesFolder = QFileInfo(QFile::decodeName(argv[++i])).absoluteFilePath();
        } else if (qstrcmp(argv[i], "--count") == 0) {
            count = std::max(1, atoi(argv[++i]));
        } else if (qstrcmp(argv[i], "--corpus") == 0) {
            corpora << QString::fromLocal8Bit(argv[++i]);
        } else if (qstrcmp(argv[i], "--rounds") == 0 || qstrcmp(argv[i], "--runs") == 0) {
            rounds = std::max(1, atoi(argv[++i]));
        }
    }
    QTemporaryDir work;
    const QString programFolder = work.path() + "/";
    std::printf("start-up to the first paint of the main window; %d rounds, shuffled order, "
                "medians (ratio: median of per-round ratios)\n",
                rounds);
    std::printf("reference: %s\n", qstrcmp(referenceRole, "--child-widgets") == 0
                                       ? "a Qt Widgets window listing the families"
                                       : "a Qt program enumerating the fonts");
    Sides sides{referenceRole, {}, {}};
    if (!opened.isEmpty()) {
        sides = {"--child-file-floor", {opened.first()}, opened};
        std::printf("glyphora %s, to the painted sample; reference: a Qt program showing the "
                    "file's first face\n",
                    qPrintable(opened.join(' ')));
    } else if (!filesFolder.isEmpty()) {
        QStringList files;
        for (const QString& name : QDir(filesFolder).entryList(
                 {"*.ttf", "*.otf", "*.ttc", "*.otc"}, QDir::Files, QDir::Name)) {
            if (files.size() < count) {
                files << QDir(filesFolder).filePath(name);
            }
        }
        sides = {"--child-glyphora", {filesFolder}, files};
        std::printf("glyphora with %lld files of %s named, to the painted sample; reference: "
                    "glyphora with the folder\n",
                    static_cast<long long>(files.size()), qPrintable(filesFolder));
    }
    measure(QStringLiteral("machine's fonts"), writeFontsConf(work.path(), {}, 0), rounds,
            programFolder, sides);
    for (int i = 0; i < corpora.size(); ++i) {
        measure(QStringLiteral("with the corpus %1").arg(corpora[i]),
                writeFontsConf(work.path(), corpora[i], i + 1), rounds, programFolder, sides);
    }
    if (corpora.isEmpty()) {
        std::printf("(no --corpus FOLDER given: make one with make_font_corpus.sh)\n");
    }
    return childFailed ? 1 : 0;
}
