// Speed of the sample text printout: a print run over 200 fonts on the built-in PDF printer
// (one PDF file per page), against a floor program that draws the same texts at the same places
// with QPainter straight into PDF files, one per page, without the run, the canvas or the face
// look-ups. Then the same run into one file for the whole run (its title, its outline, each
// face embedded once) against the run into a file per page: its time and its size.
//
// Usage: print_sample_bench [FONT_FOLDER] [--fonts N] [--passes N] [--size P] [--keep FOLDER]
//   FONT_FOLDER  fonts to print, made visible to fontconfig beside the system's; else
//                $GLYPHORA_PRINT_BENCH_FONTS; else /tmp/font-corpus/corpus_ttf when it exists
//                (/work/shared/tools/make_font_corpus.sh builds it); else the system's fonts
//   --fonts      how many fonts are selected (default 200), spread evenly over the scalable
//                families, repeating them when there are fewer
//   --passes     rounds (default 5; --rounds says the same); each runs both programs in a
//                shuffled order, and the median of the per-round ratios is reported
//   --size       sample point size (default 11: eleven blocks a page)
//   --keep       the files of the last run of each kind are copied into FOLDER/per-page and
//                FOLDER/one-file, to look into
// Reports seconds and bytes per page of each and the ratio of the run to the floor, then the
// ratios of the run into one file to the run into a file per page, in time and in bytes.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "paired_rounds.h"
#include "platform/fontconfig_font_services.h"
#include "platform/qt_printer_device.h"
#include "printing/page_parts.h"
#include "printing/print_run.h"
#include "support/null_message_boxes.h"

using namespace glyphora;

namespace {

constexpr int kDpi = QtPrinterDevice::kPdfResolution;
const QString kTitle = QStringLiteral("Sample Sheets");
const QString kSampleText = QStringLiteral("The quick brown fox jumps over the lazy dog.");
const QString kHeadingFace = QStringLiteral("DejaVu Sans");

struct Options {
    QString fontFolder;
    int fonts = 200;
    int passes = 5;
    int size = 11;
    QString keep;
};

Options parseArguments(const QStringList& arguments) {
    Options options;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        const auto value = [&] { return i + 1 < arguments.size() ? arguments[++i].toInt() : 0; };
        if (argument == QStringLiteral("--fonts")) {
            options.fonts = std::max(1, value());
        } else if (argument == QStringLiteral("--passes") ||
                   argument == QStringLiteral("--rounds")) {
            options.passes = std::max(1, value());
        } else if (argument == QStringLiteral("--keep") && i + 1 < arguments.size()) {
            options.keep = arguments[++i];
        } else if (argument == QStringLiteral("--size")) {
            options.size = std::clamp(value(), 4, 60);
        } else {
            options.fontFolder = argument;
        }
    }
    if (options.fontFolder.isEmpty()) {
        options.fontFolder = qEnvironmentVariable("GLYPHORA_PRINT_BENCH_FONTS");
    }
    if (options.fontFolder.isEmpty() && QFileInfo::exists("/tmp/font-corpus/corpus_ttf")) {
        options.fontFolder = QStringLiteral("/tmp/font-corpus/corpus_ttf");
    }
    return options;
}

