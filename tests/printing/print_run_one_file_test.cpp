// Print runs into one PDF file on the built-in PDF printer, with the real font services: the
// file against the per-page files of the same run (page count, each page's pixels, the fonts
// embedded once), its title and outline read back with qpdf's library, the comparison sheet
// read back with pdftotext, a cancelled run, which leaves no file, the hidden files of killed
// runs, and an outline that cannot be written, and the window's messages while the outline is
// written.
#include <gtest/gtest.h>

#include "support/qt_print.h"

#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFOutlineDocumentHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <fcntl.h>
#include <sys/file.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>

#include "platform/fontconfig_font_services.h"
#include "platform/pdf_outline.h"
#include "platform/qt_printer_device.h"
#include "printing/character_chart.h"
#include "printing/print_run.h"
#include "support/fake_print_run.h"
#include "support/pdf_raster.h"
#include "support/pdf_words.h"
#include "support/sealed_environment.h"
#include "system/file_descriptor.h"
#include "system/glyphora_error.h"

namespace glyphora {
namespace {

// Twenty families of the sealed fonts, in list order.
const QStringList kFamilies{
    "C059",          "D050000L",       "DejaVu Sans",    "DejaVu Sans Mono",   "DejaVu Serif",
    "FreeMono",      "FreeSans",       "FreeSerif",      "Liberation Mono",    "Liberation Sans",
    "Liberation Serif", "Nimbus Mono PS", "Nimbus Roman", "Nimbus Sans",       "Nimbus Sans Narrow",
    "P052",          "Standard Symbols PS", "URW Bookman", "URW Gothic",       "Z003"};

// An outline entry as read back: its title, its page (from 0) and the entries under it.
struct ReadEntry {
    QString title;
    int page = -1;
    std::vector<ReadEntry> kids;
};

std::vector<ReadEntry> readEntries(std::vector<QPDFOutlineObjectHelper> items,
                                   const std::vector<QPDFPageObjectHelper>& pages) {
    std::vector<ReadEntry> entries;
    for (QPDFOutlineObjectHelper& item : items) {
        ReadEntry entry{QString::fromStdString(item.getTitle()), -1,
                        readEntries(item.getKids(), pages)};
        const QPDFObjGen target = item.getDestPage().getObjGen();
        for (std::size_t i = 0; i < pages.size(); ++i) {
            if (pages[i].getObjectHandle().getObjGen() == target) {
                entry.page = static_cast<int>(i);
            }
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::vector<ReadEntry> readOutline(const QString& file) {
    QPDF pdf;
    pdf.processFile(QFile::encodeName(file).constData());
    const std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();
    QPDFOutlineDocumentHelper outline(pdf);
    return readEntries(outline.getTopLevelOutlines(), pages);
}

// What pdfinfo says of the file, by its field names.
QMap<QString, QString> pdfInfo(const QString& file) {
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {file});
    pdfinfo.waitForFinished();
    QMap<QString, QString> fields;
    for (const QString& line : QString::fromUtf8(pdfinfo.readAllStandardOutput()).split(u'\n')) {
        const qsizetype colon = line.indexOf(u':');
        if (colon > 0) {
            fields[line.left(colon)] = line.mid(colon + 1).trimmed();
        }
    }
    return fields;
}

QString pdfText(const QString& file) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, "-"});
    pdftotext.waitForFinished();
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

class PrintRunOneFileTest : public testing::Test {
  protected:
    PrintRunOneFileTest()
        : folder_(test::SealedEnvironment::instance().makeFolder(
              QString::fromUtf8(testing::UnitTest::GetInstance()->current_test_info()->name()))) {}

    // A run of `printouts` over the twenty families, all selected; the character chart drawn as
    // the Main page draws it.
    std::unique_ptr<test::PrintRunFakes> run(std::set<PrintOption> printouts) {
        auto fakes = std::make_unique<test::PrintRunFakes>(kFamilies);
        fakes->selectAll();
        fakes->state.page.HeadingFontName = QStringLiteral("Liberation Sans");
        fakes->state.SampleLines[0] = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        fakes->state.SampleLines[1] = QStringLiteral("abcdefghijklmnopqrstuvwxyz1234567890");
        fakes->options.checked = std::move(printouts);
        fakes->options.title = QStringLiteral("Specimens");
        fakes->options.text = QStringLiteral("Sphinx of black quartz");
        test::PrintRunFakes* raw = fakes.get();
        fakes->printouts.characterChart = [raw] {
            return [raw](PrinterCanvas& canvas, const QString& name) {
                DrawCharacterChartPage(raw->state.page, canvas, name, {});
            };
        };
        return fakes;
    }
    QString folder(const QString& name) const { return QDir(folder_).filePath(name); }
    // Every file of `path`, hidden ones too, by name.
    static QStringList filesIn(const QString& path) {
        QStringList files;
        for (const QString& name :
             QDir(path).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
            files << QDir(path).filePath(name);
        }
        return files;
    }

