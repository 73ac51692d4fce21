// The Qt printer canvas and printer object, checked in real PDF files: text positions read back
// with pdftotext -bbox, lines and filled cells from the page rendered by pdftoppm.
#include <gtest/gtest.h>

#include "support/qt_print.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>

#include "platform/qt_printer_device.h"
#include "printing/page_parts.h"
#include "printing/print_state.h"
#include "support/family_font_services.h"
#include "support/pdf_words.h"
#include "support/sealed_environment.h"
#include "system/glyphora_error.h"

namespace glyphora {
namespace {

using test::findPdfWord;
using test::kPdfMarginPixels;
using test::PdfWord;
using test::toPrinterPixels;

// Runs a program to its end and returns its standard output. A program that cannot start, runs
// past 60 seconds or exits with a code other than 0 is recorded as a failure with its error
// output, but the test goes on with a null string.
QString runTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // The wait comes first because the exit code means something only once the process has
    // finished.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString()
                      << " failed: " << process.readAllStandardError().toStdString();
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Page 1 rendered in grey at 300 pixels per inch.
QImage renderPage(const QString& pdf) {
    // With -singlefile, pdftoppm adds just the extension to this base, so "x.pdf" gives
    // "x.pdf-page.pgm". That name does not end in .pdf, so printFiles() never counts a rendered
    // page as a print.
    const QString base = pdf + QStringLiteral("-page");
    runTool(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-gray"),
             QStringLiteral("-singlefile"), pdf, base});
    QImage image(base + QStringLiteral(".pgm"));
    // EXPECT and not ASSERT, because the fatal macros can be used only in functions that return
    // void.
    EXPECT_FALSE(image.isNull());
    return image;
}

// Grey level at a position of the printable area, in printer pixels.
int greyAt(const QImage& page, int x, int y) {
    // The rendering covers the whole sheet, while canvas positions count from the corner of the
    // printable area. At 300 pixels per inch one image pixel is one printer pixel, so adding the
    // margin is the whole conversion.
    return qGray(page.pixel(x + kPdfMarginPixels, y + kPdfMarginPixels));
}

// Gives each test a folder named after the test and the font services its printers use. googletest
// sets the current test before it constructs the fixture, so the name can already be read in the
// constructor.
class QtPrinterTest : public testing::Test {
  protected:
    QtPrinterTest()
        : folder_(test::SealedEnvironment::instance().makeFolder(
              QString::fromUtf8(testing::UnitTest::GetInstance()->current_test_info()->name()))) {}
    QStringList printFiles() const {
        // Sorted by name, which has to be the order of printing too:
        // EveryJobIsOneFileAndAbortLeavesNone compares the texts in this order.
        return QDir(folder_).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
    }

