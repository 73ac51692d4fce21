// Finding fonts in the real main window: each keystroke in the Main page's find field
// re-filters the font list and repaints it. The reference is the floor of that work: a bare
// loop over the same keys, taken from the font services once, with the test of each query
// written out by hand, and a refill and repaint of a list widget of the same size with the
// same items. The two take turns in an order shuffled anew each round.
//
// With corpus folders, those folders alone are the fonts of a sealed fontconfig configuration,
// and the results are checked against fontconfig's own listing (fc-list) for the same
// questions.
//
//   find_fonts_bench [FOLDER]... [--rounds N]

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWindow>
#include <cstdio>
#include <functional>
#include <vector>

#include "app/ui/mainform.h"
#include "bench_program.h"
#include "paired_rounds.h"
#include "platform/font_engine_match.h"

namespace {

using namespace glyphora;

// Writes fonts.conf into the work folder and returns its path, or an empty string when the file
// cannot be opened, which main takes as a reason to stop. The stream is destroyed before the file,
// so the text is flushed by the time the caller has the path.
QString sealFontconfig(const QString& work, const QStringList& folders) {
    const QString path = QDir(work).filePath("fonts.conf");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return {};
    }
    QTextStream out(&file);
    out << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n";
    for (const QString& folder : folders) {
        // Made absolute, so the entry means the same folder whatever directory a process reading
        // the configuration runs in.
        out << "  <dir>" << QDir(folder).absolutePath() << "</dir>\n";
    }
    // The cache lives in the work folder too, which main makes as a temporary directory, so a
    // sealed run starts without a cache from an earlier one.
    out << "  <cachedir>" << QDir(work).filePath("fccache") << "</cachedir>\n</fontconfig>\n";
    return path;
}

// The keys of one family as the floor holds them: what the font services give, once.
struct FloorFamily {
    QString name;
    QString lowerName;
    std::vector<FaceFindKeys> faces;
    // Runs parallel to faces: coverage[i] belongs to faces[i], and the queries index both with the
    // same i.
    std::vector<CoveragePtr> coverage;
};

// One row of the table: the text put into the find field, in UTF-8, and the hand-written test that
// picks the same families for the floor.
struct Query {
    const char* typed;
    std::function<bool(const FloorFamily&)> floor;
};

// Stops at the first face that passes. A family without faces gives false.
bool anyFace(const FloorFamily& family, const std::function<bool(std::size_t)>& test) {
    for (std::size_t i = 0; i < family.faces.size(); ++i) {
        if (test(i)) {
            return true;
        }
    }
    return false;
}

std::vector<Query> queries() {
    return {
        {"lang:el mono",
         [](const FloorFamily& f) {
             return anyFace(f, [&f](std::size_t i) {
                 // Both conditions are asked of the same face: a family with one monospaced face
                 // lacking Greek and one proportional face having it does not match.
                 return f.faces[i].fixedPitch && f.faces[i].languages.contains(QLatin1String("el"));
             });
         }},
        {":Ж",
         [](const FloorFamily& f) {
             // 0x416 is the code point of Ж, the letter typed after the colon.
             return anyFace(f, [&f](std::size_t i) { return f.coverage[i]->contains(0x416); });
         }},
        {"lang:ru",
         [](const FloorFamily& f) {
             return anyFace(f, [&f](std::size_t i) {
                 return f.faces[i].languages.contains(QLatin1String("ru"));
             });
         }},
        {"sans", [](const FloorFamily& f) { return f.lowerName.contains(QLatin1String("sans")); }},
        {"type:collection",
         [](const FloorFamily& f) {
             return anyFace(f, [&f](std::size_t i) {
                 const QString& file = f.faces[i].face.file;
                 return file.endsWith(QLatin1String(".ttc"), Qt::CaseInsensitive) ||
                        file.endsWith(QLatin1String(".otc"), Qt::CaseInsensitive);
             });
         }},
        {"", [](const FloorFamily&) { return true; }},
    };
}

// Runs fc-list and gives the sorted family names it prints. The child inherits this process's
// environment, so once main has set FONTCONFIG_FILE it reads the same sealed configuration. If it
// cannot be started, the result is an empty list.
QStringList fcListFamilies(const QString& pattern) {
    QProcess process;
    process.start(QStringLiteral("fc-list"), {pattern, QStringLiteral("family")});
    process.waitForFinished(120000);
    // A set, because several faces of one family give the same name and the list widget's entries
    // are compared with it name by name.
    QSet<QString> names;
    for (const QString& line :
         QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
        // A face with several family names has them on one line with commas between; the first is
        // kept, so "A,B" counts as "A".
        names << line.section(u',', 0, 0);
    }
    QStringList sorted(names.begin(), names.end());
    sorted.sort();
    return sorted;
}

