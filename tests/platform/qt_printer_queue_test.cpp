// The printer object on a CUPS queue of a private cupsd. Its capture queue keeps every job
// unchanged as a file, so the pages can be read back.
#include <cups/cups.h>
#include <gtest/gtest.h>

#include "support/qt_print.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <optional>

#include "platform/qt_printer_device.h"
#include "support/family_font_services.h"
#include "support/pdf_raster.h"
#include "support/private_cupsd.h"
#include "support/sealed_environment.h"
#include "system/glyphora_error.h"

namespace glyphora {
namespace {

// Passing "-" makes pdftotext write to standard output. simplified() folds line breaks, and the
// form feed that ends a page, into single spaces and trims the ends, so a page with one word
// compares equal to that word. If the tool cannot run, the result is an empty string, which
// matches none of the expected texts.
QString textOf(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

// QDir::temp() follows TMPDIR on Unix, so this looks in the folder that SetUp has set for the
// running test.
QStringList spoolFiles() {
    return QDir::temp().entryList({QStringLiteral("glyphora-job-*")}, QDir::Files);
}

class QtPrinterQueueTest : public testing::Test {
  protected:
    void SetUp() override {
        // Spool files go into a folder of this test alone, so that none of another test is seen.
        savedTmpdir_ = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(test::SealedEnvironment::instance().makeFolder(
                              QStringLiteral("tmp"))));
        GLYPHORA_START_PRIVATE_CUPSD(cupsd_);
        ASSERT_TRUE(cupsd_.addCaptureQueue(QStringLiteral("capture"))) << cupsd_.error().toStdString();
    }
    // The folder is the test's own, where the filters of another queue could not read a job.
    void TearDown() override {
        if (savedTmpdir_.isEmpty()) {
            qunsetenv("TMPDIR");
        } else {
            qputenv("TMPDIR", savedTmpdir_);
        }
    }
    void printPage(QtPrinterDevice& printer, const QString& text, bool abort = false) {
        printer.BeginDoc();
        printer.Canvas().SetFontName(QStringLiteral("DejaVu Sans"));
        printer.Canvas().SetFontSize(12);
        printer.Canvas().TextOut(100, 100, text);
        if (abort) {
            printer.Abort();
        } else {
            printer.EndDoc();
        }
    }

    QByteArray savedTmpdir_;
    // The printers are locals of the test bodies, so they are destroyed before the server and the
    // font services they use.
    test::PrivateCupsd cupsd_;
    test::FamilyFontServices fonts_;
};

TEST_F(QtPrinterQueueTest, EveryPageIsOneJobAndAnAbortedPageNone) {
    QtPrinterDevice printer(fonts_, PrinterTarget::queue(QStringLiteral("capture")));
    printPage(printer, QStringLiteral("first"));
    // The queue decides the resolution, so only its sign is checked, and the canvas must agree
    // with the vertical value.
    EXPECT_GT(printer.DpiX(), 0);
    EXPECT_GT(printer.DpiY(), 0);
    EXPECT_EQ(printer.Canvas().PixelsPerInch(), printer.DpiY());
    // The aborted job stands between two finished ones. Two captured files then show both that it
    // sent nothing and that the same device can print again after Abort.
    printPage(printer, QStringLiteral("discarded"), true);
    printPage(printer, QStringLiteral("second"));

    const QStringList jobs = cupsd_.capturedJobs();
    ASSERT_EQ(jobs.size(), 2) << cupsd_.logTail().toStdString();
    EXPECT_EQ(textOf(jobs[0]), QStringLiteral("first"));
    EXPECT_EQ(textOf(jobs[1]), QStringLiteral("second"));
    EXPECT_TRUE(spoolFiles().isEmpty()) << spoolFiles().join(u' ').toStdString();
}

TEST_F(QtPrinterQueueTest, QueueThatRefusesTheJobIsAnErrorWithNoDocumentOpen) {
    ASSERT_TRUE(cupsd_.rejectJobs(QStringLiteral("capture"))) << cupsd_.error().toStdString();
    QtPrinterDevice printer(fonts_, PrinterTarget::queue(QStringLiteral("capture")));
    // BeginDoc stays outside the try block: a queue that rejects jobs must still let a document
    // begin, and the refusal must appear in EndDoc.
    printer.BeginDoc();
    try {
        printer.EndDoc();
        FAIL() << "no error";
    } catch (const GlyphoraError& error) {
        // Only the fixed beginning of the message is compared; the text after the colon may vary.
        EXPECT_TRUE(error.text().startsWith(
            QStringLiteral("The printer \"capture\" did not accept the print job: ")))
            << error.text().toStdString();
    }
    // A failed EndDoc must still close the document and remove its spool file.
    EXPECT_FALSE(printer.Printing());
    EXPECT_TRUE(cupsd_.capturedJobs().isEmpty());
    EXPECT_TRUE(spoolFiles().isEmpty());
}

TEST_F(QtPrinterQueueTest, InkStopsAtTheEdgeOfTheQueuesPrintableArea) {
    // A line of Ws far wider than the page, an inch down, half an inch high.
    QtPrinterDevice printer(fonts_, PrinterTarget::queue(QStringLiteral("capture")));
    printer.BeginDoc();
    printer.Canvas().SetFontName(QStringLiteral("DejaVu Sans"));
    printer.Canvas().SetFontSize(36);
    printer.Canvas().TextOut(0, printer.DpiY(), QString(300, u'W'));
    printer.EndDoc();
    const QStringList jobs = cupsd_.capturedJobs();
    ASSERT_EQ(jobs.size(), 1) << cupsd_.logTail().toStdString();

    // A second printer object on the same queue supplies the printable area. It is asked for in
    // pixels at 300 per inch, the resolution of the rendered page, so its coordinates apply
    // directly to the image.
    QPrinter queue(QPrinter::HighResolution);
    queue.setPrinterName(QStringLiteral("capture"));
    const QRect area = queue.pageLayout().paintRectPixels(300);
    const QImage page = test::renderPdfPage(jobs[0], 1, 300);
    ASSERT_FALSE(page.isNull());
    // More than ten pixel columns must lie right of the area. Otherwise the last check could look
    // at an empty strip and pass without proving anything.
    ASSERT_LT(area.right() + 10, page.width());
    // QRect built from two points includes both corners, so the strip has 151 rows, and the one
    // from right - 40 to right has 41 columns, 6191 pixels in all.
    const auto dark = [&](int left, int right) {
        return test::darkPixels(page.copy(QRect(QPoint(left, area.top() + 300),
                                                QPoint(right, area.top() + 450))));
    };
    // Ink must reach the edge, or a line that ended early would also pass the check below.
    EXPECT_GT(dark(area.right() - 40, area.right()), 500);
    // Nothing past the edge (but for the pixel column on it, which rendering may cover).
    EXPECT_EQ(dark(area.right() + 2, page.width() - 1), 0);
}

// Whether a dark bar drawn across the printed page runs along the paper's long side, as it
// does on a landscape page, as the paper comes out of the printer (its rotation applied).
bool barAlongLongSide(const QString& pdf) {
    const QImage page = test::renderPdfPage(pdf, 1, 50);
    QRect ink;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (qGray(page.pixel(x, y)) < 128) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    const bool pageWide = page.width() > page.height();
    const bool barWide = ink.width() > ink.height();
    return pageWide == barWide;
}

// The copies of every job the server has done, by job.
QList<int> jobCopies() {
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOBS);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                 "ipp://localhost/");
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "all");
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "copies");
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    QList<int> copies;
    for (ipp_attribute_t* attribute = ippFirstAttribute(response); attribute != nullptr;
         attribute = ippNextAttribute(response)) {
        if (ippGetName(attribute) != nullptr && qstrcmp(ippGetName(attribute), "copies") == 0) {
            copies << ippGetInteger(attribute, 0);
        }
    }
    ippDelete(response);
    return copies;
}

