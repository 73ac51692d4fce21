// Qt's print dialog as the Print Setup dialog, run on the offscreen platform over the queues of
// a private CUPS server: the test picks an entry of its printer list and confirms or cancels.
#include "controls/print_setup_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>
#include <ostream>
#include <vector>

#include "controls/printer_selection.h"
#include "platform/current_printer_device.h"
#include "support/family_font_services.h"
#include "support/fake_printer_services.h"
#include "support/pdf_raster.h"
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

// Two queues of a private CUPS server, glyphora-a and glyphora-b.
class TwoQueuesTest : public ::testing::Test {
protected:
    void SetUp() override {
        GLYPHORA_START_PRIVATE_CUPSD(cupsd);
        ASSERT_TRUE(cupsd.addPdfQueue("glyphora-a")) << cupsd.error().toStdString();
        ASSERT_TRUE(cupsd.addPdfQueue("glyphora-b")) << cupsd.error().toStdString();
    }
    test::PrivateCupsd cupsd;
};

class QtPrintSetupDialogTest : public TwoQueuesTest,
                               public ::testing::WithParamInterface<SetupCase> {};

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

// What the dialog shows of itself: which of its parts are visible, what its OK button reads.
struct ShownParts {
    bool outputFile = false;  // the output file's label, field or browse button
    bool properties = false;
    bool options = false;
    QString ok;

    bool operator==(const ShownParts&) const = default;
};

void PrintTo(const ShownParts& parts, std::ostream* out) {
    *out << "{file " << parts.outputFile << ", properties " << parts.properties << ", options "
         << parts.options << ", OK \"" << parts.ok.toStdString() << "\"}";
}

QPushButton* optionsButton(QPrintDialog& dialog) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text().startsWith(QStringLiteral("&Options"))) {
            return button;
        }
    }
    return nullptr;
}

ShownParts shownParts(QPrintDialog& dialog) {
    const auto visible = [&](const char* name) {
        auto* widget = dialog.findChild<QWidget*>(QString::fromLatin1(name));
        return widget != nullptr && widget->isVisible();
    };
    ShownParts parts;
    parts.outputFile = visible("lOutput") || visible("filename") || visible("fileBrowser");
    parts.properties = visible("properties");
    parts.options = optionsButton(dialog) != nullptr && optionsButton(dialog)->isVisible();
    parts.ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->text();
    return parts;
}

TEST_F(TwoQueuesTest, PdfPrinterShowsNothingThatWouldBeIgnoredAndOkAcceptsTheSetup) {
    FakePrinterServices printers = queuesAndPdf(kPdfEntry);
    // A file where the output file field points: Qt would ask whether to overwrite it.
    const QString existing =
        QDir(test::SealedEnvironment::instance().makeFolder("setup-existing")).filePath("x.pdf");
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QtPrintSetupDialog setup;
    std::vector<ShownParts> seen;
    whenDialogShows([&](QPrintDialog& dialog) {
        QComboBox* choice = printerChoice(dialog);
        ASSERT_TRUE(choice);
        seen.push_back(shownParts(dialog));
        optionsButton(dialog)->click();  // unfolded for the queue, folded again for the PDF
        choice->setCurrentIndex(choice->findText(QStringLiteral("glyphora-a")));
        seen.push_back(shownParts(dialog));
        optionsButton(dialog)->click();
        choice->setCurrentIndex(choice->count() - 1);
        seen.push_back(shownParts(dialog));
        dialog.findChild<QLineEdit*>(QStringLiteral("filename"))->setText(existing);
        // A question Qt would ask is answered No, which keeps the dialog open, and counted.
        QTimer::singleShot(2000, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ADD_FAILURE() << "the dialog asked: " << box->text().toStdString();
                box->reject();
            }
        });
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        if (dialog.isVisible()) {
            dialog.reject();
        }
    });
    EXPECT_TRUE(setup.execute(printers));
    const ShownParts pdf{false, false, false, QStringLiteral("OK")};
    const ShownParts queue{false, true, true, QStringLiteral("OK")};
    EXPECT_EQ(seen, (std::vector<ShownParts>{pdf, queue, pdf}));
    EXPECT_EQ(printers.printerIndex(), kPdfEntry);
    EXPECT_TRUE(QFile::exists(existing));
}

