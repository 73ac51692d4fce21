// Paging through the Show All Selected page of the real main window with every font of a
// corpus selected: the corpus is the only folder of a sealed fontconfig configuration, the
// window is built on the real font services, Select All is clicked, the page is entered and
// Page Down is pressed until the bottom is reached, each step painted before the next.
//
// Each pass from the top runs in a fresh process, so that it meets every row's font for the
// first time, at one of two paces:
//  - back to back: the next key is pressed as soon as the step's events are done, leaving the
//    program no idle time at all;
//  - at key-repeat speed: the next key comes one key-repeat interval (the platform's
//    auto-repeat rate, 30 a second) after the previous one, as a held Page Down delivers it,
//    and the window's events run in between; a step is timed from when its key is due (or from
//    the end of the previous step, when that is later), so time the program spends on idle
//    work past a key's arrival counts in the step.
// The back-to-back process then pages through once more from the top, when the fonts are
// known. Prints the median over rounds of each pass's median step, and its mean step.
//
//   show_all_paging_bench [CORPUS_FOLDER] [--rounds N]    (else $GLYPHORA_CORPUS; 3 rounds)

#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "catalogue/ui/main_page.h"
#include "app/ui/mainform.h"
#include "controls/page_control.h"
#include "controls/scroll_box.h"
#include "bench_program.h"
#include "paired_rounds.h"
#include "sealed_fontconfig.h"
#include "platform/font_engine_match.h"

namespace {

using namespace glyphora;
using Clock = std::chrono::steady_clock;


struct Pass {
    std::vector<double> steps;  // milliseconds
    double mean() const {
        double sum = 0;
        for (double step : steps) {
            sum += step;
        }
        return steps.empty() ? 0 : sum / static_cast<double>(steps.size());
    }
};

void press(QWidget& target, int key) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(&target, &up);
}

