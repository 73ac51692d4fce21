/*
 * Checks which printers are listed, which one is current and which fonts it offers, with no CUPS
 * server, with a private server that has no queues and with one that has two. Each test brings the
 * server into its state first and then constructs the printer services. Most font checks find a
 * printer by name, make it current with setPrinterIndex() and read fonts(), which joins the
 * families of a stub with the typefaces in the queue's PPD file. That list is kept until the index
 * is set again, so a change on the server shows only after another setPrinterIndex().
 */
#include "platform/cups_printer_services.h"

#include <cups/cups.h>
#include <cups/ppd.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

#include "support/private_cupsd.h"
#include "support/sealed_environment.h"
#include "system/glyphora_error.h"

namespace glyphora {
namespace {

using test::PrivateCupsd;

// Scalable families as fontconfig would give them, counting how often they are asked for.
class StubFontServices : public FontServices {
public:
    explicit StubFontServices(QStringList families) : families_(std::move(families)) {}

    QStringList scalableFamilies() const override {
        ++reads_;
        return families_;
    }
    // Tells a kept font list from one built anew: the count rises only when the families are
    // really asked for again.
    int reads() const { return reads_; }

    std::vector<FaceInfo> enumerateFamily(const QString&) const override { return {}; }
    QStringList screenFonts() const override { return families_; }
    FaceLookup lookupFace(const QString&) const override { return {}; }
    bool addFontFile(const QString&) override { return false; }
    bool removeFontFile(const QString&) override { return false; }
    int addedCount(const QString&) const override { return 0; }
    void notifyFontsChanged(const QString&) override {}

private:
    QStringList families_;
    // Mutable because the counting happens inside a const method of the interface.
    mutable int reads_ = 0;
};

// Courier is here on purpose: the PPD files list it too, and it must not appear twice. For the
// same reason it is absent from the cups-pdf typefaces below.
const QStringList kScalable = {"DejaVu Sans", "Courier", "Liberation Serif"};
// The typefaces of the 35 fonts that the cups-pdf PPD file lists.
const QStringList kCupsPdfResident = {
    "AvantGarde", "Bookman", "Helvetica", "Helvetica-Narrow", "NewCenturySchlbk",
    "Palatino",   "Symbol",  "Times",     "ZapfChancery",     "ZapfDingbats"};

QString pdfPrinter() {
    return CupsPrinterServices::pdfPrinterName();
}

TEST(CupsPrinterServicesTest, WithoutACupsServerThePdfPrinterIsTheOnlyOneAndCurrent) {
    test::NoCupsServer noServer;
    StubFontServices fonts(kScalable);
    CupsPrinterServices printers(fonts);
    EXPECT_EQ(printers.printers(), QStringList{pdfPrinter()});
    EXPECT_EQ(printers.printerIndex(), 0);
    EXPECT_TRUE(printers.isPdfPrinter(0));
    // The PDF printer has no CUPS queue behind it, so its queue name is empty.
    EXPECT_EQ(printers.queueName(0), QString());
    EXPECT_EQ(printers.fonts(), kScalable);
}

// Unlike the test above, the server answers here but has nothing to list; the result has to be the
// same.
TEST(CupsPrinterServicesTest, WithoutAQueueThePdfPrinterIsTheOnlyOneAndCurrent) {
    PrivateCupsd cupsd;
    GLYPHORA_START_PRIVATE_CUPSD(cupsd);
    StubFontServices fonts(kScalable);
    CupsPrinterServices printers(fonts);
    EXPECT_EQ(printers.printers(), QStringList{pdfPrinter()});
    EXPECT_EQ(printers.printerIndex(), 0);
    EXPECT_EQ(printers.fonts(), kScalable);
}

// A server with a queue whose PPD file lists fonts of its own, and a cups-pdf queue.
class CupsPrinterServicesWithQueuesTest : public test::PrivateCupsdTest {
protected:
    void SetUp() override {
        PrivateCupsdTest::SetUp();
        // A skip or a fatal failure in the base SetUp() only leaves that function, so without this
        // check the queues would be added to a server that is not running.
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        folder_ = test::SealedEnvironment::instance().makeFolder("cups-queues");
        // The names are chosen to exercise the shortening to typefaces: two styles of one face, a
        // face that is also a scalable family, and a name with a hyphen that belongs to the face.
        ASSERT_TRUE(PrivateCupsd::writeFontPpd(
            ppd("fonts.ppd"), {"GlyphoraResident-Roman", "GlyphoraResident-BoldItalic", "Courier",
                               "Courier-Bold", "Zeta-Narrow-Oblique"}));
        ASSERT_TRUE(cupsd.addPpdQueue("glyphora-fonts", ppd("fonts.ppd")))
            << cupsd.error().toStdString();
        ASSERT_TRUE(cupsd.addPdfQueue("glyphora-pdf")) << cupsd.error().toStdString();
    }

    QString ppd(const QString& name) const { return QDir(folder_).filePath(name); }

