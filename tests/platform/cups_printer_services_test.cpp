// The CUPS printers' own behaviour: the start without a server or a queue, the default queue,
// the fonts that the PPD files add, and a server that went away. The rules that every
// PrinterServices keeps run in printer_services_test.cpp, against these printers and the fake.
#include "platform/cups_printer_services.h"

#include <cups/cups.h>
#include <cups/ppd.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

#include "support/scripted_messages.h"
#include "support/scripted_print_setup_dialog.h"
#include "support/test_printers.h"

namespace glyphora {
namespace {

using test::CountingFontServices;
using test::CupsQueues;
using test::kCupsPdfResident;
using test::kScalable;
using test::PrivateCupsd;

// Checks the printer list, the current printer and the fonts that CupsPrinterServices reports
// while its CUPS server is absent, empty, hung, stopped or serving queues. The constructor already
// asks the server, so each test sets up the server and its default queue before it builds the
// printers. The font services supply the scalable families, to which a queue adds the fonts of its
// PPD file. Whatever the server does, the PDF printer stays in the list, and warnings are
// collected by scripted message boxes.
QString pdfPrinter() {
    return CupsPrinterServices::pdfPrinterName();
}

TEST(CupsPrinterServicesTest, WithoutACupsServerThePdfPrinterIsTheOnlyOneAndCurrent) {
    test::NoCupsServer noServer;
    CountingFontServices fonts(kScalable);
    CupsPrinterServices printers(fonts);
    EXPECT_EQ(printers.printers(), QStringList{pdfPrinter()});
    EXPECT_EQ(printers.printerIndex(), 0);
    EXPECT_TRUE(printers.isPdfPrinter(0));
    // The PDF printer is not a CUPS queue, so its queue name is empty.
    EXPECT_EQ(printers.queueName(0), QString());
    EXPECT_EQ(printers.fonts(), kScalable);
}

// Here a server runs and answers but has no queues; the outcome must be the same as with no
// server.
TEST(CupsPrinterServicesTest, WithoutAQueueThePdfPrinterIsTheOnlyOneAndCurrent) {
    PrivateCupsd cupsd;
    GLYPHORA_START_PRIVATE_CUPSD(cupsd);
    CountingFontServices fonts(kScalable);
    CupsPrinterServices printers(fonts);
    EXPECT_EQ(printers.printers(), QStringList{pdfPrinter()});
    EXPECT_EQ(printers.printerIndex(), 0);
    EXPECT_EQ(printers.fonts(), kScalable);
}

// A hung server is given up after the deadline; the window waits a few seconds, not minutes.
// The margin is wide for a loaded machine; without the deadline the wait is over six minutes.
constexpr qint64 kGenerousStallMs = 20000;

TEST(CupsPrinterServicesTest, AServerThatDoesNotAnswerLeavesThePdfPrinterAndSaysSoOnce) {
    test::HungCupsServer hung;
    ASSERT_TRUE(hung.listening()) << hung.error().toStdString();
    CountingFontServices fonts(kScalable);
    test::ScriptedMessageBoxes messages;
    QElapsedTimer clock;
    // The clock starts before the constructor because the wait for the server happens in there.
    clock.start();
    CupsPrinterServices printers(fonts, &messages);
    EXPECT_LT(clock.elapsed(), kGenerousStallMs);
    EXPECT_TRUE(hung.connectionWaiting());  // it was asked, and did not answer
    EXPECT_FALSE(printers.answering());
    EXPECT_EQ(printers.printers(), QStringList{pdfPrinter()});
    EXPECT_EQ(printers.printerIndex(), 0);
    EXPECT_EQ(printers.fonts(), kScalable);
    // The constructor gave this warning; asking for the list, the index and the fonts afterwards
    // adds no second one.
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown().at(0).kind, "warning");
    EXPECT_EQ(messages.shown().at(0).text, CupsPrinterServices::notAnsweringMessage());
    // The wording is spelled out here as well, since comparing with notAnsweringMessage() alone
    // would pass whatever that function returned.
    EXPECT_EQ(messages.texts(),
              QStringList{"The printing system does not answer; only Print to File (PDF) can be "
                          "used now."});
}

TEST(CupsPrinterServicesTest, PrintSetupOnAServerThatDoesNotAnswerSaysSoAndOpensNoDialog) {
    test::HungCupsServer hung;
    ASSERT_TRUE(hung.listening()) << hung.error().toStdString();
    CountingFontServices fonts(kScalable);
    test::ScriptedMessageBoxes messages;
    CupsPrinterServices printers(fonts, &messages);
    test::ScriptedPrintSetupDialog qtDialog;
    CupsPrintSetupDialog setup(printers, qtDialog);
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(setup.execute(printers));
    EXPECT_LT(clock.elapsed(), kGenerousStallMs);
    EXPECT_EQ(qtDialog.runs(), 0);
    // One message comes from the constructor and one from execute, which asks the server again and
    // reports the failure each time.
    EXPECT_EQ(messages.texts(), QStringList(2, CupsPrinterServices::notAnsweringMessage()));
    EXPECT_EQ(printers.printers(), QStringList{pdfPrinter()});
}

TEST(CupsPrinterServicesTest, QueuesComeBackAtPrintSetupOnceTheServerAnswers) {
    test::ScriptedMessageBoxes messages;
    CountingFontServices fonts(kScalable);
    // The optional lets the printers be built inside the hung server's scope and outlive it, so
    // that the private server started below is the one they reach next.
    std::optional<CupsPrinterServices> printers;
    {
        test::HungCupsServer hung;
        ASSERT_TRUE(hung.listening()) << hung.error().toStdString();
        printers.emplace(fonts, &messages);
    }
    ASSERT_EQ(printers->printers(), QStringList{pdfPrinter()});
    PrivateCupsd cupsd;
    GLYPHORA_START_PRIVATE_CUPSD(cupsd);
    ASSERT_TRUE(cupsd.addPdfQueue("glyphora-pdf")) << cupsd.error().toStdString();
    ASSERT_TRUE(cupsd.setDefaultQueue("glyphora-pdf")) << cupsd.error().toStdString();

    test::ScriptedPrintSetupDialog qtDialog;
    // A cancelled dialog makes execute return false, just as a silent server does. Only the run
    // count of 1 shows that the dialog was opened this time.
    qtDialog.cancel();
    CupsPrintSetupDialog setup(*printers, qtDialog);
    EXPECT_FALSE(setup.execute(*printers));
    EXPECT_EQ(qtDialog.runs(), 1);
    EXPECT_TRUE(printers->answering());
    // Queues come before the PDF printer, so its index moves from 0 to 1. The selection follows
    // the printer and not the number, even though the server now names a default queue.
    EXPECT_EQ(printers->printers(), (QStringList{"glyphora-pdf", pdfPrinter()}));
    // The PDF printer, current while the server did not answer, stays current.
    EXPECT_TRUE(printers->isPdfPrinter(printers->printerIndex()));
    // Still only the warning from the constructor: the recovery itself is not announced.
    EXPECT_EQ(messages.shown().size(), 1u);

    // Gone silent again: said once more.
    test::HungCupsServer hungAgain;
    ASSERT_TRUE(hungAgain.listening()) << hungAgain.error().toStdString();
    EXPECT_FALSE(printers->readQueuesAgain());
    // A failed read drops the queue found earlier instead of leaving a stale entry in the list.
    EXPECT_EQ(printers->printers(), QStringList{pdfPrinter()});
    EXPECT_EQ(messages.shown().size(), 2u);
}

// A server with a queue whose PPD file lists fonts of its own, and a cups-pdf queue.
class CupsPrinterServicesWithQueuesTest : public ::testing::Test {
protected:
    // The printers are not built here but in each test, because a default queue or a message box
    // has to be in place before their constructor runs.
    void SetUp() override { queues.start(); }

