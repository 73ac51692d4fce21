// Qt's print dialog as the Print Setup dialog, run on the offscreen platform over the queues of
// a private CUPS server: the test picks an entry of its printer list and confirms or cancels.
#include "controls/print_setup_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>
#include <functional>

#include "platform/printer_selection.h"
#include "support/fake_printer_services.h"
#include "support/private_cupsd.h"
#include "support/sealed_environment.h"

namespace glyphora {
namespace {

using test::FakePrinter;
using test::FakePrinterServices;

constexpr int kPdfEntry = 2;

FakePrinterServices queuesAndPdf(int current) {
    return FakePrinterServices({{"glyphora-a", {"A"}}, {"glyphora-b", {"B"}}, {"Glyphora PDF", {}}},
                               current);
}

// Runs `act` on the print dialog once it shows; closes any modal window left after a while,
// so that a dialog the test cannot find ends the test instead of hanging it.
void whenDialogShows(const std::function<void(QPrintDialog&)>& act) {
    auto* poll = new QTimer;
    auto deadline = std::make_shared<QDeadlineTimer>(30000);
    QObject::connect(poll, &QTimer::timeout, [poll, deadline, act] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QPrintDialog*>(modal)) {
            poll->deleteLater();
            act(*dialog);
        } else if (deadline->hasExpired()) {
            poll->deleteLater();
            ADD_FAILURE() << "no print dialog showed";
            if (modal != nullptr) {
                modal->close();
            }
        }
    });
    poll->start(20);
}

QComboBox* printerChoice(QPrintDialog& dialog) {
    return dialog.findChild<QComboBox*>(QStringLiteral("printers"));
}

struct SetupCase {
    const char* what;
    int start;
    int pick;  // entry of the printer list; kPdfEntry is "Print to File (PDF)"
    bool confirm;
    int index;
    int indexWrites;
};

class QtPrintSetupDialogTest : public ::testing::TestWithParam<SetupCase> {
protected:
    void SetUp() override {
        GLYPHORA_START_PRIVATE_CUPSD(cupsd);
        ASSERT_TRUE(cupsd.addPdfQueue("glyphora-a")) << cupsd.error().toStdString();
        ASSERT_TRUE(cupsd.addPdfQueue("glyphora-b")) << cupsd.error().toStdString();
    }
    test::PrivateCupsd cupsd;
};

TEST_P(QtPrintSetupDialogTest, MakesTheChosenPrinterCurrentOnlyWhenItChanged) {
    const SetupCase& c = GetParam();
    FakePrinterServices printers = queuesAndPdf(c.start);
    const QString outputFile =
        QDir(test::SealedEnvironment::instance().makeFolder("setup")).filePath("setup.pdf");
    QtPrintSetupDialog setup;
    int shownEntry = -1;
    whenDialogShows([&](QPrintDialog& dialog) {
        QComboBox* choice = printerChoice(dialog);
        if (choice == nullptr) {
            ADD_FAILURE() << "the print dialog has no printer list";
            dialog.reject();
            return;
        }
        shownEntry = choice->currentIndex() == choice->count() - 1
                         ? kPdfEntry
                         : static_cast<int>(printers.printers().indexOf(choice->currentText()));
        // Qt's own entry for PDF output comes after the queues.
        choice->setCurrentIndex(c.pick == kPdfEntry ? choice->count() - 1
                                                    : choice->findText(printers.queueName(c.pick)));
        if (auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"))) {
            file->setText(outputFile);
        }
        if (c.confirm) {
            dialog.accept();
        } else {
            dialog.reject();
        }
    });
    EXPECT_EQ(setup.execute(printers), c.confirm) << c.what;
    EXPECT_EQ(printers.printerIndex(), c.index) << c.what;
    EXPECT_EQ(printers.indexWrites(), c.indexWrites) << c.what;
    EXPECT_EQ(shownEntry, c.start) << c.what << ": the dialog opens at the current printer";
    EXPECT_EQ(printerIndexOf(setup.printer(), printers), c.index)
        << c.what << ": the printer is left at the current printer";
}

INSTANTIATE_TEST_SUITE_P(
    Choices, QtPrintSetupDialogTest,
    ::testing::Values(SetupCase{"another queue", 0, 1, true, 1, 1},
                      SetupCase{"the same queue", 1, 1, true, 1, 0},
                      SetupCase{"from a queue to the PDF printer", 0, kPdfEntry, true, 2, 1},
                      SetupCase{"from the PDF printer to a queue", kPdfEntry, 0, true, 0, 1},
                      SetupCase{"the PDF printer again", kPdfEntry, kPdfEntry, true, 2, 0},
                      SetupCase{"cancelled after choosing another", 1, 0, false, 1, 0}));

TEST(PrinterSelectionTest, AQueueThatQtDoesNotKnowIsNotSelected) {
    test::NoCupsServer noServer;
    FakePrinterServices printers({{"no-such-queue", {}}, {"Glyphora PDF", {}}});
    QPrinter printer;
    EXPECT_FALSE(selectPrinter(printer, printers, 0));
    EXPECT_TRUE(selectPrinter(printer, printers, 1));
    EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(printerIndexOf(printer, printers), 1);
}

}  // namespace
}  // namespace glyphora
