// The document rules of the printer object, on the fake printer that tests draw on.
#include <gtest/gtest.h>

#include "support/qt_print.h"

#include "support/fake_printer_device.h"
#include "system/glyphora_error.h"

namespace glyphora {
namespace {

using test::FakePrinterDevice;

// Gives the message of a thrown GlyphoraError, or an empty text if nothing was thrown, so
// comparing with a message also proves that the action failed. Other exceptions pass through.
QString errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const GlyphoraError& error) {
        return error.text();
    }
    return QString();
}

// The two resolutions differ so that mixing them up would show: the canvas must report the
// vertical one, 180. Ended pages are kept as printed and aborted ones as discarded, which the
// texts "kept" and "lost" trace.
TEST(PrinterDevice, BeginEndAndAbortMoveBetweenNoDocumentAndOpen) {
    FakePrinterDevice printer(360, 180);
    EXPECT_FALSE(printer.Printing());

    printer.BeginDoc();
    EXPECT_TRUE(printer.Printing());
    EXPECT_EQ(printer.DpiX(), 360);
    EXPECT_EQ(printer.DpiY(), 180);
    EXPECT_EQ(printer.Canvas().PixelsPerInch(), 180);
    printer.Canvas().TextOut(1, 2, QStringLiteral("kept"));
    printer.EndDoc();
    EXPECT_FALSE(printer.Printing());

    printer.BeginDoc();
    printer.Canvas().TextOut(3, 4, QStringLiteral("lost"));
    printer.Abort();
    EXPECT_FALSE(printer.Printing());

    EXPECT_EQ(printer.beginCount(), 2);
    EXPECT_EQ(printer.endCount(), 1);
    EXPECT_EQ(printer.abortCount(), 1);
    ASSERT_EQ(printer.printedPages().size(), 1u);
    EXPECT_EQ(printer.printedTextOuts(0).at(0).text, QStringLiteral("kept"));
    ASSERT_EQ(printer.discardedPages().size(), 1u);
    EXPECT_EQ(test::textOutsOf(printer.discardedPages()[0]).at(0).text, QStringLiteral("lost"));
}

// The refused call must come before any change of state: the open job stays open and the count of
// begun jobs stays 1.
TEST(PrinterDevice, BeginWhileAJobIsOpenFailsAndKeepsTheJob) {
    FakePrinterDevice printer;
    printer.BeginDoc();
    EXPECT_EQ(errorOf([&] { printer.BeginDoc(); }),
              QStringLiteral("A print job is already in progress."));
    EXPECT_TRUE(printer.Printing());
    EXPECT_EQ(printer.beginCount(), 1);
}

// Ending without a job is an error, but aborting is not, so cleanup code may call Abort without
// asking first; it is then not counted either.
TEST(PrinterDevice, EndWithoutAJobFailsAndAbortWithoutOneDoesNothing) {
    FakePrinterDevice printer;
    EXPECT_EQ(errorOf([&] { printer.EndDoc(); }), QStringLiteral("No print job is in progress."));
    printer.Abort();
    EXPECT_EQ(printer.abortCount(), 0);
    EXPECT_FALSE(printer.Printing());
}

// The numbers count calls from one: the first BeginDoc and the first EndDoc fail, and later ones
// work. After a failed EndDoc the job is closed and its page is not printed, so the next document
// starts afresh and is the only one in the printed pages.
TEST(PrinterDevice, FailuresLeaveNoDocumentOpen) {
    FakePrinterDevice printer;
    printer.failBeginAt(1, QStringLiteral("No printer."));
    printer.failEndAt(1, QStringLiteral("The queue refused the job."));

    EXPECT_EQ(errorOf([&] { printer.BeginDoc(); }), QStringLiteral("No printer."));
    EXPECT_FALSE(printer.Printing());

    printer.BeginDoc();
    EXPECT_EQ(errorOf([&] { printer.EndDoc(); }), QStringLiteral("The queue refused the job."));
    EXPECT_FALSE(printer.Printing());
    EXPECT_TRUE(printer.printedPages().empty());

    printer.BeginDoc();
    printer.EndDoc();
    EXPECT_EQ(printer.printedPages().size(), 1u);
}

}  // namespace
}  // namespace glyphora