// Points fontconfig at the system's configuration plus the font folder, before anything reads
// fonts. Its cache stays between runs of the benchmark.
void addFontFolder(const QString& folder) {
    if (folder.isEmpty()) {
        return;
    }
    const QString config = QDir::temp().filePath(QStringLiteral("glyphora-print-bench.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return;
    }
    QTextStream out(&file);
    out << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
        << "  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
        << "  <dir>" << QFileInfo(folder).absoluteFilePath() << "</dir>\n"
        << "  <cachedir>" << QDir::temp().filePath(QStringLiteral("glyphora-print-bench-cache"))
        << "</cachedir>\n</fontconfig>\n";
    file.close();
    qputenv("FONTCONFIG_FILE", QFile::encodeName(config));
}

// `count` families spread evenly over the sorted list, repeating when it is shorter.
QStringList pickFamilies(QStringList families, int count) {
    std::sort(families.begin(), families.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    QStringList picked;
    for (int i = 0; i < count && !families.isEmpty(); ++i) {
        const qsizetype n = families.size();
        picked << families[count <= n ? i * n / count : i % n];
    }
    std::sort(picked.begin(), picked.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return picked;
}

struct Result {
    double seconds = 0;
    int pages = 0;
    qint64 bytes = 0;
};

Result measureFolder(const QString& folder, double seconds) {
    Result result{seconds, 0, 0};
    for (const QFileInfo& file :
         QDir(folder).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files)) {
        ++result.pages;
        result.bytes += file.size();
    }
    return result;
}

// --- The print run ------------------------------------------------------------------------

class SilentProgress : public PrintProgress {
  public:
    void setSelectedCaption(const QString&) override {}
    void setPrintedCaption(const QString&) override {}
    bool progressShown() const override { return shown_; }
    void showProgress() override { shown_ = true; }
    void hideProgress() override { shown_ = false; }

  private:
    bool shown_ = false;
};

class AllSelected : public FontListEntries {
  public:
    explicit AllSelected(QStringList entries) : entries_(std::move(entries)) {}
    QString entryText(int index) const override { return entries_.value(index); }
    bool entrySelected(int) const override { return true; }

  private:
    QStringList entries_;
};

class SampleOnly : public PrintOptionControls {
  public:
    explicit SampleOnly(int size) : size_(size) {}
    bool isChecked(PrintOption option) const override { return option == PrintOption::Sample; }
    int sampleSize() const override { return size_; }
    bool paraSizeChecked(int) const override { return false; }
    QString sampleText() const override { return kSampleText; }
    QString sampleTitle() const override { return kTitle; }

  private:
    int size_;
};

class NoMessages : public test::NullMessageBoxes {
  public:
    void error(const QString& text) override {
        std::fprintf(stderr, "error: %s\n", qPrintable(text));
    }
};

class EventPump : public MessagePump {
  public:
    void pump() override { QCoreApplication::processEvents(); }
};

PrintState runState() {
    PrintState state;
    state.page.HeadingFontName = kHeadingFace;
    state.SampleLines = {
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"),
        QStringLiteral("abcdefghijklmnopqrstuvwxyz1234567890!@#$%^&*()-+=[]{}/:;\",.?"), QString()};
    return state;
}

// Where the files of the runs are copied; none when empty.
QString keptFiles;

// Replaces `target`'s PDF files with those of `folder`.
void keepFiles(const QString& folder, const QString& target) {
    QDir(target).removeRecursively();
    QDir().mkpath(target);
    for (const QFileInfo& file :
         QDir(folder).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files)) {
        QFile::copy(file.filePath(), QDir(target).filePath(file.fileName()));
    }
}

// With `oneFile`, the whole run goes into one file (its Result counts that one file as a page).
Result printRun(const FontServices& services, const QStringList& fonts, int size,
                bool oneFile = false) {
    QTemporaryDir folder;
    PrintState state = runState();
    SilentProgress progress;
    AllSelected list(fonts);
    SampleOnly options(size);
    NoMessages messages;
    EventPump pump;
    const auto start = std::chrono::steady_clock::now();
    {
        QtPrinterDevice printer(services, PrinterTarget::pdf(folder.path(), oneFile));
        const int count = static_cast<int>(fonts.size());
        PrintRun run{state, printer, progress, list, {count, count}, pump};
        cmdPrintClick(run, options, messages, {});
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    if (!keptFiles.isEmpty()) {
        keepFiles(folder.path(), QDir(keptFiles).filePath(oneFile ? QStringLiteral("one-file")
                                                                  : QStringLiteral("per-page")));
    }
    return measureFolder(folder.path(), took.count());
}

// --- The floor ----------------------------------------------------------------------------

// One page of the floor: a PDF writer with the built-in printer's page and resolution.
class FloorPage {
  public:
    FloorPage(const QString& file) : writer_(file) {
        writer_.setResolution(kDpi);
        writer_.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                          QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch));
        painter_.begin(&writer_);
    }
    ~FloorPage() { painter_.end(); }
    QPainter& painter() { return painter_; }

  private:
    QPdfWriter writer_;
    QPainter painter_;
};

// The same glyphs as the printer canvas draws: the face's own, unshaped, without kerning.
QFont floorFont(const QString& family, int points) {
    QFont font(family);
    font.setPixelSize(points * kDpi / 72);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferNoShaping));
    font.setKerning(false);
    return font;
}

// The texts at their places: baseline at y + ascent, as the canvas draws them.
void drawAt(QPainter& painter, const QFont& font, int ascent, int x, int y, const QString& text) {
    painter.setFont(font);
    painter.drawText(QPoint(x, y + ascent), text);
}

int ascentOf(const QFont& font, QPainter& painter) {
    return QFontMetrics(font, painter.device()).ascent();
}

int drawFloorHeading(QPainter& painter, int size) {
    const QFont heading = floorFont(kHeadingFace, 10);
    const int ascent = ascentOf(heading, painter);
    drawAt(painter, heading, ascent, 180, 135, kTitle);
    const QString label = QStringLiteral("   Size: %1 points").arg(size);
    drawAt(painter, heading, ascent,
           2250 - QFontMetrics(heading, painter.device()).horizontalAdvance(label), 135, label);
    painter.setPen(QPen(Qt::black, 3));
    painter.drawLine(180, 210, 2250, 210);
    return 240;
}