    QString folder_;
    FontconfigFontServices fonts_;
};

TEST_F(PrintRunOneFileTest, ThreePrintoutsOverTwentyFontsMakeOneFileOfThePerPageFilesPages) {
    const std::set<PrintOption> printouts{PrintOption::Sample, PrintOption::Compare,
                                          PrintOption::CharChart};
    QtPrinterDevice perPage(fonts_, PrinterTarget::pdf(folder("pages"), false));
    run(printouts)->print(perPage);
    QtPrinterDevice oneFile(fonts_, PrinterTarget::pdf(folder("run"), true));
    run(printouts)->print(oneFile);

    const QStringList pages = filesIn(folder("pages"));
    const QStringList files = filesIn(folder("run"));
    ASSERT_EQ(files.size(), 1) << files.join(u' ').toStdString();
    const QString file = files.front();
    EXPECT_EQ(oneFile.outputFile(), file);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^glyphora-\\d{8}-\\d{6}\\.pdf$"))
                    .match(QFileInfo(file).fileName())
                    .hasMatch())
        << file.toStdString();

    const QMap<QString, QString> info = pdfInfo(file);
    ASSERT_EQ(info.value(QStringLiteral("Pages")).toInt(), pages.size());
    EXPECT_GT(pages.size(), 21);  // the sample pages, the sheet, twenty charts
    EXPECT_EQ(info.value(QStringLiteral("Title")),
              QStringLiteral("Glyphora: Sample Text, Compare Fonts, Character Chart \u2014 20 fonts"));
    EXPECT_EQ(info.value(QStringLiteral("Creator")), QStringLiteral("Glyphora"));

    for (int page = 0; page < pages.size(); ++page) {
        SCOPED_TRACE(page);
        const QImage own = test::renderPdfPage(pages[page], 1, 100);
        ASSERT_FALSE(own.isNull());
        EXPECT_TRUE(test::renderPdfPage(file, page + 1, 100) == own);
    }

    // Each face is embedded once, however many pages use it.
    const QStringList fontNames = test::pdfFontNames(file);
    EXPECT_EQ(QSet<QString>(fontNames.begin(), fontNames.end()).size(), fontNames.size())
        << fontNames.join(u',').toStdString();
    EXPECT_LT(QFileInfo(file).size() * 2, [&] {
        qint64 total = 0;
        for (const QString& page : pages) {
            total += QFileInfo(page).size();
        }
        return total;
    }());

    const std::vector<ReadEntry> outline = readOutline(file);
    ASSERT_EQ(outline.size(), 3u);
    const QStringList names{"Sample Text", "Compare Fonts", "Character Chart"};
    const int firstChart = static_cast<int>(pages.size()) - 20;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        SCOPED_TRACE(names[i].toStdString());
        EXPECT_EQ(outline[i].title, names[i]);
        ASSERT_EQ(outline[i].kids.size(), 20u);
        EXPECT_EQ(outline[i].page, outline[i].kids.front().page);
        for (int font = 0; font < 20; ++font) {
            const ReadEntry& kid = outline[i].kids[font];
            EXPECT_EQ(kid.title, kFamilies[font]);
            ASSERT_GE(kid.page, 0);
            ASSERT_LT(kid.page, pages.size());
            // The entry goes to the page that shows the font's name.
            EXPECT_TRUE(pdfText(pages[kid.page]).contains(kFamilies[font])) << font;
            if (i == 2) {
                EXPECT_EQ(kid.page, firstChart + font);
            }
        }
    }
    EXPECT_EQ(outline[1].page, firstChart - 1);
}

