// The printer object of the current printer: where it prints, and when it is made anew.
#include "platform/current_printer_device.h"

#include "platform/cups_printer_services.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include "support/qt_print.h"

#include "support/fake_printer_services.h"
#include "support/private_cupsd.h"
#include "support/family_font_services.h"
#include "support/sealed_environment.h"
#include "system/glyphora_error.h"

namespace glyphora {
namespace {

// Two queues and the PDF printer, at indexes 0, 1 and 2, with the device object under test
// following the current index of the fake services.
class CurrentPrinterDeviceTest : public testing::Test {
  protected:
    // The prints folder is named after the running test, so tests do not share one.
    CurrentPrinterDeviceTest()
        : folder_(test::SealedEnvironment::instance().makeFolder(
              QString::fromUtf8(testing::UnitTest::GetInstance()->current_test_info()->name()))),
          printers_({{QStringLiteral("Office"), {}},
                     {QStringLiteral("Laser"), {}},
                     {QStringLiteral("Glyphora PDF"), {}}}),
          current_(fonts_, printers_, folder_) {}

    test::FamilyFontServices fonts_;
    QString folder_;
    test::FakePrinterServices printers_;
    // Declared last because members are built in the order of their declaration and this one is
    // given the other three; it is also destroyed before them.
    CurrentPrinterDevice current_;
};

TEST_F(CurrentPrinterDeviceTest, QueuesPrintOnTheirQueueAndThePdfPrinterIntoThePrintsFolder) {
    const struct {
        int index;
        bool isPdf;
        const char* queue;
    } cases[] = {{0, false, "Office"}, {1, false, "Laser"}, {2, true, ""}};
    for (const auto& c : cases) {
        printers_.setPrinterIndex(c.index);
        // Asked for again in each round: the device for the new printer is made only by this call,
        // and a target from the round before may belong to an object that is gone.
        const PrinterTarget& target = current_.device().target();
        EXPECT_EQ(target.isPdf, c.isPdf) << c.index;
        EXPECT_EQ(target.queueName, QString::fromUtf8(c.queue)) << c.index;
        EXPECT_EQ(target.printsFolder, c.isPdf ? folder_ : QString()) << c.index;
    }
}

// Print and the preview printing on the PDF printer while CUPS hangs: the job is written and
// no connection to CUPS is even made (a question would hold the window for a minute).
TEST_F(CurrentPrinterDeviceTest, ThePdfPrinterPrintsWithoutAskingCups) {
    test::HungCupsServer hung;
    ASSERT_TRUE(hung.listening()) << hung.error().toStdString();
    printers_.setPrinterIndex(2);
    QtPrinterDevice& printer = current_.device();
    printer.BeginDoc();
    printer.Canvas().TextOut(100, 100, QStringLiteral("while CUPS hangs"));
    printer.EndDoc();
    EXPECT_TRUE(QFileInfo(printer.outputFile()).size() > 0) << printer.outputFile().toStdString();
    EXPECT_FALSE(hung.connectionWaiting());
}

// A queue while CUPS hangs: the job is refused within seconds, saying why, and leaves no spool
// file. The margin is wide for a loaded machine; Qt's printer alone waits a minute and more.
TEST_F(CurrentPrinterDeviceTest, AQueueWhileCupsHangsIsRefusedSoon) {
    test::HungCupsServer hung;
    ASSERT_TRUE(hung.listening()) << hung.error().toStdString();
    // A temporary folder of the test's own: other tests running meanwhile spool their jobs in
    // the shared one.
    const QString spool = test::SealedEnvironment::instance().makeFolder(
        QStringLiteral("hung-cups-spool-") + QString::number(QCoreApplication::applicationPid()));
    struct TemporaryFolderSet {
        explicit TemporaryFolderSet(const QString& folder) : before(qgetenv("TMPDIR")) {
            qputenv("TMPDIR", QFile::encodeName(folder));
        }
        ~TemporaryFolderSet() {
            if (before.isNull()) {
                qunsetenv("TMPDIR");
            } else {
                qputenv("TMPDIR", before);
            }
        }
        const QByteArray before;
    } temporaryFolder(spool);
    ASSERT_EQ(QDir::tempPath(), QDir(spool).absolutePath());
    printers_.setPrinterIndex(0);
    QtPrinterDevice& printer = current_.device();
    QElapsedTimer clock;
    clock.start();
    try {
        printer.BeginDoc();
        FAIL() << "no error";
    } catch (const GlyphoraError& error) {
        EXPECT_EQ(error.text(), CupsPrinterServices::notAnsweringMessage());
    }
    EXPECT_LT(clock.elapsed(), 20000);
    EXPECT_FALSE(printer.Printing());
    EXPECT_EQ(QDir(spool).entryList(QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(CurrentPrinterDeviceTest, ThePrintsFolderIsTheUsersOneUnlessGiven) {
    // Built without a folder, so the default applies. It lies below the sealed data home, which
    // keeps the test out of the user's own files.
    CurrentPrinterDevice current(fonts_, printers_);
    EXPECT_EQ(current.targetOf(2).printsFolder, defaultPrintsFolder());
    EXPECT_TRUE(defaultPrintsFolder().startsWith(test::SealedEnvironment::instance().dataHome()));
}

TEST_F(CurrentPrinterDeviceTest, SamePrinterKeepsItsObjectAnotherGetsANewOne) {
    printers_.setPrinterIndex(2);
    QtPrinterDevice* first = &current_.device();
    EXPECT_EQ(&current_.device(), first);
    // Setting an index is not enough to replace the object; the printer itself has to differ.
    printers_.setPrinterIndex(2);  // chosen again in Print Setup
    EXPECT_EQ(&current_.device(), first);

    printers_.setPrinterIndex(0);
    // Compares the target and not the address, since a new object may be given the memory of the
    // old one. The pointer taken above must not be used from here on.
    EXPECT_EQ(current_.device().target().queueName, QStringLiteral("Office"));
}

// The PDF printer writes a run into one file unless Print Setup chose a file per page; the
// choice made anew gets a new printer object, and queues have no such choice.
TEST_F(CurrentPrinterDeviceTest, ThePdfPrinterWritesARunIntoOneFileUnlessChosenOtherwise) {
    printers_.setPrinterIndex(2);
    EXPECT_TRUE(current_.device().target().oneFile);
    printers_.setPrintRunOneFile(false);
    EXPECT_FALSE(current_.device().target().oneFile);
    EXPECT_EQ(current_.device().target(), PrinterTarget::pdf(folder_, false));
    EXPECT_FALSE(current_.targetOf(0).oneFile);
    printers_.setPrintRunOneFile(true);
    EXPECT_FALSE(current_.targetOf(0).oneFile);
}

TEST_F(CurrentPrinterDeviceTest, ObjectWithAJobOpenStaysInService) {
    printers_.setPrinterIndex(2);
    QtPrinterDevice& pdf = current_.device();
    // An open job ties the device to its printer: replacing it now would destroy the object that
    // is still printing.
    pdf.BeginDoc();

    printers_.setPrinterIndex(0);
    EXPECT_EQ(&current_.device(), &pdf);

    // With the job ended, the next device() call catches up with the index set earlier and gives
    // the Office queue. The reference to the PDF device is not to be used after that.
    pdf.Abort();
    EXPECT_EQ(current_.device().target().queueName, QStringLiteral("Office"));
}

}  // namespace
}  // namespace glyphora
