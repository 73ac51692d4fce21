// Print runs of the sample text printout on the built-in PDF printer at 300 pixels per inch,
// with the real font services, each page in a file of its own, every text read back with pdftotext at
// its layout position, within a pixel.
#include <gtest/gtest.h>

#include "support/qt_print.h"

#include <QDir>
#include <QProcess>
#include <map>

#include "platform/current_printer_device.h"
#include "platform/fontconfig_font_services.h"
#include "printing/print_run.h"
#include "support/fake_print_run.h"
#include "support/fake_printer_services.h"
#include "support/pdf_words.h"
#include "support/sealed_environment.h"

namespace glyphora {
namespace {

using test::PdfWord;
using test::toPrinterPixels;

constexpr char kUpper[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr char kLower[] = "abcdefghijklmnopqrstuvwxyz1234567890";

// Where a word should begin, in printer pixels.
struct Placed {
    QString word;
    int x;
    int y;
};

class PrintRunPdfTest : public testing::Test {
  protected:
    PrintRunPdfTest()
        : folder_(test::SealedEnvironment::instance().makeFolder(
              QString::fromUtf8(testing::UnitTest::GetInstance()->current_test_info()->name()))),
          printers_({{QStringLiteral("Office"), {}}, {QStringLiteral("Glyphora PDF"), {}}}, 1),
          current_(fonts_, printers_, folder_) {
        // These runs check the files of single pages; one file for a run is checked in
        // print_run_one_file_test.
        printers_.setPrintRunOneFile(false);
    }

    // A run of the sample text printout over `families`, all selected.
    std::unique_ptr<test::PrintRunFakes> sampleRun(const QStringList& families) {
        auto fakes = std::make_unique<test::PrintRunFakes>(families);
        fakes->selectAll();
        fakes->state.page.HeadingFontName = QStringLiteral("Liberation Sans");
        fakes->state.SampleLines[0] = QString::fromLatin1(kUpper);
        fakes->state.SampleLines[1] = QString::fromLatin1(kLower);
        fakes->options.checked = {PrintOption::Sample};
        fakes->options.title = QStringLiteral("Specimens");
        fakes->options.text = QStringLiteral("Sphinx of black quartz");
        return fakes;
    }
    QStringList printFiles() const {
        QStringList files;
        for (const QString& name :
             QDir(folder_).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name)) {
            files << QDir(folder_).filePath(name);
        }
        return files;
    }

    // Each expected word, matched in top-to-bottom order with the words of that text.
    static void expectPlaced(const std::vector<PdfWord>& words, const std::vector<Placed>& placed) {
        std::map<QString, size_t> seen;
        for (const Placed& p : placed) {
            const std::vector<PdfWord> named = test::pdfWordsNamed(words, p.word);
            const size_t index = seen[p.word]++;
            ASSERT_LT(index, named.size()) << p.word.toStdString();
            EXPECT_NEAR(toPrinterPixels(named[index].xMin), p.x, 1.0) << p.word.toStdString();
            EXPECT_NEAR(toPrinterPixels(named[index].yMin), p.y, 1.0) << p.word.toStdString();
        }
    }

    // The title, and the label's last word ending at 7.5 inches.
    static void expectSampleHeading(const std::vector<PdfWord>& words) {
        expectPlaced(words, {{QStringLiteral("Specimens"), 180, 135}});
        const PdfWord* points = test::findPdfWord(words, QStringLiteral("points"));
        ASSERT_TRUE(points);
        EXPECT_NEAR(toPrinterPixels(points->xMax), 2250, 1.0);
        EXPECT_NEAR(toPrinterPixels(points->yMin), 135, 1.0);
    }

    // The name line's first word and the three sample lines of the block at `y`, with the
    // line step of the sample size.
    static std::vector<Placed> block(const QString& firstNameWord, int y, int lineStep = 60) {
        return {{firstNameWord, 180, y},
                {QString::fromLatin1(kUpper), 180, y + 51},
                {QString::fromLatin1(kLower), 180, y + 51 + lineStep},
                {QStringLiteral("Sphinx"), 180, y + 51 + 2 * lineStep}};
    }

    FontconfigFontServices fonts_;
    QString folder_;
    test::FakePrinterServices printers_;
    CurrentPrinterDevice current_;
};

TEST_F(PrintRunPdfTest, ThreeFontsOnOnePageWhereTheLayoutPutsThem) {
    auto fakes = sampleRun({"DejaVu Serif", "FreeSans", "Liberation Mono"});

    fakes->print(current_.device());

    const QStringList files = printFiles();
    ASSERT_EQ(files.size(), 1);
    const std::vector<PdfWord> words = test::pdfWords(files[0]);
    expectSampleHeading(words);
    std::vector<Placed> expected;
    for (const auto& [word, y] :
         {std::pair{"DejaVu", 240}, {"FreeSans", 501}, {"Liberation", 762}}) {
        for (const Placed& p : block(QString::fromLatin1(word), y)) {
            expected.push_back(p);
        }
    }
    expectPlaced(words, expected);
}

// At 24 points a page holds six blocks of 51 + 3 × 115 + 30 pixels. The faces are TrueType
// ones: for them pdftotext takes a word's top from the same ascent as the canvas does.
TEST_F(PrintRunPdfTest, SeventhFontAtTwentyFourPointsBeginsTheNextPage) {
    const QStringList families{"DejaVu Sans", "DejaVu Serif",    "FreeMono",        "FreeSans",
                               "FreeSerif",   "Liberation Mono", "Liberation Serif"};
    auto fakes = sampleRun(families);
    fakes->options.size = 24;
    fakes->options.checked.insert(PrintOption::Bold);
    fakes->options.checked.insert(PrintOption::Italic);

    fakes->print(current_.device());

    const QStringList files = printFiles();
    ASSERT_EQ(files.size(), 2);
    const std::vector<PdfWord> first = test::pdfWords(files[0]);
    expectSampleHeading(first);
    const PdfWord* bold = test::findPdfWord(first, QStringLiteral("Bold"));
    ASSERT_TRUE(bold);
    EXPECT_NEAR(toPrinterPixels(bold->yMin), 135, 1.0);
    std::vector<Placed> expected;
    for (int i = 0; i < 6; ++i) {
        const QString firstWord = families[i].section(QLatin1Char(' '), 0, 0);
        for (const Placed& p : block(firstWord, 240 + 426 * i, 115)) {
            expected.push_back(p);
        }
    }
    expectPlaced(first, expected);
    const std::vector<PdfWord> second = test::pdfWords(files[1]);
    expectSampleHeading(second);
    expectPlaced(second, block(QStringLiteral("Liberation"), 240, 115));
    const PdfWord* italic = test::findPdfWord(second, QStringLiteral("Italic"));
    ASSERT_TRUE(italic);
    EXPECT_NEAR(toPrinterPixels(italic->yMin), 135, 1.0);
}

TEST_F(PrintRunPdfTest, HeadingFaceGivenByFullNameDrawsThatFace) {
    auto fakes = sampleRun({"DejaVu Serif"});
    fakes->state.page.HeadingFontName = QStringLiteral("DejaVu Sans Bold");

    fakes->print(current_.device());

    const QStringList files = printFiles();
    ASSERT_EQ(files.size(), 1);
    QProcess pdffonts;
    pdffonts.start(QStringLiteral("pdffonts"), {files[0]});
    ASSERT_TRUE(pdffonts.waitForFinished(60000));
    const QString listing = QString::fromUtf8(pdffonts.readAllStandardOutput());
    EXPECT_TRUE(listing.contains(QStringLiteral("DejaVuSans-Bold"))) << listing.toStdString();
    EXPECT_TRUE(listing.contains(QStringLiteral("DejaVuSerif"))) << listing.toStdString();
    expectSampleHeading(test::pdfWords(files[0]));
}

}  // namespace
}  // namespace glyphora