// "One file for the whole print run" is offered with the PDF printer alone, and OK there keeps
// what the user left it at; Cancel, or OK on a queue, keeps the choice as it was.
TEST_F(TwoQueuesTest, OneFileForTheRunIsOfferedWithThePdfPrinterAndKeptByOk) {
    struct Case {
        const char* what;
        bool start;
        int pick;  // the entry confirmed, from the PDF entry the dialog opens at
        bool confirm;
        bool after;  // the choice kept
    };
    for (const Case& c : std::vector<Case>{{"unticked, then OK", true, kPdfEntry, true, false},
                                          {"ticked, then OK", false, kPdfEntry, true, true},
                                          {"unticked, then Cancel", true, kPdfEntry, false, true},
                                          {"unticked, then OK on a queue", true, 0, true, true}}) {
        SCOPED_TRACE(c.what);
        FakePrinterServices printers = queuesAndPdf(kPdfEntry);
        printers.setPrintRunOneFile(c.start);
        QtPrintSetupDialog setup;
        std::vector<bool> shown;
        whenDialogShows([&](QPrintDialog& dialog) {
            auto* box = dialog.findChild<QCheckBox*>(QStringLiteral("chkPrintRunOneFile"));
            ASSERT_TRUE(box);
            EXPECT_EQ(box->text(), QStringLiteral("One file for the &whole print run"));
            EXPECT_EQ(box->isChecked(), c.start);
            shown.push_back(box->isVisible());
            QComboBox* choice = printerChoice(dialog);
            choice->setCurrentIndex(choice->findText(QStringLiteral("glyphora-a")));
            shown.push_back(box->isVisible());
            choice->setCurrentIndex(choice->count() - 1);
            shown.push_back(box->isVisible());
            dialog.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
            QWidget* focus = QApplication::focusWidget();
            // Its access key, typed where the focus is.
            QTest::keyClick(focus != nullptr ? focus : &dialog, Qt::Key_W, Qt::AltModifier);
            // The key clicks the box as a mouse would, after a short while.
            QDeadlineTimer clicked(5000);
            while (box->isChecked() == c.start && !clicked.hasExpired()) {
                QTest::qWait(20);
            }
            EXPECT_EQ(box->isChecked(), !c.start);
            choice->setCurrentIndex(c.pick == kPdfEntry ? choice->count() - 1 : c.pick);
            if (c.confirm) {
                dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            } else {
                dialog.reject();
            }
        });
        EXPECT_EQ(setup.execute(printers), c.confirm);
        EXPECT_EQ(shown, (std::vector<bool>{true, false, true}));
        EXPECT_EQ(printers.printRunOneFile(), c.after);
    }
}

QWidget* namedWidget(QPrintDialog& dialog, const char* name) {
    return dialog.findChild<QWidget*>(QString::fromLatin1(name));
}

// The settings chosen for a queue reach every job on it: A5 landscape and 2 copies set on the
// printer that the adapter keeps (the page as Qt's properties set it) and in the dialog's
// copies box; the parts that would choose or order the pages of a run are not offered.
TEST_F(TwoQueuesTest, SettingsChosenForAQueueReachEveryJobAndPageChoicesAreNotOffered) {
    FakePrinterServices printers = queuesAndPdf(1);
    QtPrintSetupDialog setup;
    ASSERT_TRUE(selectPrinter(setup.printer(), printers, 1));
    bool pageChoicesShown = true;
    whenDialogShows([&](QPrintDialog& dialog) {
        optionsButton(dialog)->click();
        pageChoicesShown = false;
        for (const char* name : {"gbPrintRange", "printRange", "pageSetCombo", "reverse"}) {
            QWidget* part = namedWidget(dialog, name);
            pageChoicesShown = pageChoicesShown || part == nullptr || part->isVisible();
        }
        EXPECT_TRUE(namedWidget(dialog, "copies")->isVisible());
        dialog.findChild<QSpinBox*>(QStringLiteral("copies"))->setValue(2);
        // The page, in the queue's properties, a dialog of its own over the print dialog.
        QTimer::singleShot(200, [&dialog] {
            QWidget* properties = QApplication::activeModalWidget();
            ASSERT_TRUE(properties != nullptr && properties != &dialog);
            auto* size = properties->findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
            auto* landscape = properties->findChild<QRadioButton*>(QStringLiteral("landscape"));
            if (size == nullptr || landscape == nullptr) {
                ADD_FAILURE() << "the properties have no page size or orientation";
            } else {
                size->setCurrentIndex(size->findText(QPageSize(QPageSize::A5).name()));
                landscape->click();
            }
            auto* perSheet =
                properties->findChild<QWidget*>(QStringLiteral("pagesPerSheetButtonGroup"));
            EXPECT_TRUE(perSheet != nullptr && !perSheet->isVisible()) << "pages per sheet offered";
            qobject_cast<QDialog*>(properties)->accept();
        });
        qobject_cast<QPushButton*>(namedWidget(dialog, "properties"))->click();
        dialog.accept();
    });
    ASSERT_TRUE(setup.execute(printers));
    EXPECT_FALSE(pageChoicesShown);
    ASSERT_EQ(printers.printerIndex(), 1);
    EXPECT_EQ(printers.indexWrites(), 0) << "the same queue confirmed keeps its font list";

    const std::optional<QueueSettings> kept = printers.queueSettings(QStringLiteral("glyphora-b"));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->pageSizeKey, QStringLiteral("A5"));
    EXPECT_TRUE(kept->landscape);
    EXPECT_EQ(kept->copies, 2);
    EXPECT_FALSE(printers.queueSettings(QStringLiteral("glyphora-a")));

    // A short run: two pages, each a job of its own.
    test::FamilyFontServices fonts;
    CurrentPrinterDevice current(fonts, printers);
    for (int page = 0; page < 2; ++page) {
        PrinterDevice& printer = current.device();
        printer.BeginDoc();
        printer.Canvas().SetFontName(QStringLiteral("DejaVu Sans"));
        printer.Canvas().SetFontSize(12);
        printer.Canvas().TextOut(printer.DpiX(), printer.DpiY(), QStringLiteral("page"));
        printer.EndDoc();
    }
    ASSERT_TRUE(cupsd.waitUntilIdle()) << cupsd.logTail().toStdString();
    const QStringList files = cupsd.outputFiles();
    ASSERT_EQ(files.size(), 2) << cupsd.logTail().toStdString();
    for (const QString& file : files) {
        EXPECT_EQ(test::pdfPaperPoints(file), QSize(421, 595)) << file.toStdString();
    }
}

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
