// Paging through the Show All Selected page of the real main window with every font of a
// corpus selected: the corpus is the only folder of a sealed fontconfig configuration, the
// window is built on the real font services, Select All is clicked, the page is entered and
// Page Down is pressed until the bottom is reached, each step painted before the next. Prints
// the time a step takes (median and mean) for the first pass, when each row's font is met for
// the first time, and for a second pass from the top.
//
//   show_all_paging_bench [CORPUS_FOLDER]    (else $GLYPHORA_CORPUS)

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/ui/main_page.h"
#include "app/ui/mainform.h"
#include "controls/page_control.h"
#include "controls/scroll_box.h"
#include "bench_program.h"
#include "paired_rounds.h"
#include "views/ui/view_pages.h"

namespace {

using namespace glyphora;
using Clock = std::chrono::steady_clock;

// A fonts.conf that lists the corpus folder alone, with a cache folder of its own.
QString sealFontconfig(const QString& work, const QString& corpus) {
    const QString path = QDir(work).filePath("fonts.conf");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return {};
    }
    QTextStream(&file) << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                       << "<fontconfig>\n  <dir>" << corpus << "</dir>\n  <cachedir>"
                       << QDir(work).filePath("fccache") << "</cachedir>\n</fontconfig>\n";
    return path;
}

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

// Page Down from the top to the bottom, each step with its paint.
Pass pageThrough(TfrmMain& window, ScrollBox& box) {
    // Keys go where the program's key preview sees them: to the control with the focus.
    QWidget& target = window.focusWidget() != nullptr ? *window.focusWidget() : window;
    press(target, Qt::Key_Home);
    QCoreApplication::processEvents();
    Pass pass;
    int last = -1;
    while (box.VertPosition() != last) {
        last = box.VertPosition();
        const Clock::time_point start = Clock::now();
        press(target, Qt::Key_PageDown);
        QCoreApplication::processEvents();
        pass.steps.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return pass;
}

}  // namespace

int main(int argc, char** argv) {
    QString corpus = argc > 1 ? QString::fromLocal8Bit(argv[1]) : qEnvironmentVariable("GLYPHORA_CORPUS");
    if (corpus.isEmpty() || !QDir(corpus).exists()) {
        std::fprintf(stderr, "no corpus folder %s (make one with make_font_corpus.sh)\n",
                     qPrintable(corpus));
        return 1;
    }
    QTemporaryDir work;
    const QString conf = sealFontconfig(work.path(), QDir(corpus).absolutePath());
    qputenv("FONTCONFIG_FILE", conf.toLocal8Bit());
    qputenv("HOME", work.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (work.path() + "/config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (work.path() + "/data").toLocal8Bit());
    qputenv("CUPS_SERVER", "/nonexistent/glyphora-bench.sock");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);

    bench::BenchProgram program(work.path() + "/");
    TfrmMain window(program.services());
    window.show();
    while (window.windowHandle() == nullptr || !window.windowHandle()->isExposed()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    QCoreApplication::processEvents();
    window.tabMain->cmdSelectAll->click();
    window.PageControl1->setCurrentWidget(window.tabShowAll);
    QCoreApplication::processEvents();
    if (window.PageControl1->currentWidget() != window.tabShowAll) {
        std::fprintf(stderr, "the Show All Selected page could not be entered\n");
        return 1;
    }
    ScrollBox& box = *window.tabShowAll->ScrollBox1;
    const Pass first = pageThrough(window, box);
    const Pass second = pageThrough(window, box);

    std::printf("Show All Selected, Page Down through the whole view, sealed fontconfig with %s\n",
                qPrintable(corpus));
    std::printf("  fonts in the list: %d, selected: %d; steps a pass: %zu\n",
                window.state().FontCount,
                static_cast<int>(window.tabMain->lstFonts->selectedItems().size()),
                first.steps.size());
    std::printf("  first pass:  median %7.2f ms a step, mean %7.2f ms (goal at most 16)\n",
                bench::median(first.steps), first.mean());
    std::printf("  second pass: median %7.2f ms a step, mean %7.2f ms (goal at most 16)\n",
                bench::median(second.steps), second.mean());
    return first.steps.size() > 1 ? 0 : 1;
}
