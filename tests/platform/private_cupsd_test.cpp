// The private CUPS server that the printing tests use: a job sent through Qt to its cups-pdf
// queue comes out as a PDF file with ink on its page.
#include "support/private_cupsd.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QPainter>
#include <QPrinter>

#include "support/pdf_raster.h"

namespace glyphora::test {
namespace {

class PrivateCupsdJobTest : public PrivateCupsdTest {};

TEST_F(PrivateCupsdJobTest, AJobThroughTheCupsPdfQueueBecomesAPdfWithInk) {
    ASSERT_TRUE(cupsd.addPdfQueue("glyphora-pdf")) << cupsd.error().toStdString();

    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName("glyphora-pdf");
    ASSERT_EQ(printer.outputFormat(), QPrinter::NativeFormat);
    ASSERT_EQ(printer.printerName(), "glyphora-pdf");
    printer.setDocName("private cupsd test");
    QPainter painter;
    ASSERT_TRUE(painter.begin(&printer));
    painter.setFont(QFont("DejaVu Sans", 48));
    painter.drawText(QPoint(printer.logicalDpiX(), printer.logicalDpiY() * 2), "Glyphora");
    ASSERT_TRUE(painter.end());

    ASSERT_TRUE(cupsd.waitUntilIdle()) << cupsd.logTail().toStdString();
    const QStringList files = cupsd.outputFiles();
    ASSERT_EQ(files.size(), 1) << cupsd.logTail().toStdString();
    const QImage page = renderPdfPage(files.first(), 1, 50);
    ASSERT_FALSE(page.isNull()) << files.first().toStdString();
    // 48-point text at 50 pixels per inch: a band about 33 pixels high and 200 wide, of which
    // the strokes cover a good part.
    EXPECT_GT(darkPixels(page), 300) << files.first().toStdString();
}

TEST(PrivateCupsdLifeTest, StopPutsTheEnvironmentBackAndRemovesItsFiles) {
    qputenv("CUPS_SERVER", "/nowhere/cups.sock");
    qputenv("LPDEST", "somewhere");
    PrivateCupsd cupsd;
    GLYPHORA_START_PRIVATE_CUPSD(cupsd);
    EXPECT_EQ(qgetenv("CUPS_SERVER"), QFile::encodeName(cupsd.socketPath()));
    EXPECT_FALSE(qEnvironmentVariableIsSet("LPDEST"));
    const QString folder = QFileInfo(cupsd.socketPath()).absolutePath();

    cupsd.stop();
    EXPECT_FALSE(cupsd.running());
    EXPECT_EQ(qgetenv("CUPS_SERVER"), "/nowhere/cups.sock");
    EXPECT_EQ(qgetenv("LPDEST"), "somewhere");
    EXPECT_FALSE(QFileInfo::exists(folder));
    const QString settingsOfThisProcess = QStringLiteral("cups-pdf-glyphora%1n*").arg(getpid());
    EXPECT_EQ(QDir("/etc/cups").entryList({settingsOfThisProcess}), QStringList());
    qunsetenv("CUPS_SERVER");
    qunsetenv("LPDEST");
}

}  // namespace
}  // namespace glyphora::test