// The settings Print Setup keeps for a queue: A5 or A4, turned or not, copies.
QueueSettings settingsFor(QPageSize::PageSizeId id, bool landscape, int copies) {
    QueueSettings settings;
    settings.queue = QStringLiteral("pdf");
    const QPageSize size(id);
    settings.pageSizeKey = size.key();
    settings.pageSizeName = size.name();
    settings.pageSizePoints = size.size(QPageSize::Point);
    settings.landscape = landscape;
    settings.marginsPoints = QMarginsF(18, 18, 18, 18);
    settings.copies = copies;
    return settings;
}

struct QueueSettingsCase {
    const char* what;
    std::optional<QueueSettings> settings;
    QSize paper;  // what the queue printed on, in points
    bool landscape;
    int copies;  // the job's, 0 where the job has none of its own
};

class QueueSettingsTest : public testing::TestWithParam<QueueSettingsCase> {
  protected:
    void SetUp() override {
        GLYPHORA_START_PRIVATE_CUPSD(cupsd_);
        ASSERT_TRUE(cupsd_.addPdfQueue(QStringLiteral("pdf"))) << cupsd_.error().toStdString();
    }
    test::PrivateCupsd cupsd_;
    test::FamilyFontServices fonts_;
};

TEST_P(QueueSettingsTest, EveryJobPrintsOnThePageAndInTheCopiesChosenForTheQueue) {
    const QueueSettingsCase& c = GetParam();
    QtPrinterDevice printer(fonts_, PrinterTarget::queue(QStringLiteral("pdf"), c.settings));
    for (int page = 0; page < 2; ++page) {
        // A bar three inches long, from an inch in and down.
        printer.BeginDoc();
        printer.Canvas().SetPenWidth(printer.DpiY() / 4);
        printer.Canvas().MoveTo(printer.DpiX(), printer.DpiY());
        printer.Canvas().LineTo(4 * printer.DpiX(), printer.DpiY());
        printer.EndDoc();
    }
    ASSERT_TRUE(cupsd_.waitUntilIdle()) << cupsd_.logTail().toStdString();
    const QStringList files = cupsd_.outputFiles();
    ASSERT_EQ(files.size(), 2) << c.what << cupsd_.logTail().toStdString();
    for (const QString& file : files) {
        EXPECT_EQ(test::pdfPaperPoints(file), c.paper) << c.what;
        EXPECT_EQ(barAlongLongSide(file), c.landscape) << c.what;
    }
    const QList<int> copies = jobCopies();
    EXPECT_EQ(copies, QList<int>(c.copies == 0 ? 0 : 2, c.copies)) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Settings, QueueSettingsTest,
    testing::Values(
        QueueSettingsCase{"the queue's defaults", std::nullopt, {595, 842}, false, 0},
        QueueSettingsCase{"A5 upright", settingsFor(QPageSize::A5, false, 1), {421, 595}, false, 0},
        QueueSettingsCase{"A5 landscape, 2 copies", settingsFor(QPageSize::A5, true, 2),
                          {421, 595}, true, 2},
        QueueSettingsCase{"A4 landscape", settingsFor(QPageSize::A4, true, 1), {595, 842}, true,
                          0}));

}  // namespace
}  // namespace glyphora