TEST_F(PrintRunOneFileTest, CancelledOrRefusedRunLeavesNoFile) {
    struct Case {
        const char* what;
        std::set<PrintOption> printouts;
        int cancelAt;  // the pump call that presses Cancel
    };
    for (const Case& c : std::vector<Case>{
             {"cancel at the tenth font of the sample text", {PrintOption::Sample}, 10},
             {"cancel at the tenth chart, the sample text printed",
              {PrintOption::Sample, PrintOption::CharChart}, 30},
             {"cancel at the tenth row of the comparison sheet", {PrintOption::Compare}, 10}}) {
        SCOPED_TRACE(c.what);
        const QString prints = folder(QString::number(c.cancelAt) + u'-' +
                                      QString::number(c.printouts.size()));
        QtPrinterDevice printer(fonts_, PrinterTarget::pdf(prints, true));
        auto fakes = run(c.printouts);
        fakes->pump.at(c.cancelAt, [&fakes] { fakes->state.PrintCancelRequested = true; });
        fakes->print(printer);
        EXPECT_EQ(filesIn(prints), QStringList());
        EXPECT_TRUE(printer.outputFile().isEmpty());
    }
    // Text paragraphs without a size: nothing is printed, and no file stays; the printer that
    // printed a run before names no file now.
    const QString prints = folder(QStringLiteral("no-sizes"));
    QtPrinterDevice printer(fonts_, PrinterTarget::pdf(prints, true));
    run({PrintOption::Compare})->print(printer);
    const QString earlier = printer.outputFile();
    ASSERT_TRUE(QFile::exists(earlier));
    auto fakes = run({PrintOption::Para});
    fakes->print(printer);
    EXPECT_EQ(filesIn(prints), QStringList{earlier});
    EXPECT_TRUE(printer.outputFile().isEmpty());
}

TEST_F(PrintRunOneFileTest, ComparisonSheetListsEveryFontInOrder) {
    QtPrinterDevice printer(fonts_, PrinterTarget::pdf(folder("sheet"), true));
    run({PrintOption::Compare})->print(printer);
    const QStringList files = filesIn(folder("sheet"));
    ASSERT_EQ(files.size(), 1);
    const QString text = pdfText(files.front());
    qsizetype at = text.indexOf(QStringLiteral("Compare Fonts"));
    ASSERT_GE(at, 0);
    for (const QString& family : kFamilies) {
        const qsizetype next = text.indexOf(QRegularExpression(
            QStringLiteral("(^|\\n)\\s*") + QRegularExpression::escape(family) +
            QStringLiteral("\\s*\\n")), at);
        ASSERT_GT(next, at) << family.toStdString();
        at = next;
    }
    EXPECT_TRUE(text.contains(QStringLiteral("Page 1")));
    const std::vector<ReadEntry> outline = readOutline(files.front());
    ASSERT_EQ(outline.size(), 1u);
    EXPECT_EQ(outline[0].title, QStringLiteral("Compare Fonts"));
    EXPECT_EQ(outline[0].kids.size(), 20u);
}

// A hidden file that a killed run left goes at the next run; one that a run is writing (held
// under its lock) or that was made a moment ago stays.
TEST_F(PrintRunOneFileTest, TheNextRunRemovesTheHiddenFilesOfKilledRunsAlone) {
    const QString prints = folder(QStringLiteral("leftovers"));
    ASSERT_TRUE(QDir().mkpath(prints));
    const auto hiddenFile = [&](const char* name, int minutesOld) {
        const QString path = QDir(prints).filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4\n");
        file.flush();
        file.setFileTime(QDateTime::currentDateTime().addSecs(-60 * minutesOld),
                         QFileDevice::FileModificationTime);
        return path;
    };
    const QString killed = hiddenFile(".glyphora-20260101-101010.pdf.AbCdEf", 30);
    const QString writing = hiddenFile(".glyphora-20260101-101011.pdf.GhIjKl", 30);
    const QString fresh = hiddenFile(".glyphora-20260101-101012.pdf.MnOpQr", 0);
    const QString other = hiddenFile(".other-file.pdf.StUvWx", 30);
    Descriptor held(::open(QFile::encodeName(writing).constData(), O_RDONLY));
    ASSERT_EQ(::flock(held.get(), LOCK_EX | LOCK_NB), 0);

    QtPrinterDevice printer(fonts_, PrinterTarget::pdf(prints, true));
    run({PrintOption::Compare})->print(printer);

    EXPECT_FALSE(QFile::exists(killed));
    EXPECT_TRUE(QFile::exists(writing));
    EXPECT_TRUE(QFile::exists(fresh));
    EXPECT_TRUE(QFile::exists(other));
    EXPECT_TRUE(QFile::exists(printer.outputFile()));
    EXPECT_EQ(filesIn(prints).size(), 4);
}

