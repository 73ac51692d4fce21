// Print runs on a CUPS queue: a private cupsd with a cups-pdf queue, chosen as the current
// printer. Every page is a job of its own that comes out as a PDF page with ink on it; a queue
// that refuses jobs ends the run with its error and no job left open.
#include <gtest/gtest.h>

#include "support/qt_print.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "platform/cups_printer_services.h"
#include "platform/current_printer_device.h"
#include "platform/fontconfig_font_services.h"
#include "support/fake_print_run.h"
#include "support/pdf_raster.h"
#include "support/private_cupsd.h"
#include "system/glyphora_error.h"

namespace glyphora {
namespace {

constexpr char kQueue[] = "glyphora-pdf";

class PrintRunQueueTest : public test::PrivateCupsdTest {
  protected:
    void SetUp() override {
        PrivateCupsdTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        ASSERT_TRUE(cupsd.addPdfQueue(kQueue)) << cupsd.error().toStdString();
        printers_ = std::make_unique<CupsPrinterServices>(fonts_);
        const int queue = printers_->printers().indexOf(QString::fromLatin1(kQueue));
        ASSERT_GE(queue, 0);
        printers_->setPrinterIndex(queue);
        current_ = std::make_unique<CurrentPrinterDevice>(fonts_, *printers_);
    }

    // The sample text printout at 24 points of seven fonts: six blocks on the first page, one
    // on the second.
    void printSamples() {
        fakes_.selectAll();
        fakes_.options.checked = {PrintOption::Sample};
        fakes_.options.size = 24;
        fakes_.print(current_->device());
    }

    // Runs a CUPS command on the private server.
    static bool cupsCommand(const QString& program, const QStringList& arguments) {
        QProcess process;
        process.start(program, arguments);
        return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
               process.exitCode() == 0;
    }

    FontconfigFontServices fonts_;
    std::unique_ptr<CupsPrinterServices> printers_;
    std::unique_ptr<CurrentPrinterDevice> current_;
    test::PrintRunFakes fakes_{{"DejaVu Sans", "DejaVu Serif", "FreeMono", "FreeSans", "FreeSerif",
                                "Liberation Mono", "Liberation Serif"}};
};

TEST_F(PrintRunQueueTest, EveryPageIsAJobWithInkOnIt) {
    EXPECT_FALSE(current_->device().target().isPdf);

    printSamples();

    ASSERT_TRUE(cupsd.waitUntilIdle()) << cupsd.logTail().toStdString();
    const QStringList files = cupsd.outputFiles();
    ASSERT_EQ(files.size(), 2) << cupsd.logTail().toStdString();
    // At 50 pixels per inch the heading and one 24-point block darken some 700 pixels.
    std::vector<qsizetype> ink;
    for (const QString& file : files) {
        const QImage page = test::renderPdfPage(file, 1, 50);
        ASSERT_FALSE(page.isNull()) << file.toStdString();
        ink.push_back(test::darkPixels(page));
        EXPECT_GT(ink.back(), 400) << file.toStdString();
        EXPECT_TRUE(test::renderPdfPage(file, 2, 50).isNull()) << "one page per job";
        if (qEnvironmentVariableIsSet("GLYPHORA_KEEP_QUEUE_PAGES")) {
            QFile::copy(file, qEnvironmentVariable("GLYPHORA_KEEP_QUEUE_PAGES") + "/" +
                                  QFileInfo(file).fileName());
        }
    }
    // Six blocks on the first page, one on the second.
    EXPECT_GT(ink[0], 3 * ink[1]);
    EXPECT_FALSE(current_->device().Printing());
    EXPECT_FALSE(fakes_.progress.shown);
}

TEST_F(PrintRunQueueTest, QueueThatRefusesJobsEndsTheRunAndTheNextRunPrints) {
    ASSERT_TRUE(cupsCommand("cupsreject", {"-r", "closed", kQueue}));

    try {
        printSamples();
        ADD_FAILURE() << "no error";
    } catch (const GlyphoraError& error) {
        EXPECT_TRUE(error.text().startsWith(
            QStringLiteral("The printer \"glyphora-pdf\" did not accept the print job: ")))
            << error.text().toStdString();
    }
    EXPECT_FALSE(current_->device().Printing());
    EXPECT_FALSE(fakes_.progress.shown);
    ASSERT_TRUE(cupsd.waitUntilIdle());
    EXPECT_TRUE(cupsd.outputFiles().isEmpty());

    ASSERT_TRUE(cupsCommand("cupsaccept", {kQueue}));
    printSamples();
    ASSERT_TRUE(cupsd.waitUntilIdle()) << cupsd.logTail().toStdString();
    EXPECT_EQ(cupsd.outputFiles().size(), 2) << cupsd.logTail().toStdString();
}

}  // namespace
}  // namespace glyphora