Result floor(const QStringList& fonts, int size) {
    QTemporaryDir folder;
    PrintState state = runState();
    state.SampleLines[2] = kSampleText;
    state.page.PrinterDpiX = kDpi;
    state.page.PrinterDpiY = kDpi;
    const int lineStep = SampleLineAdvance(state.page, static_cast<float>(size));
    const int limit = SampleBottomLimit(state.page, static_cast<float>(size));
    const auto start = std::chrono::steady_clock::now();
    int pageNumber = 0;
    const auto pageFile = [&] {
        return folder.filePath(QStringLiteral("page-%1.pdf").arg(++pageNumber, 4, 10, QChar('0')));
    };
    auto page = std::make_unique<FloorPage>(pageFile());
    int y = drawFloorHeading(page->painter(), size);
    const QFont nameFont = floorFont(kHeadingFace, 10);
    for (const QString& family : fonts) {
        QPainter& painter = page->painter();
        drawAt(painter, nameFont, ascentOf(nameFont, painter), 180, y, family);
        y += 51;
        const QFont sample = floorFont(family, size);
        const int ascent = ascentOf(sample, painter);
        for (const QString& line : state.SampleLines) {
            drawAt(painter, sample, ascent, 180, y, line);
            y += lineStep;
        }
        y += 30;
        if (y > limit) {
            page = std::make_unique<FloorPage>(pageFile());
            y = drawFloorHeading(page->painter(), size);
        }
    }
    page.reset();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return measureFolder(folder.path(), took.count());
}

Result median(std::vector<Result> results) {
    std::sort(results.begin(), results.end(),
              [](const Result& a, const Result& b) { return a.seconds < b.seconds; });
    return results[results.size() / 2];
}

void report(const char* name, const Result& r) {
    std::printf("%-34s %3d pages  %8.4f s/page  %9.0f bytes/page  (%.3f s in all)\n", name, r.pages,
                r.seconds / r.pages, static_cast<double>(r.bytes) / r.pages, r.seconds);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    const Options options = parseArguments(arguments);
    keptFiles = options.keep;
    addFontFolder(options.fontFolder);
    QGuiApplication app(argc, argv);

    FontconfigFontServices services;
    const QStringList families = services.scalableFamilies();
    const QStringList fonts = pickFamilies(families, options.fonts);
    std::printf("fonts: %lld selected of %lld scalable families (%s), sample size %d\n",
                static_cast<long long>(fonts.size()), static_cast<long long>(families.size()),
                options.fontFolder.isEmpty() ? "system fonts" : qPrintable(options.fontFolder),
                options.size);

    // Warm-up: font databases and caches of both.
    printRun(services, fonts, options.size);
    floor(fonts, options.size);

    // Each round runs both, in an order shuffled anew, and gives its own ratios.
    std::vector<Result> runs;
    std::vector<Result> floors;
    const auto secondsPerPage = [](std::vector<Result>& results, const Result& result) {
        results.push_back(result);
        return result.seconds / result.pages;
    };
    const bench::PairedFigures times = bench::pairedRounds(
        options.passes,
        [&] { return secondsPerPage(floors, floor(fonts, options.size)); },
        [&] { return secondsPerPage(runs, printRun(services, fonts, options.size)); });
    std::vector<double> byteRatios;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        byteRatios.push_back((static_cast<double>(runs[i].bytes) / runs[i].pages) /
                             (static_cast<double>(floors[i].bytes) / floors[i].pages));
    }
    report("sample text print run", median(runs));
    report("floor: QPainter into PDF files", median(floors));
    std::printf("ratio (run / floor, time per page): %.2f  (median of %d per-round ratios; goal: "
                "at most 1.50)\n",
                times.ratioMedian(), options.passes);
    std::printf("ratio (run / floor, bytes per page): %.2f\n", bench::median(byteRatios));

    // The run into one file against the run into a file per page, whole runs.
    printRun(services, fonts, options.size, true);
    std::vector<Result> perPage;
    std::vector<Result> oneFile;
    const auto seconds = [](std::vector<Result>& results, const Result& result) {
        results.push_back(result);
        return result.seconds;
    };
    const bench::PairedFigures wholeRuns = bench::pairedRounds(
        options.passes,
        [&] { return seconds(perPage, printRun(services, fonts, options.size, false)); },
        [&] { return seconds(oneFile, printRun(services, fonts, options.size, true)); });
    std::vector<double> sizeRatios;
    for (std::size_t i = 0; i < oneFile.size(); ++i) {
        sizeRatios.push_back(static_cast<double>(oneFile[i].bytes) /
                             static_cast<double>(perPage[i].bytes));
    }
    const Result pages = median(perPage);
    const Result file = median(oneFile);
    std::printf("run into a file per page:  %3d files  %8.3f s  %10lld bytes\n", pages.pages,
                pages.seconds, static_cast<long long>(pages.bytes));
    std::printf("run into one file:         %3d file   %8.3f s  %10lld bytes\n", file.pages,
                file.seconds, static_cast<long long>(file.bytes));
    std::printf("ratio (one file / file per page, time): %.2f  (median of %d per-round ratios; "
                "goal: at most 1.10)\n",
                wholeRuns.ratioMedian(), options.passes);
    std::printf("ratio (one file / file per page, bytes): %.2f  (goal: at most 0.50)\n",
                bench::median(sizeRatios));
    return 0;
}