    // Must stay ahead of the two references: members are initialised in the order of declaration,
    // and both refer to parts of this object.
    CupsQueues queues;
    PrivateCupsd& cupsd = queues.cupsd;
    CountingFontServices& fonts = queues.fonts;
};

TEST_F(CupsPrinterServicesWithQueuesTest, StartsAtTheDefaultQueue) {
    ASSERT_TRUE(cupsd.setDefaultQueue("glyphora-pdf")) << cupsd.error().toStdString();
    CupsPrinterServices printers(fonts);
    EXPECT_EQ(printers.printerIndex(), printers.printers().indexOf("glyphora-pdf"));
    // An index other than 0 proves that the default was followed, since without one the start is
    // at index 0, as the next test shows.
    EXPECT_NE(printers.printerIndex(), 0);
}

TEST_F(CupsPrinterServicesWithQueuesTest, WithoutADefaultQueueStartsAtTheFirstQueue) {
    CupsPrinterServices printers(fonts);
    EXPECT_EQ(printers.printerIndex(), 0);
    EXPECT_FALSE(printers.isPdfPrinter(0));
}

TEST_F(CupsPrinterServicesWithQueuesTest, FontsOfAQueueAreTheScalableFamiliesAndItsResidentFonts) {
    CupsPrinterServices printers(fonts);
    printers.setPrinterIndex(static_cast<int>(printers.printers().indexOf("glyphora-fonts")));
    // The order counts in this comparison: scalable families first, then the queue's resident
    // fonts.
    EXPECT_EQ(printers.fonts(), (kScalable + QStringList{"GlyphoraResident", "Zeta-Narrow"}));

    printers.setPrinterIndex(static_cast<int>(printers.printers().indexOf("glyphora-pdf")));
    EXPECT_EQ(printers.fonts(), kScalable + kCupsPdfResident);

    // Ending on the PDF printer shows that the resident fonts of the queues chosen before do not
    // linger.
    printers.setPrinterIndex(static_cast<int>(printers.printers().indexOf(pdfPrinter())));
    EXPECT_EQ(printers.fonts(), kScalable);
}

TEST_F(CupsPrinterServicesWithQueuesTest, LeavesNoCopyOfThePpdFileBehind) {
    QTemporaryDir tmp;
    // qgetenv returns an empty array both for an unset and for an empty variable, so whether
    // TMPDIR was set is kept separately. The guard then restores it on every way out, including a
    // failed ASSERT, which returns early.
    const bool hadTmp = qEnvironmentVariableIsSet("TMPDIR");
    const QByteArray savedTmp = qgetenv("TMPDIR");
    const auto restoreTmp = qScopeGuard([&] {
        if (hadTmp) {
            qputenv("TMPDIR", savedTmp);
        } else {
            qunsetenv("TMPDIR");
        }
    });
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    // libcups puts its copy of the PPD file into TMPDIR.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    const char* copy = cupsGetPPD2(CUPS_HTTP_DEFAULT, "glyphora-fonts");
#pragma GCC diagnostic pop
    // Fetching a copy directly proves that libcups really writes into this directory; otherwise
    // the empty listing at the end would prove nothing.
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(QFileInfo(QFile::decodeName(copy)).absolutePath(), QDir(tmp.path()).absolutePath());
    // The test's own copy has to go, or the final listing would count it against the printers.
    QFile::remove(QFile::decodeName(copy));

    CupsPrinterServices printers(fonts);
    printers.setPrinterIndex(static_cast<int>(printers.printers().indexOf("glyphora-fonts")));
    // Shows that the PPD file was in fact read, so there was a copy to clean up.
    EXPECT_TRUE(printers.fonts().contains("GlyphoraResident"));
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(CupsPrinterServicesWithQueuesTest, AServerThatWentAwayGivesTheScalableFamiliesOnly) {
    CupsPrinterServices printers(fonts);
    // The index is looked up while the server still runs, and the queue is chosen only after the
    // stop, when its PPD file can no longer be fetched.
    const int queue = static_cast<int>(printers.printers().indexOf("glyphora-fonts"));
    const QString socket = cupsd.socketPath();
    cupsd.stop();
    test::CupsServerOverride gone(socket);
    printers.setPrinterIndex(queue);
    EXPECT_EQ(printers.fonts(), kScalable);
}

TEST_F(CupsPrinterServicesWithQueuesTest, AServerThatHungAfterStartGivesTheScalableFamiliesSoon) {
    test::ScriptedMessageBoxes messages;
    // Built while the server still answers, so the constructor gives no warning and the one
    // counted at the end comes from later calls.
    CupsPrinterServices printers(fonts, &messages);
    const int queue = static_cast<int>(printers.printers().indexOf("glyphora-fonts"));
    cupsd.stop();
    test::HungCupsServer hung;
    ASSERT_TRUE(hung.listening()) << hung.error().toStdString();
    printers.setPrinterIndex(queue);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(printers.fonts(), kScalable);
    EXPECT_LT(clock.elapsed(), kGenerousStallMs);
    // The same queue is chosen and asked a second time to show that the warning is not repeated,
    // unlike at print setup, where each try reports it.
    printers.setPrinterIndex(queue);
    EXPECT_EQ(printers.fonts(), kScalable);
    EXPECT_EQ(messages.texts(), QStringList{CupsPrinterServices::notAnsweringMessage()});
}

}  // namespace
}  // namespace glyphora