    test::FamilyFontServices fonts_;
    QString folder_;
};

TEST_F(QtPrinterTest, PdfPrinterHasItsResolutionOnceADocumentBegins) {
    QtPrinterDevice printer(fonts_, PrinterTarget::pdf(folder_));
    printer.BeginDoc();
    EXPECT_TRUE(printer.Printing());
    EXPECT_EQ(printer.DpiX(), 300);
    EXPECT_EQ(printer.DpiY(), 300);
    EXPECT_EQ(printer.Canvas().PixelsPerInch(), 300);
    printer.EndDoc();
    EXPECT_FALSE(printer.Printing());
    EXPECT_EQ(printFiles().size(), 1);
}

TEST_F(QtPrinterTest, FontPageHeadingLandsAtItsPrinterPixels) {
    QtPrinterDevice printer(fonts_, PrinterTarget::pdf(folder_));
    printer.BeginDoc();
    PrintState state;
    state.page.HeadingFontName = QStringLiteral("DejaVu Sans");
    // The resolution is read after BeginDoc, since a PDF printer is only expected to report its
    // 300 per inch once a document is open.
    state.page.PrinterDpiX = printer.DpiX();
    state.page.PrinterDpiY = printer.DpiY();
    const QString heading = QStringLiteral("Liberation Serif - Bold");
    QtPrinterCanvas& canvas = printer.Canvas();
    DrawFontPageHeading(state.page, canvas, heading);
    const int width = canvas.TextWidth(heading);
    // The heading is centred on x 1200, with halves rounded to the even pixel. A width of 601
    // gives 899.5 and so 900, a width of 603 gives 898.5 and so 898.
    const int x = roundHalfEven(1200.0L - 0.5L * width);
    EXPECT_EQ(canvas.currentFont().pixelSize(), 50);  // 12 points at 300 per inch
    printer.EndDoc();

    const std::vector<PdfWord> words = test::pdfWords(printer.outputFile());
    // Each word is found with its own box, so the left edge of the heading is taken from its first
    // word and the right edge from its last.
    const PdfWord* first = findPdfWord(words, QStringLiteral("Liberation"));
    const PdfWord* last = findPdfWord(words, QStringLiteral("Bold"));
    ASSERT_TRUE(first && last);
    EXPECT_NEAR(toPrinterPixels(first->xMin), x, 1.0);
    EXPECT_NEAR(toPrinterPixels(first->yMin), 90, 1.0);
    EXPECT_NEAR(toPrinterPixels(last->xMax), x + width, 1.0);

    // The rule: 3 pixels wide at y 180 from x 180 to 2250.
    const QImage page = renderPage(printer.outputFile());
    // A pen 3 wide centred on 180 covers rows 179 to 181. Rows 176 and 184 lie three pixels beyond
    // these and must stay white, which leaves room for soft edges in the rendering.
    for (int y : {179, 180, 181}) {
        EXPECT_LT(greyAt(page, 1000, y), 64) << y;
    }
    EXPECT_GT(greyAt(page, 1000, 176), 192);
    EXPECT_GT(greyAt(page, 1000, 184), 192);
    // The ends are probed two pixels inside the rule, at 182 and 2248, and four pixels outside it,
    // at 176 and 2254.
    EXPECT_LT(greyAt(page, 182, 180), 64);
    EXPECT_LT(greyAt(page, 2248, 180), 64);
    EXPECT_GT(greyAt(page, 176, 180), 192);
    EXPECT_GT(greyAt(page, 2254, 180), 192);
}

TEST_F(QtPrinterTest, SamplePageLandsAtItsPrinterPixels) {
    QtPrinterDevice printer(fonts_, PrinterTarget::pdf(folder_));
    printer.BeginDoc();
    PrintState state;
    state.page.HeadingFontName = QStringLiteral("Liberation Sans");
    state.page.StyleSuffix = QStringLiteral(" - Bold");
    state.page.PrinterDpiX = printer.DpiX();
    state.page.PrinterDpiY = printer.DpiY();
    state.SampleLines = {QStringLiteral("ABCDEF"), QStringLiteral("abcdef"),
                         QStringLiteral("Sphinx")};
    // The heading returns where the next block starts, and DrawSampleBlock takes that position
    // over. A wrong value here would shift every line of the block.
    SamplePosition pos =
        DrawSamplePageHeading(state.page, printer.Canvas(), QStringLiteral("Specimens"), 11.0f);
    EXPECT_EQ(pos, (SamplePosition{180, 240}));
    DrawSampleBlock(state.page, state.SampleLines, printer, QStringLiteral("Specimens"), pos,
                    QStringLiteral("FreeSerif"), QStringLiteral("FreeSerif"), fsBold, 11, 11.0f);
    printer.EndDoc();

    const std::vector<PdfWord> words = test::pdfWords(printer.outputFile());
    const struct {
        const char* word;
        int x;
        int y;
    } expected[] = {{"Specimens", 180, 135},
                    {"FreeSerif", 180, 240},
                    {"ABCDEF", 180, 291},
                    {"abcdef", 180, 351},
                    {"Sphinx", 180, 411}};
    for (const auto& e : expected) {
        const PdfWord* word = findPdfWord(words, QString::fromUtf8(e.word));
        ASSERT_TRUE(word) << e.word;
        EXPECT_NEAR(toPrinterPixels(word->xMin), e.x, 1.0) << e.word;
        EXPECT_NEAR(toPrinterPixels(word->yMin), e.y, 1.0) << e.word;
    }
    // This text ends at the right edge, x 2250, so its xMax is checked. Its start depends on the
    // width of the text.
    const PdfWord* points = findPdfWord(words, QStringLiteral("points"));
    ASSERT_TRUE(points);
    EXPECT_NEAR(toPrinterPixels(points->xMax), 2250, 1.0);
    EXPECT_NEAR(toPrinterPixels(points->yMin), 135, 1.0);
}

// Blanks put no ink on the page, so white found inside the black bar can only come from the
// background that TextOut fills.
TEST_F(QtPrinterTest, TextOutFillsTheCharacterCellsWhite) {
    QtPrinterDevice printer(fonts_, PrinterTarget::pdf(folder_));
    printer.BeginDoc();
    QtPrinterCanvas& canvas = printer.Canvas();
    canvas.SetPenWidth(200);
    canvas.MoveTo(300, 500);
    canvas.LineTo(1500, 500);  // black from y 400 to 600
    canvas.SetFontName(QStringLiteral("DejaVu Sans"));
    canvas.SetFontSize(24);
    const QString blanks = QStringLiteral("          ");
    const int width = canvas.TextWidth(blanks);
    canvas.TextOut(600, 450, blanks);
    printer.EndDoc();

    const QImage page = renderPage(printer.outputFile());
    // Row 470 lies in the bar and in the cells, which start at y 450. The other probes are still
    // in the bar but 10 pixels left, right and above the cells, so they show that the fill goes no
    // further.
    EXPECT_GT(greyAt(page, 600 + width / 2, 470), 192);
    EXPECT_LT(greyAt(page, 590, 470), 64);
    EXPECT_LT(greyAt(page, 600 + width + 10, 470), 64);
    EXPECT_LT(greyAt(page, 600 + width / 2, 440), 64);
}

TEST_F(QtPrinterTest, ThinnestPenStillDrawsALine) {
    QtPrinterDevice printer(fonts_, PrinterTarget::pdf(folder_));
    printer.BeginDoc();
    printer.Canvas().SetPenWidth(0);
    printer.Canvas().MoveTo(100, 1000);
    printer.Canvas().LineTo(2000, 1000);
    printer.EndDoc();

    const QImage page = renderPage(printer.outputFile());
    // A line this thin may fall on either side of y 1000 or be spread over two rows, so the
    // darkest of three rows counts, against a milder limit of 128. Row 1003 must be white, or the
    // line would not be thin.
    const int darkest =
        std::min({greyAt(page, 1000, 999), greyAt(page, 1000, 1000), greyAt(page, 1000, 1001)});
    EXPECT_LT(darkest, 128);
    EXPECT_GT(greyAt(page, 1000, 1003), 192);
}

TEST_F(QtPrinterTest, FontSizesAreEmPixelsAtThePrinterResolution) {
    QtPrinterDevice printer(fonts_, PrinterTarget::pdf(folder_));
    printer.BeginDoc();
    QtPrinterCanvas& canvas = printer.Canvas();
    canvas.SetFontName(QStringLiteral("DejaVu Serif"));
    // Pixels are points times 300 / 72, rounded: 7 points give 29.17 and so 29, 10 points give
    // 41.67 and so 42.
    const struct {
        double points;
        int pixels;
    } cases[] = {{7.0, 29}, {7.5, 31}, {8.5, 35}, {10.0, 42}, {12.0, 50}, {60.0, 250}};
    for (const auto& c : cases) {
        canvas.SetFontSize(c.points);
        EXPECT_EQ(canvas.currentFont().pixelSize(), c.pixels) << c.points;
    }
    canvas.SetFontSize(12);
    const int regular = canvas.TextWidth(QStringLiteral("Weight"));
    canvas.SetFontStyle(fsBold);
    EXPECT_TRUE(canvas.currentFont().bold());
    EXPECT_GT(canvas.TextWidth(QStringLiteral("Weight")), regular);
    // A style replaces the one before it, so setting italic also takes bold away.
    canvas.SetFontStyle(fsItalic);
    EXPECT_TRUE(canvas.currentFont().italic());
    EXPECT_FALSE(canvas.currentFont().bold());
    printer.Abort();
}

TEST_F(QtPrinterTest, FaceNamesFollowTheCanvasRules) {
    // The face is registered as a symbol face before the printer is made. No document is begun in
    // this test: names and the symbol flag work without one.
    fonts_.symbolFaces.insert(QStringLiteral("Standard Symbols PS"));
    QtPrinterDevice printer(fonts_, PrinterTarget::pdf(folder_));
    QtPrinterCanvas& canvas = printer.Canvas();
    canvas.SetFontName(QStringLiteral("Standard Symbols PS"));
    EXPECT_TRUE(canvas.CurrentFontIsSymbol());
    // A null name is ignored and the current face stays.
    canvas.SetFontName(QString());
    EXPECT_EQ(canvas.FontName(), QStringLiteral("Standard Symbols PS"));
    // Names are cut to 31 characters, which here ends just after the hyphen. The symbol flag
    // follows the new face and is cleared.
    canvas.SetFontName(QStringLiteral("A Face Name Longer Than Thirty-One Characters"));
    EXPECT_EQ(canvas.FontName(), QStringLiteral("A Face Name Longer Than Thirty-"));
    EXPECT_FALSE(canvas.CurrentFontIsSymbol());
}

TEST_F(QtPrinterTest, DrawTextHeightIsLinesTimesAscentPlusDescent) {
    QtPrinterDevice printer(fonts_, PrinterTarget::pdf(folder_));
    printer.BeginDoc();
    QtPrinterCanvas& canvas = printer.Canvas();
    canvas.SetFontName(QStringLiteral("DejaVu Sans"));
    canvas.SetFontSize(10);
    const QFontMetrics metrics(canvas.currentFont());
    // Leading is left out, so a line is lower than QFontMetrics::height() plus leading would make
    // it.
    const int lineHeight = metrics.ascent() + metrics.descent();
    const QString text = QStringLiteral("Wrapped words fill the box\r\nSecond");
    // The box is exactly as wide as the first two words, so "fill" has to go to the next line.
    const int wrapAt = canvas.TextWidth(QStringLiteral("Wrapped words"));

    // The result is the height of the text, not the 2910 of the box.
    EXPECT_EQ(canvas.DrawText(text, QRect(180, 240, wrapAt, 2910), DT_WORDBREAK),
              3 * lineHeight);  // "Wrapped words", "fill the box", "Second"
    // Without DT_WORDBREAK only the CR LF breaks the text, even though the first line is wider
    // than the box. It is drawn 1000 pixels lower, clear of the wrapped text.
    EXPECT_EQ(canvas.DrawText(text, QRect(180, 1240, wrapAt, 2910), 0), 2 * lineHeight);
    printer.EndDoc();

    const std::vector<PdfWord> words = test::pdfWords(printer.outputFile());
    const PdfWord* fill = findPdfWord(words, QStringLiteral("fill"));
    // "fill" is on the page twice. The checks below are for the wrapped one, which starts the
    // second line at x 180.
    ASSERT_TRUE(fill);
    EXPECT_NEAR(toPrinterPixels(fill->xMin), 180, 1.0);
    EXPECT_NEAR(toPrinterPixels(fill->yMin), 240 + lineHeight, 1.0);
}

TEST_F(QtPrinterTest, EveryJobIsOneFileAndAbortLeavesNone) {
    {
        QtPrinterDevice printer(fonts_, PrinterTarget::pdf(folder_));
        for (const char* text : {"first", "second", "dropped", "third"}) {
            printer.BeginDoc();
            printer.Canvas().SetFontName(QStringLiteral("DejaVu Sans"));
            printer.Canvas().TextOut(100, 100, QString::fromUtf8(text));
            if (qstrcmp(text, "dropped") == 0) {
                printer.Abort();
            } else {
                printer.EndDoc();
            }
        }
    }
    // The first printer is gone by now, as in a new run of the program. A new one on the same
    // folder must neither overwrite the earlier files nor sort before them.
    QtPrinterDevice secondRun(fonts_, PrinterTarget::pdf(folder_));
    secondRun.BeginDoc();
    secondRun.Canvas().TextOut(100, 100, QStringLiteral("fourth"));
    secondRun.EndDoc();

    const QStringList files = printFiles();
    ASSERT_EQ(files.size(), 4);
    static const QRegularExpression kName(QStringLiteral(R"(^glyphora-\d{8}-\d{6}-\d{4}\.pdf$)"));
    QStringList texts;
    for (const QString& name : files) {
        EXPECT_TRUE(kName.match(name).hasMatch()) << name.toStdString();
        texts << test::pdfWords(QDir(folder_).filePath(name)).at(0).text;
    }
    EXPECT_EQ(texts, QStringList({"first", "second", "third", "fourth"}));
}

// The refused BeginDoc must leave the first document untouched: it can still be ended and gives
// exactly one file.
TEST_F(QtPrinterTest, SecondBeginFailsAndKeepsTheOpenJob) {
    QtPrinterDevice printer(fonts_, PrinterTarget::pdf(folder_));
    printer.BeginDoc();
    try {
        printer.BeginDoc();
        FAIL() << "no error";
    } catch (const GlyphoraError& error) {
        EXPECT_EQ(error.text(), QStringLiteral("A print job is already in progress."));
    }
    EXPECT_TRUE(printer.Printing());
    printer.EndDoc();
    EXPECT_EQ(printFiles().size(), 1);
}

TEST_F(QtPrinterTest, UnwritablePrintsFolderIsAnErrorWithNoDocumentOpen) {
    // A plain file stands where the parent folder would be, so "prints" cannot be created below
    // it. Unlike permission bits, this also stops a test run as root.
    const QString blocker = QDir(folder_).filePath(QStringLiteral("a-file"));
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString folder = blocker + QStringLiteral("/prints");
    QtPrinterDevice printer(fonts_, PrinterTarget::pdf(folder));
    try {
        printer.BeginDoc();
        FAIL() << "no error";
    } catch (const GlyphoraError& error) {
        EXPECT_EQ(error.text(), QStringLiteral("Unable to write to ") + folder);
    }
    EXPECT_FALSE(printer.Printing());
}

TEST_F(QtPrinterTest, QueueThatDoesNotExistIsAnErrorWithNoDocumentOpen) {
    const struct {
        const char* queue;
        const char* error;
    } cases[] = {
        {"no-such-queue", "The printer \"no-such-queue\" is not available."},
        {"", "No printer is installed."},
    };
    for (const auto& c : cases) {
        QtPrinterDevice printer(fonts_, PrinterTarget::queue(QString::fromUtf8(c.queue)));
        try {
            printer.BeginDoc();
            // ADD_FAILURE does not leave the test, so the remaining queue names are still tried.
            ADD_FAILURE() << "no error for " << c.queue;
        } catch (const GlyphoraError& error) {
            EXPECT_EQ(error.text(), QString::fromUtf8(c.error));
        }
        EXPECT_FALSE(printer.Printing());
    }
}

}  // namespace
}  // namespace glyphora

// No print server answers these tests: CUPS is pointed at a socket that cannot exist, before
// anything asks it for printers.
static const bool kNoPrintServer = qputenv("CUPS_SERVER", "/nonexistent/glyphora-cups.sock");