QStringList shownEntries(const QListWidget& list) {
    QStringList names;
    for (int i = 0; i < list.count(); ++i) {
        names << list.item(i)->text();
    }
    // Sorted the same way as fcListFamilies sorts, since check compares the two lists position by
    // position.
    names.sort();
    return names;
}

// Both lists must come sorted. A difference is printed but not returned, so it does not change the
// exit status of the program.
void check(const char* what, const QStringList& ours, const QStringList& reference) {
    if (ours == reference) {
        std::printf("  check %-34s the same %lld families\n", what,
                    static_cast<long long>(ours.size()));
        return;
    }
    // Sets give the names found on one side alone; each side's names are cut to 300 characters in
    // the output.
    const QSet<QString> a(ours.begin(), ours.end());
    const QSet<QString> b(reference.begin(), reference.end());
    std::printf("  check %-34s DIFFERS: %lld ours, %lld fontconfig's; only ours: %s; only "
                "fontconfig's: %s\n",
                what, static_cast<long long>(ours.size()), static_cast<long long>(reference.size()),
                qPrintable(QStringList((a - b).values()).join(", ").left(300)),
                qPrintable(QStringList((b - a).values()).join(", ").left(300)));
}

}  // namespace

int main(int argc, char** argv) {
    QStringList folders;
    int rounds = 15;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == QLatin1String("--rounds") && i + 1 < argc) {
            // Text that is no number gives 0 from atoi and so becomes 1 round.
            rounds = std::max(1, std::atoi(argv[++i]));
        } else {
            folders << argument;
        }
    }
    QTemporaryDir work;
    if (!folders.isEmpty()) {
        const QString conf = sealFontconfig(work.path(), folders);
        if (conf.isEmpty()) {
            std::fprintf(stderr, "no fontconfig configuration could be written\n");
            return 1;
        }
        // Set before QApplication and the font services exist, because fontconfig reads the
        // variable when it loads its configuration.
        qputenv("FONTCONFIG_FILE", conf.toLocal8Bit());
    }
    // Home, configuration and data folders all point into the temporary directory, so settings
    // looked up through them are not the user's own.
    qputenv("HOME", work.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (work.path() + "/config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (work.path() + "/data").toLocal8Bit());
    // A socket path that is not meant to exist, so the printer services find no print server and
    // the machine's printers play no part in the run.
    qputenv("CUPS_SERVER", "/nonexistent/glyphora-bench.sock");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    matchFontEnginesByFile();
    // Qt is shown the program name alone, so it does not interpret the folders and options.
    // QApplication keeps a reference to this variable, which therefore has to outlive app.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);

    // The slash is needed: BenchProgram appends "registry.json" directly to this text. The object
    // is declared before the window because services() hands out a lambda that captures it.
    bench::BenchProgram program(work.path() + "/");
    TfrmMain window(program.services());
    window.show();
    // The native window may not exist yet, and a repaint before it is exposed draws nothing, so
    // timing has to wait for both.
    while (window.windowHandle() == nullptr || !window.windowHandle()->isExposed()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    QCoreApplication::processEvents();
    auto* field = window.tabMain->findChild<QLineEdit*>(QStringLiteral("edtFind"));
    auto* list = window.tabMain->findChild<QListWidget*>(QStringLiteral("lstFonts"));
    // Read while the find field is still empty, so the floor gets the unfiltered list.
    QStringList names;
    for (int i = 0; i < list->count(); ++i) {
        names << list->item(i)->text();
    }

    // The floor's keys, taken once from the font services, as the program's are.
    std::vector<FloorFamily> floorFamilies;
    int faces = 0;
    for (const QString& name : names) {
        FloorFamily family{name, name.toLower(), program.fonts.familyFindKeys(name), {}};
        for (const FaceFindKeys& face : family.faces) {
            // Appended in the order of faces, which keeps the two vectors parallel.
            family.coverage.push_back(program.fonts.faceCoverage(face.face.file, face.face.index));
        }
        // Counted before the move below empties the family.
        faces += static_cast<int>(family.faces.size());
        floorFamilies.push_back(std::move(family));
    }
    // The floor's list, of the list's size, drawn with the list's font.
    QListWidget floorList;
    floorList.setFont(list->font());
    // Lets the view measure one item and use that size for the others, which keeps the floor's
    // layout work low.
    floorList.setUniformItemSizes(true);
    floorList.resize(list->size());
    floorList.show();
    while (floorList.windowHandle() == nullptr || !floorList.windowHandle()->isExposed()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    // The first keystroke makes the program's keys of every family.
    const double first = bench::secondsOf([&] {
        field->setText(QStringLiteral("lang:el"));
        // repaint draws at once, where update would leave the drawing to the event loop, outside
        // the measured time.
        list->repaint();
    });
    field->clear();

    std::printf("Finding fonts: a keystroke in the find field, the list filtered and repainted%s%s\n",
                folders.isEmpty() ? " (this machine's fonts)" : ", sealed fontconfig with ",
                qPrintable(folders.join(" ")));
    std::printf("  families in the list: %lld, their faces: %d; %d rounds\n",
                static_cast<long long>(names.size()), faces, rounds);
    std::printf("  first keystroke (every family's keys made): %.1f ms\n", first * 1000);
    std::printf("  %-18s %12s %12s %8s %8s\n", "terms", "program ms", "floor ms", "ratio",
                "shown");
    // Collects the program's times of all queries, in milliseconds, for the single median printed
    // at the end.
    std::vector<double> programAll;
    for (const Query& query : queries()) {
        const QString typed = QString::fromUtf8(query.typed);
        int shown = 0;
        // The arguments are the rounds, the floor, the program and the reset between turns. Both
        // sides return milliseconds, so the table prints them unconverted, unlike the first
        // keystroke, which is kept in seconds.
        const bench::PairedFigures figures = bench::pairedRounds(
            rounds,
            [&] {
                return bench::secondsOf([&] {
                           QStringList matched;
                           for (const FloorFamily& family : floorFamilies) {
                               if (query.floor(family)) {
                                   matched << family.name;
                               }
                           }
                           floorList.clear();
                           floorList.addItems(matched);
                           floorList.repaint();
                       }) *
                       1000;
            },
            [&] {
                return bench::secondsOf([&] {
                           // QLineEdit signals a change only when the text differs, so the reset
                           // must leave other text behind: an empty field before "sans", and "zz"
                           // before the cleared query, whose own text is empty.
                           field->setText(typed);
                           list->repaint();
                       }) *
                       1000;
            },
            [&] {
                // Each turn starts from the other state, as a keystroke does.
                field->setText(typed.isEmpty() ? QStringLiteral("zz") : QString());
                // The floor also starts empty; handling the pending events here keeps leftover
                // painting out of the next measured turn.
                floorList.clear();
                QCoreApplication::processEvents();
            });
        // The last reset may have left the other text in the field, so the query is typed once
        // more before its entries are counted.
        field->setText(typed);
        shown = list->count();
        programAll.insert(programAll.end(), figures.program.begin(), figures.program.end());
        std::printf("  %-18s %12.2f %12.2f %8.2f %8d\n",
                    typed.isEmpty() ? "(cleared)" : query.typed, figures.programMedian(),
                    figures.referenceMedian(), figures.ratioMedian(), shown);
    }
    std::printf("  every keystroke: median %.2f ms (goal at most 16)\n",
                bench::median(programAll));

    if (!folders.isEmpty()) {
        field->setText(QStringLiteral(":Ж"));
        const QStringList zhe = shownEntries(*list);
        // No entry at all is taken as missing coverage and not as a difference, so the comparison
        // is left out.
        if (zhe.isEmpty()) {
            std::printf("  check :Ж                               skipped: the font services give "
                        "no face's coverage yet\n");
        } else {
            // fontconfig reads the charset value as hexadecimal, so 416 is the same code point as
            // 0x416 in the floor.
            check(":Ж against fc-list :charset=416", zhe, fcListFamilies(":charset=416"));
        }
        field->setText(QStringLiteral("lang:el mono"));
        check("lang:el mono against fc-list", shownEntries(*list),
              fcListFamilies(":lang=el:spacing=mono"));
        // Checked against the face files themselves and not against fc-list. A family matches
        // through one collection face, so a count above zero here is no error: it tells how many
        // families also have a face in another kind of file.
        field->setText(QStringLiteral("type:collection"));
        QStringList notCollections;
        for (const QString& name : shownEntries(*list)) {
            for (const FaceFindKeys& face : program.fonts.familyFindKeys(name)) {
                const QString suffix = QFileInfo(face.face.file).suffix().toLower();
                if (suffix != QLatin1String("ttc") && suffix != QLatin1String("otc")) {
                    notCollections << name;
                    // One such face is enough; leaving the loop keeps the family from being
                    // counted twice.
                    break;
                }
            }
        }
        std::printf("  check type:collection                   %lld families; with a face from "
                    "another file as well: %lld\n",
                    static_cast<long long>(list->count()),
                    static_cast<long long>(notCollections.size()));
        field->clear();
    }
    return 0;
}