    StubFontServices fonts{kScalable};
    QString folder_;
};

TEST_F(CupsPrinterServicesWithQueuesTest, ListsEveryQueueThenThePdfPrinter) {
    CupsPrinterServices printers(fonts);
    const QStringList names = printers.printers();
    const qsizetype fontsQueue = names.indexOf("glyphora-fonts");
    const qsizetype pdfQueue = names.indexOf("glyphora-pdf");
    ASSERT_GE(fontsQueue, 0) << names.join(", ").toStdString();
    // Also proves that the second queue was found, as a missing one would give -1.
    ASSERT_GT(pdfQueue, fontsQueue) << names.join(", ").toStdString();
    EXPECT_EQ(names.last(), pdfPrinter());
    EXPECT_EQ(names.count(pdfPrinter()), 1);
    // Stops before the last entry, which is the PDF printer; every entry before it is a queue
    // whose name is also its text in the list.
    for (int i = 0; i < names.size() - 1; ++i) {
        EXPECT_FALSE(printers.isPdfPrinter(i));
        EXPECT_EQ(printers.queueName(i), names.at(i));
    }
    EXPECT_TRUE(printers.isPdfPrinter(static_cast<int>(names.size() - 1)));
}

TEST_F(CupsPrinterServicesWithQueuesTest, StartsAtTheDefaultQueue) {
    ASSERT_TRUE(cupsd.setDefaultQueue("glyphora-pdf")) << cupsd.error().toStdString();
    CupsPrinterServices printers(fonts);
    EXPECT_EQ(printers.printerIndex(), printers.printers().indexOf("glyphora-pdf"));
    // Without this, a default that was ignored in favour of the first queue could go unnoticed.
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
    // The Roman and BoldItalic entries both become GlyphoraResident and are listed once, Courier
    // is already among the scalable families, and Zeta-Narrow-Oblique loses only its style and
    // stays Zeta-Narrow. Resident fonts follow the scalable ones.
    EXPECT_EQ(printers.fonts(), (kScalable + QStringList{"GlyphoraResident", "Zeta-Narrow"}));

    printers.setPrinterIndex(static_cast<int>(printers.printers().indexOf("glyphora-pdf")));
    EXPECT_EQ(printers.fonts(), kScalable + kCupsPdfResident);

    printers.setPrinterIndex(static_cast<int>(printers.printers().indexOf(pdfPrinter())));
    EXPECT_EQ(printers.fonts(), kScalable);
}

TEST_F(CupsPrinterServicesWithQueuesTest, FontsAreKeptUntilThePrinterIndexIsSet) {
    CupsPrinterServices printers(fonts);
    const int queue = static_cast<int>(printers.printers().indexOf("glyphora-fonts"));
    printers.setPrinterIndex(queue);
    EXPECT_TRUE(printers.fonts().contains("GlyphoraResident"));
    // Taken after the first fonts() call, so that the read it needed is not counted below.
    const int readsBefore = fonts.reads();

    ASSERT_TRUE(PrivateCupsd::writeFontPpd(ppd("other.ppd"), {"Replacement-Bold"}));
    ASSERT_TRUE(cupsd.replacePpd("glyphora-fonts", ppd("other.ppd")))
        << cupsd.error().toStdString();
    // The server already has the new PPD file, yet the old typeface is still given and the
    // families are not read again.
    EXPECT_TRUE(printers.fonts().contains("GlyphoraResident"));
    EXPECT_EQ(fonts.reads(), readsBefore);

    // Setting the index drops the kept list even when the value does not change. The next call
    // reads both sources once more, and Replacement-Bold gives Replacement.
    printers.setPrinterIndex(queue);  // the same printer again
    EXPECT_EQ(printers.fonts(), kScalable + QStringList{"Replacement"});
    EXPECT_EQ(fonts.reads(), readsBefore + 1);
}

TEST_F(CupsPrinterServicesWithQueuesTest, LeavesNoCopyOfThePpdFileBehind) {
    QTemporaryDir tmp;
    // An unset variable and an empty one both read as an empty value, so this has to be remembered
    // separately to restore the environment exactly.
    const bool hadTmp = qEnvironmentVariableIsSet("TMPDIR");
    const QByteArray savedTmp = qgetenv("TMPDIR");
    // A guard rather than code at the end, because a failing ASSERT returns from the test early
    // and the changed TMPDIR would affect the tests after it.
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
    ASSERT_NE(copy, nullptr);
    // Confirms that copies really land in this folder; otherwise finding it empty at the end would
    // mean nothing.
    EXPECT_EQ(QFileInfo(QFile::decodeName(copy)).absolutePath(), QDir(tmp.path()).absolutePath());
    // This copy belongs to the test and must go before the class is tried, or it would be counted
    // as left behind.
    QFile::remove(QFile::decodeName(copy));

    CupsPrinterServices printers(fonts);
    printers.setPrinterIndex(static_cast<int>(printers.printers().indexOf("glyphora-fonts")));
    EXPECT_TRUE(printers.fonts().contains("GlyphoraResident"));
    // Hidden files are included so that a copy whose name begins with a dot is noticed too.
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(CupsPrinterServicesWithQueuesTest, AServerThatWentAwayGivesTheScalableFamiliesOnly) {
    CupsPrinterServices printers(fonts);
    // The index is looked up while the server still runs; the list read then remains valid for
    // setPrinterIndex() after it has stopped.
    const int queue = static_cast<int>(printers.printers().indexOf("glyphora-fonts"));
    const QString socket = cupsd.socketPath();
    cupsd.stop();
    // Directs CUPS to the socket of the stopped server, so the request for the PPD file fails.
    // That failure costs only the resident fonts and throws nothing.
    test::CupsServerOverride gone(socket);
    printers.setPrinterIndex(queue);
    EXPECT_EQ(printers.fonts(), kScalable);
}

TEST_F(CupsPrinterServicesWithQueuesTest, AnIndexOutsideTheListIsAnError) {
    CupsPrinterServices printers(fonts);
    const int start = printers.printerIndex();
    // The size of the list is the first index past its end, and -1 lies just before its start.
    // Neither failed call may move the current printer.
    EXPECT_THROW(printers.setPrinterIndex(static_cast<int>(printers.printers().size())),
                 GlyphoraError);
    EXPECT_THROW(printers.setPrinterIndex(-1), GlyphoraError);
    EXPECT_EQ(printers.printerIndex(), start);
}

}  // namespace
}  // namespace glyphora