// Runs the window's events, timers included, until `until`.
void runEventsUntil(Clock::time_point until) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
    if (left.count() <= 0) {
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(left, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

double millisecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Page Down from the top to the bottom, each step with its paint; with `repeatMs` above 0, at
// most one key every `repeatMs`, the window's events running in between.
Pass pageThrough(TfrmMain& window, ScrollBox& box, double repeatMs) {
    // Keys go where the program's key preview sees them: to the control with the focus.
    QWidget& target = window.focusWidget() != nullptr ? *window.focusWidget() : window;
    press(target, Qt::Key_Home);
    QCoreApplication::processEvents();
    const auto repeat = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double, std::milli>(repeatMs));
    Pass pass;
    int last = -1;
    Clock::time_point due = Clock::now() + repeat;
    while (box.VertPosition() != last) {
        last = box.VertPosition();
        Clock::time_point start = Clock::now();
        if (repeatMs > 0) {
            runEventsUntil(due);
            start = due;
        }
        press(target, Qt::Key_PageDown);
        QCoreApplication::processEvents();
        const Clock::time_point end = Clock::now();
        pass.steps.push_back(millisecondsBetween(start, end));
        due = std::max(start + repeat, end);
    }
    return pass;
}

// What one process measured, sent to the parent through a pipe.
struct Run {
    int fonts = 0;
    int selected = 0;
    int steps = 0;
    int repeatRate = 0;
    double firstMedian = 0;
    double firstMean = 0;
    double secondMedian = 0;
    double secondMean = 0;
    bool ok = false;
};

// Builds the window on the sealed configuration and pages through it: once at key-repeat
// speed, or back to back twice.
Run measureInWindow(int argc, char** argv, const QString& work, bool atKeyRepeat) {
    qputenv("FONTCONFIG_FILE", QDir(work).filePath("fonts.conf").toLocal8Bit());
    qputenv("HOME", work.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (work + "/config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (work + "/data").toLocal8Bit());
    qputenv("CUPS_SERVER", "/nonexistent/glyphora-bench.sock");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Font engines are made as the program makes them.
    matchFontEnginesByFile();
    QApplication app(argc, argv);

    bench::BenchProgram program(work + "/");
    TfrmMain window(program.services());
    window.show();
    while (window.windowHandle() == nullptr || !window.windowHandle()->isExposed()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    QCoreApplication::processEvents();
    window.tabMain->findChild<QPushButton*>(QStringLiteral("cmdSelectAll"))->click();
    window.PageControl1->setCurrentWidget(window.tabShowAll);
    QCoreApplication::processEvents();
    Run run;
    if (window.PageControl1->currentWidget() != window.tabShowAll) {
        std::fprintf(stderr, "the Show All Selected page could not be entered\n");
        return run;
    }
    ScrollBox& box = *window.tabShowAll->findChild<ScrollBox*>(QStringLiteral("ScrollBox1"));
    run.repeatRate = QGuiApplication::styleHints()->keyboardAutoRepeatRate();
    const Pass first =
        pageThrough(window, box, atKeyRepeat ? 1000.0 / std::max(1, run.repeatRate) : 0.0);
    run.firstMedian = bench::median(first.steps);
    run.firstMean = first.mean();
    if (!atKeyRepeat) {
        const Pass second = pageThrough(window, box, 0.0);
        run.secondMedian = bench::median(second.steps);
        run.secondMean = second.mean();
    }
    run.fonts = window.state().catalogue.FontCount;
    run.selected =
        static_cast<int>(window.tabMain->findChild<QListWidget*>(QStringLiteral("lstFonts"))
                             ->selectedItems()
                             .size());
    run.steps = static_cast<int>(first.steps.size());
    run.ok = run.steps > 1;
    return run;
}

// Runs measureInWindow in a child process of its own, so that Qt and fontconfig start afresh.
Run measureInChild(int argc, char** argv, const QString& work, bool atKeyRepeat) {
    int ends[2];
    Run run;
    if (pipe(ends) != 0) {
        return run;
    }
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        const Run measured = measureInWindow(argc, argv, work, atKeyRepeat);
        const bool sent = write(ends[1], &measured, sizeof measured) == sizeof measured;
        // No destructors: the parent's temporary folder stays.
        _exit(sent ? 0 : 1);
    }
    close(ends[1]);
    if (child > 0 && read(ends[0], &run, sizeof run) != sizeof run) {
        run = Run{};
    }
    close(ends[0]);
    if (child > 0) {
        waitpid(child, nullptr, 0);
    }
    return run;
}

}  // namespace

int main(int argc, char** argv) {
    QString corpus = qEnvironmentVariable("GLYPHORA_CORPUS");
    int rounds = 3;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == QLatin1String("--rounds") && i + 1 < argc) {
            rounds = std::max(1, std::atoi(argv[++i]));
        } else {
            corpus = argument;
        }
    }
    if (corpus.isEmpty() || !QDir(corpus).exists()) {
        std::fprintf(stderr, "no corpus folder %s (make one with make_font_corpus.sh)\n",
                     qPrintable(corpus));
        return 1;
    }
    QTemporaryDir work;
    if (bench::sealFontconfig(work.path(), QDir(corpus).absolutePath()).isEmpty()) {
        std::fprintf(stderr, "no fontconfig configuration could be written\n");
        return 1;
    }
    int qtArgc = 1;
    std::vector<double> backToBack, backToBackMean, keyRepeat, keyRepeatMean, second, secondMean;
    Run shape;
    std::mt19937 shuffle(20261221u);
    for (int round = 0; round < rounds; ++round) {
        const bool keyRepeatFirst = (shuffle() & 1u) != 0;
        for (int turn = 0; turn < 2; ++turn) {
            const bool atKeyRepeat = (turn == 0) == keyRepeatFirst;
            const Run run = measureInChild(qtArgc, argv, work.path(), atKeyRepeat);
            if (!run.ok) {
                std::fprintf(stderr, "a pass through the view failed\n");
                return 1;
            }
            shape = run;
            if (atKeyRepeat) {
                keyRepeat.push_back(run.firstMedian);
                keyRepeatMean.push_back(run.firstMean);
            } else {
                backToBack.push_back(run.firstMedian);
                backToBackMean.push_back(run.firstMean);
                second.push_back(run.secondMedian);
                secondMean.push_back(run.secondMean);
            }
        }
    }

    std::printf("Show All Selected, Page Down through the whole view, sealed fontconfig with %s\n",
                qPrintable(corpus));
    std::printf("  fonts in the list: %d, selected: %d; steps a pass: %d; %d rounds, each pass "
                "from the top in a fresh process\n",
                shape.fonts, shape.selected, shape.steps, rounds);
    std::printf("  first pass, at key-repeat speed (%d a second), events run between keys:\n"
                "               median %7.2f ms a step, mean %7.2f ms (goal at most 16)\n",
                shape.repeatRate, bench::median(keyRepeat), bench::median(keyRepeatMean));
    std::printf("  first pass, back to back, no idle time:\n"
                "               median %7.2f ms a step, mean %7.2f ms\n",
                bench::median(backToBack), bench::median(backToBackMean));
    std::printf("  second pass, back to back, every font known:\n"
                "               median %7.2f ms a step, mean %7.2f ms (goal at most 16)\n",
                bench::median(second), bench::median(secondMean));
    return 0;
}
