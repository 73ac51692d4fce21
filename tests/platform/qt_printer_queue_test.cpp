// The printer object on a CUPS queue of a private cupsd. Its capture queue keeps every job
// unchanged as a file, so the pages can be read back.
#include <gtest/gtest.h>

#include "support/qt_print.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>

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
        qputenv("TMPDIR", QFile::encodeName(test::SealedEnvironment::instance().makeFolder(
                              QStringLiteral("tmp"))));
        GLYPHORA_START_PRIVATE_CUPSD(cupsd_);
        // A fatal failure in SetUp keeps googletest from running the test body, so the tests can
        // take the queue "capture" for granted.
        ASSERT_TRUE(cupsd_.addCaptureQueue(QStringLiteral("capture"))) << cupsd_.error().toStdString();
    }
    // Prints one complete job with a single text on it. The font is chosen after BeginDoc in each
    // job, and the job ends through exactly one of Abort and EndDoc.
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

}  // namespace
}  // namespace glyphora
