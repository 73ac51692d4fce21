// The printers and the Print Setup dialog that window tests use: the counters of the printers
// and the dialog's script, which sets the index only on a change. The rules the fake printers
// share with the real ones run in printer_services_test.cpp.
#include "support/fake_printer_services.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "support/scripted_print_setup_dialog.h"

namespace glyphora::test {
namespace {

// The tests rely on this order: 0 is laser, 1 inkjet, 2 the PDF printer. The three font lists
// differ, so the list returned tells whose fonts were read.
FakePrinterServices twoPrintersAndPdf() {
    return FakePrinterServices({{"laser", {"Arial", "Courier"}},
                                {"inkjet", {"Times New Roman"}},
                                {"Glyphora PDF", {"Arial"}}});
}

// The second fonts() call is answered from the list already read, so the count stays at 1.
TEST(FakePrinterServicesTest, CountsTheFontReadsAndTheIndexWrites) {
    FakePrinterServices printers = twoPrintersAndPdf();
    EXPECT_EQ(printers.fonts(), (QStringList{"Arial", "Courier"}));
    EXPECT_EQ(printers.fonts(), (QStringList{"Arial", "Courier"}));
    EXPECT_EQ(printers.fontReads(), 1);
    EXPECT_EQ(printers.indexWrites(), 0);

    // Index 0 is already current, yet setting it counts as a write, which makes two. Only the next
    // fonts() call reads again, so two writes add one read.
    printers.setPrinterIndex(0);
    printers.setPrinterIndex(1);
    EXPECT_EQ(printers.fonts(), QStringList{"Times New Roman"});
    EXPECT_EQ(printers.fontReads(), 2);
    EXPECT_EQ(printers.indexWrites(), 2);
}

struct DialogCase {
    const char* what;
    int start;
    // An optional keeps a pick of printer 0 apart from a cancel.
    std::optional<int> answer;  // none: cancel
    bool confirmed;
    int index;
    // Writes made by the dialog alone, without the one that sets the start.
    int indexWrites;
};

class ScriptedPrintSetupDialogTest : public ::testing::TestWithParam<DialogCase> {};

TEST_P(ScriptedPrintSetupDialogTest, SetsTheIndexOnlyForAnotherPrinter) {
    const DialogCase& c = GetParam();
    FakePrinterServices printers = twoPrintersAndPdf();
    printers.setPrinterIndex(c.start);
    printers.fonts();
    // Setting the start printer has already counted as a write, so the dialog's writes are taken
    // as a difference: for "another printer" 2 - 1 = 1.
    const int writesBefore = printers.indexWrites();
    ScriptedPrintSetupDialog dialog;
    if (c.answer) {
        dialog.pick(*c.answer);
    } else {
        dialog.cancel();
    }
    EXPECT_EQ(dialog.execute(printers), c.confirmed) << c.what;
    EXPECT_EQ(printers.printerIndex(), c.index) << c.what;
    EXPECT_EQ(printers.indexWrites() - writesBefore, c.indexWrites) << c.what;
    EXPECT_EQ(dialog.runs(), 1);
    EXPECT_TRUE(dialog.scriptDone());
}

// Picking the same printer and cancelling both leave the index unwritten; only the result of
// execute tells them apart.
INSTANTIATE_TEST_SUITE_P(Answers, ScriptedPrintSetupDialogTest,
                         ::testing::Values(DialogCase{"another printer", 0, 1, true, 1, 1},
                                           DialogCase{"the PDF printer", 1, 2, true, 2, 1},
                                           DialogCase{"the same printer", 1, 1, true, 1, 0},
                                           DialogCase{"cancelled", 1, std::nullopt, false, 1, 0}));

TEST(ScriptedPrintSetupDialogTest, ARunWithoutAnswerFailsTheTest) {
    FakePrinterServices printers = twoPrintersAndPdf();
    ScriptedPrintSetupDialog dialog;
    // The macro passes only if exactly one non-fatal failure with this text is raised. The inner
    // EXPECT_FALSE must therefore hold, as a true result would add a second failure.
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(dialog.execute(printers)), "no scripted answer");
    EXPECT_EQ(printers.indexWrites(), 0);
}

}  // namespace
}  // namespace glyphora::test
