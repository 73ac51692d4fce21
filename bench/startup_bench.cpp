// Start-up of Glyphora up to the moment the first font is shown, beside a minimal Qt program
// that only enumerates the same fonts. Each start is a fresh process (this program runs itself
// with a role), on the offscreen platform, with fontconfig's cache warmed first.
//
//   startup_bench [--corpus FOLDER] [--runs N]
//
// Prints the median time of both for the machine's fonts and, with a corpus folder, for the
// machine's fonts plus that folder, and the ratio of Glyphora to the reference.

#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/ui/mainform.h"
#include "controls/user_interaction.h"
#include "platform/cups_printer_services.h"
#include "platform/current_printer_device.h"
#include "platform/fontconfig_font_services.h"

namespace {

using namespace glyphora;

// Answers nothing; the benchmark shows no dialogs.
class SilentBoxes : public MessageBoxes {
public:
    void information(const QString&) override {}
    void warning(const QString&) override {}
    void error(const QString& text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
    bool confirm(const QString&) override { return false; }
};

class NoSetup : public PrintSetupDialog {
public:
    bool execute(PrinterServices&) override { return false; }
};

// The role of a child: start Glyphora's main window and show the first font.
int runGlyphora(int argc, char** argv, const QString& programFolder) {
    QApplication app(argc, argv);
    FontconfigFontServices fonts(nullptr, FontconfigFontServices::FirstListing::SharedWithQt);
    CupsPrinterServices printers(fonts);
    NoSetup setup;
    SilentBoxes messages;
    QtMessagePump pump;
    CurrentPrinterDevice currentPrinter(fonts, printers);
    MainformServices services{fonts,
                              printers,
                              setup,
                              messages,
                              pump,
                              programFolder,
                              programFolder + "registry.json",
                              [](const QString&) {},
                              [] { return 1280; },
                              [&currentPrinter]() -> PrinterDevice& {
                                  return currentPrinter.device();
                              }};
    TfrmMain window(services);
    window.show();
    std::printf("fonts %d\n", window.state().FontCount);
    return window.state().CurrentFontName.isEmpty() ? 1 : 0;
}

// The role of a child: a minimal Qt program that enumerates the same fonts.
int runReference(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList families = QFontDatabase::families();
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_STYLE, FC_FONTFORMAT, FC_SCALABLE,
                                            nullptr);
    FcFontSet* set = FcFontList(nullptr, pattern, objects);
    std::printf("families %lld faces %d\n", static_cast<long long>(families.size()),
                set != nullptr ? set->nfont : 0);
    FcFontSetDestroy(set);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return families.isEmpty() ? 1 : 0;
}

// Median wall time in milliseconds of `runs` starts of this program in `role`.
double medianStart(const QString& role, const QProcessEnvironment& env, int runs,
                   const QString& programFolder, QString* output) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QProcess child;
        child.setProcessEnvironment(env);
        QElapsedTimer timer;
        timer.start();
        child.start(QCoreApplication::applicationFilePath(), {role, programFolder});
        child.waitForFinished(120000);
        times.push_back(timer.nsecsElapsed() / 1e6);
        *output = QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed();
        if (child.exitCode() != 0) {
            std::fprintf(stderr, "%s failed: %s\n", qPrintable(role),
                         child.readAllStandardError().constData());
        }
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// A fonts.conf with the machine's configuration and, when given, one more folder.
QString writeFontsConf(const QString& folder, const QString& extraFonts) {
    const QString path = QDir(folder).filePath(extraFonts.isEmpty() ? "machine.conf" : "corpus.conf");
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

void measure(const char* label, const QString& conf, int runs, const QString& programFolder) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("FONTCONFIG_FILE", conf);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("CUPS_SERVER", "/nonexistent/glyphora-bench.sock");
    QString glyphoraOut;
    QString referenceOut;
    // One start of each first, so that fontconfig's cache is built and the files are read.
    medianStart("--child-reference", env, 1, programFolder, &referenceOut);
    medianStart("--child-glyphora", env, 1, programFolder, &glyphoraOut);
    const double reference = medianStart("--child-reference", env, runs, programFolder, &referenceOut);
    const double glyphora = medianStart("--child-glyphora", env, runs, programFolder, &glyphoraOut);
    std::printf("%-16s reference %8.1f ms (%s)   glyphora %8.1f ms (%s)   ratio %.2f\n", label,
                reference, qPrintable(referenceOut), glyphora, qPrintable(glyphoraOut),
                glyphora / reference);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && qstrcmp(argv[1], "--child-glyphora") == 0) {
        return runGlyphora(argc, argv, QString::fromLocal8Bit(argv[2]));
    }
    if (argc >= 2 && qstrcmp(argv[1], "--child-reference") == 0) {
        return runReference(argc, argv);
    }
    QCoreApplication app(argc, argv);
    QString corpus;
    int runs = 5;
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "--corpus") == 0) {
            corpus = QString::fromLocal8Bit(argv[++i]);
        } else if (qstrcmp(argv[i], "--runs") == 0) {
            runs = std::max(1, atoi(argv[++i]));
        }
    }
    QTemporaryDir work;
    const QString programFolder = work.path() + "/";
    std::printf("start-up to the first font shown, median of %d starts\n", runs);
    measure("machine's fonts", writeFontsConf(work.path(), {}), runs, programFolder);
    if (!corpus.isEmpty()) {
        measure("with the corpus", writeFontsConf(work.path(), corpus), runs, programFolder);
    } else {
        std::printf("(no --corpus FOLDER given: make one with make_font_corpus.sh)\n");
    }
    return 0;
}