// The outline step fails with the text the user sees and leaves no file behind: a file that is
// no PDF, an entry for a page the file does not have, a writing that was aborted.
TEST_F(PrintRunOneFileTest, AnOutlineThatCannotBeWrittenIsReportedAndLeavesNoFile) {
    const QString prints = folder(QStringLiteral("outline"));
    QtPrinterDevice printer(fonts_, PrinterTarget::pdf(prints, true));
    run({PrintOption::Compare})->print(printer);
    const QString good = printer.outputFile();
    const QString garbage = QDir(prints).filePath(QStringLiteral("garbage.pdf"));
    {
        QFile file(garbage);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a PDF file");
    }
    struct Case {
        const char* what;
        QString source;
        QList<PdfOutlineEntry> entries;
        bool aborted = false;
    };
    for (const Case& c : std::vector<Case>{
             {"no PDF", garbage, {{0, QStringLiteral("Sample Text"), 0}}},
             {"a page it does not have", good, {{0, QStringLiteral("Sample Text"), 1}}},
             {"aborted", good, {{0, QStringLiteral("Sample Text"), 0}}, true}}) {
        SCOPED_TRACE(c.what);
        const QString target = QDir(prints).filePath(QStringLiteral("target.pdf"));
        const std::atomic<bool> abort = c.aborted;
        try {
            writePdfWithOutline(c.source, target, c.entries, &abort);
            ADD_FAILURE() << "no error";
        } catch (const GlyphoraError& e) {
            EXPECT_EQ(e.text(), QStringLiteral("Unable to write to ") + target);
        }
        EXPECT_FALSE(QFile::exists(target));
    }
}

// The outline is written on a thread of its own while window messages run (the run's file still
// hidden, under no name); a Cancel clicked meanwhile keeps nothing of the run and shows nothing.
TEST_F(PrintRunOneFileTest, WindowMessagesRunWhileTheOutlineIsWritten) {
    for (const bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "Cancel clicked meanwhile" : "kept");
        const QString prints = folder(cancel ? QStringLiteral("cancelled") : QStringLiteral("kept"));
        QtPrinterDevice printer(fonts_, PrinterTarget::pdf(prints, true));
        auto fakes = run({PrintOption::Compare, PrintOption::CharChart});
        int whileHidden = 0;
        fakes->pump.whileWaiting([&] {
            // The pages' file and the outlined copy being written, both under hidden names.
            const QStringList files = filesIn(prints);
            if (files.size() == 2 && QFileInfo(files[0]).fileName().startsWith(u'.') &&
                QFileInfo(files[1]).fileName().startsWith(u'.')) {
                ++whileHidden;
            }
            if (cancel) {
                fakes->state.PrintCancelRequested = true;
            }
        });
        fakes->print(printer);
        EXPECT_GT(whileHidden, 0);
        EXPECT_EQ(fakes->messages.texts(), QStringList());
        EXPECT_FALSE(fakes->progress.progressShown());
        if (cancel) {
            EXPECT_EQ(filesIn(prints), QStringList());
            EXPECT_TRUE(printer.outputFile().isEmpty());
        } else {
            ASSERT_EQ(filesIn(prints), QStringList{printer.outputFile()});
            EXPECT_EQ(readOutline(printer.outputFile()).size(), 2u);
        }
    }
}

// A failure of the outline step, written while window messages run, is reported and leaves no
// file: here an entry marks a page that never came.
TEST_F(PrintRunOneFileTest, AnOutlineStepThatFailsWhileMessagesRunLeavesNoFile) {
    const QString prints = folder(QStringLiteral("failed"));
    QtPrinterDevice printer(fonts_, PrinterTarget::pdf(prints, true));
    test::ScriptedPump pump;
    int waits = 0;
    pump.whileWaiting([&waits] { ++waits; });
    const bool cancelled = false;
    printer.BeginRun(QStringLiteral("Specimens"));
    printer.MarkOutline(0, QStringLiteral("Sample Text"));
    printer.BeginDoc();
    printer.EndDoc();
    printer.MarkOutline(0, QStringLiteral("Compare Fonts"));
    try {
        printer.EndRun(true, pump, cancelled);
        ADD_FAILURE() << "no error";
    } catch (const GlyphoraError& e) {
        EXPECT_TRUE(e.text().startsWith(QStringLiteral("Unable to write to ") + prints))
            << e.text().toStdString();
    }
    EXPECT_GT(waits, 0);
    EXPECT_EQ(filesIn(prints), QStringList());
    EXPECT_TRUE(printer.outputFile().isEmpty());
}

}  // namespace
}  // namespace glyphora
