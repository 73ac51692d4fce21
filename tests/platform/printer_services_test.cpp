// The rules of PrinterServices that every implementation keeps, run against the fake that the
// window tests use and against the CUPS printers on a private server, both set up with the
// same printers (support/test_printers.h). What is one implementation's own is tested in
// fake_printer_services_test.cpp and cups_printer_services_test.cpp.
#include "system/printer_services.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/cups_printer_services.h"
#include "support/fake_printer_services.h"
#include "support/test_printers.h"
#include "system/glyphora_error.h"

namespace glyphora::test {
namespace {

// Each implementation with the printers of support/test_printers.h: start() sets them up (and
// may skip the test), fontReads() counts how often a printer's fonts were read afresh, and
// replaceFontsQueueFonts() makes "glyphora-fonts" offer kReplacedFontsQueueFonts from now on.

class FakePrinters {
public:
    static constexpr char kName[] = "Fake";
    // Empty because the fake is ready once built; the fixture calls start() on both
    // implementations.
    void start() {}
    PrinterServices& printers() { return printers_; }
    int fontReads() const { return printers_.fontReads(); }
    void replaceFontsQueueFonts() {
        printers_.setPrinterFonts(static_cast<int>(printers_.printers().indexOf(kFontsQueue)),
                                  kReplacedFontsQueueFonts);
    }

private:
    // The PDF printer comes last here because the rules below expect it at the end of the list.
    FakePrinterServices printers_{{{kFontsQueue, kFontsQueueFonts},
                                   {kPdfQueue, kPdfQueueFonts},
                                   {CupsPrinterServices::pdfPrinterName(), kScalable}}};
};

// start() has to succeed before printers() is called, since until then the optional it
// dereferences is empty.
class CupsPrinters {
public:
    static constexpr char kName[] = "Cups";
    void start() {
        queues_.start();
        // A skip or a fatal failure inside queues_.start() returns from that function only, so the
        // outcome is looked up here before anything is built on the queues.
        if (!::testing::Test::IsSkipped() && !::testing::Test::HasFatalFailure()) {
            printers_.emplace(queues_.fonts);
        }
    }
    PrinterServices& printers() { return *printers_; }
    int fontReads() const { return queues_.fonts.reads(); }
    void replaceFontsQueueFonts() { queues_.replaceFontsQueuePpd(); }

private:
    // Declared before printers_ and therefore destroyed after it, so the queues outlast the
    // services built from them.
    CupsQueues queues_;
    std::optional<CupsPrinterServices> printers_;
};

// GoogleTest makes a new fixture for each test, so fonts replaced in one test do not reach the
// next.
template <class Implementation>
class PrinterServicesRules : public ::testing::Test {
protected:
    // When this skips or fails fatally, GoogleTest does not run the test body, which keeps the
    // bodies from using printers that were never set up.
    void SetUp() override { implementation.start(); }

    int indexOf(const QString& printer) {
        return static_cast<int>(implementation.printers().printers().indexOf(printer));
    }

    Implementation implementation;
};

// GoogleTest asks this for the suffix of the suite's name, giving PrinterServicesRules/Fake and
// PrinterServicesRules/Cups instead of numbers.
struct ImplementationName {
    template <class Implementation>
    static std::string GetName(int) {
        return Implementation::kName;
    }
};

using Implementations = ::testing::Types<FakePrinters, CupsPrinters>;
TYPED_TEST_SUITE(PrinterServicesRules, Implementations, ImplementationName);

TYPED_TEST(PrinterServicesRules, ListsEveryQueueThenThePdfPrinter) {
    PrinterServices& printers = this->implementation.printers();
    const QStringList names = printers.printers();
    const QString pdfPrinter = CupsPrinterServices::pdfPrinterName();
    ASSERT_GE(names.indexOf(kFontsQueue), 0) << names.join(", ").toStdString();
    // Only the order is required, so other queues may stand between the two. A missing PDF queue
    // gives -1 and fails here as well.
    ASSERT_GT(names.indexOf(kPdfQueue), names.indexOf(kFontsQueue))
        << names.join(", ").toStdString();
    EXPECT_EQ(names.last(), pdfPrinter);
    EXPECT_EQ(names.count(pdfPrinter), 1);
    const int last = static_cast<int>(names.size() - 1);
    for (int i = 0; i < last; ++i) {
        EXPECT_FALSE(printers.isPdfPrinter(i));
        EXPECT_EQ(printers.queueName(i), names.at(i));
    }
    EXPECT_TRUE(printers.isPdfPrinter(last));
    // Asking about an index outside the list gives a plain answer, unlike setPrinterIndex, which
    // throws.
    EXPECT_FALSE(printers.isPdfPrinter(last + 1));
    // The PDF printer has no queue behind it, so its queue name is empty, the same answer as for
    // an index outside the list.
    EXPECT_EQ(printers.queueName(last), QString());
    EXPECT_EQ(printers.queueName(-1), QString());
}

TYPED_TEST(PrinterServicesRules, FontsAreKeptUntilThePrinterIndexIsSet) {
    PrinterServices& printers = this->implementation.printers();
    const int queue = this->indexOf(kFontsQueue);
    // Reads are counted from here, so any that the set-up already made do not matter.
    const int reads = this->implementation.fontReads();
    printers.setPrinterIndex(queue);
    EXPECT_EQ(printers.fonts(), kFontsQueueFonts);
    EXPECT_EQ(this->implementation.fontReads(), reads + 1);

    // A fatal failure inside the call would only leave that call; this stops the test too, before
    // the old fonts are compared as if they had been replaced.
    ASSERT_NO_FATAL_FAILURE(this->implementation.replaceFontsQueueFonts());
    EXPECT_EQ(printers.fonts(), kFontsQueueFonts);
    EXPECT_EQ(this->implementation.fontReads(), reads + 1);

    printers.setPrinterIndex(queue);  // the same printer again
    EXPECT_EQ(printers.fonts(), kReplacedFontsQueueFonts);
    EXPECT_EQ(this->implementation.fontReads(), reads + 2);
    printers.setPrinterIndex(this->indexOf(kPdfQueue));
    EXPECT_EQ(printers.fonts(), kPdfQueueFonts);
    EXPECT_EQ(this->implementation.fontReads(), reads + 3);
}

TYPED_TEST(PrinterServicesRules, AnIndexOutsideTheListIsAnError) {
    PrinterServices& printers = this->implementation.printers();
    const int start = printers.printerIndex();
    EXPECT_EQ(start, 0);
    // The size is the first index past the end: with three printers, 0 to 2 are valid and 3
    // throws.
    EXPECT_THROW(printers.setPrinterIndex(static_cast<int>(printers.printers().size())),
                 GlyphoraError);
    EXPECT_THROW(printers.setPrinterIndex(-1), GlyphoraError);
    // A refused index must leave the current one as it was.
    EXPECT_EQ(printers.printerIndex(), start);
}

}  // namespace
}  // namespace glyphora::test
