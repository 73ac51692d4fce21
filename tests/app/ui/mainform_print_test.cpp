// Print and Heading Font on the main window, with the progress dialog, on a fake printer.

#include <gtest/gtest.h>

#include "support/qt_print.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QAction>
#include <QPushButton>
#include <QTest>

#include "catalogue/ui/main_page.h"
#include "controls/page_control.h"
#include "controls/spin_edit.h"
#include "printing/text_paragraphs.h"
#include "settings/ui/edit_sample_text_page.h"
#include "support/mainform_fixture.h"
#include "support/named_controls.h"

namespace glyphora::test {
namespace {

// The fixture's font list: "Alpha Sans", "beta serif", "Gamma Mono", "Printer Only".
class MainformPrintTest : public testing::Test {
  protected:
    // Messages shown during the start are dropped, so each test compares only those it causes
    // itself.
    void SetUp() override {
        w = &f.start();
        f.messages.clear();
    }
    // Replaces the selection instead of adding to it. Rows count from 0 in the order of the
    // fixture's list, so {0, 2} is Alpha Sans and Gamma Mono; a row outside the list has no item
    // and would crash here.
    void select(std::initializer_list<int> rows) {
        QListWidget& list = *control<QListWidget>(*w->tabMain, "lstFonts");
        list.clearSelection();
        for (int row : rows) {
            list.item(row)->setSelected(true);
        }
    }
    // The name lines of a printed page.
    QStringList namesOn(size_t page) const {
        // A name line is told from the rest by two marks: it lies below y 135, which leaves out
        // the page's heading, and it is set in Arial, which leaves out samples drawn in their own
        // font. This works only while Arial is the heading font, so it is of no use after a test
        // has changed that.
        QStringList names;
        for (const TextOutCall& text : f.printer->printedTextOuts(page)) {
            if (text.y > 135 && text.face == QStringLiteral("Arial")) {
                names << text.text;
            }
        }
        return names;
    }
    // What the window looks like while the run pumps events.
    struct DuringRun {
        // The defaults are the opposite of what a run should show, such as a hidden dialog and an
        // enabled Print button. If the callback that fills the struct never runs, the checks fail
        // instead of passing unnoticed.
        bool dialogShown = false;
        QString selected;
        QString printed;
        bool printEnabled = true;
        bool listEnabled = true;
        bool selectAllEnabled = true;
        bool printSetupEnabled = true;
        bool findEnabled = true;
        bool installTabEnabled = true;
        bool cancelEnabled = false;
    };
    // The values are matched to the fields of DuringRun by position, and most are bool, so a
    // swapped pair would compile without complaint. Keep both in the same order.
    DuringRun observe() const {
        const TfrmPrinting& dialog = *f.printing;
        const QWidget& page = *w->tabMain;
        return {dialog.isVisible(),
                dialog.lblSelected->text(),
                dialog.lblPrinted->text(),
                control<QWidget>(page, "cmdPrint")->isEnabled(),
                control<QWidget>(page, "lstFonts")->isEnabled(),
                control<QWidget>(page, "cmdSelectAll")->isEnabled(),
                control<QWidget>(page, "cmdPrintSetup")->isEnabled(),
                control<QWidget>(page, "edtFind")->isEnabled(),
                w->PageControl1->isTabEnabled(w->PageControl1->indexOf(w->tabInstall)),
                dialog.cmdCancel->isEnabled()};
    }
    // The counterpart of observe() for the time after a run: the same five controls and the
    // Install tab have to be usable again, whether the run finished, was cancelled or failed.
    void expectUnlocked() const {
        for (const char* name :
             {"cmdPrint", "lstFonts", "cmdSelectAll", "cmdPrintSetup", "edtFind"}) {
            EXPECT_TRUE(control<QWidget>(*w->tabMain, name)->isEnabled()) << name;
        }
        EXPECT_TRUE(w->PageControl1->isTabEnabled(w->PageControl1->indexOf(w->tabInstall)));
    }

    MainformFixture f;
    // Points to the window that f started, so it is valid only after SetUp and as long as f lives.
    TfrmMain* w = nullptr;
};

TEST_F(MainformPrintTest, ProgressDialogIsHiddenModelessAndCancelOnlySetsTheFlag) {
    TfrmPrinting& dialog = *f.printing;
    EXPECT_EQ(dialog.objectName(), QStringLiteral("frmPrinting"));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.isModal());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Printing"));
    EXPECT_EQ(dialog.lblSelected->objectName(), QStringLiteral("lblSelected"));
    EXPECT_EQ(dialog.lblSelected->text(), QStringLiteral("Fonts Selected:"));
    EXPECT_EQ(dialog.lblPrinted->text(), QStringLiteral("Printed:"));
    EXPECT_EQ(dialog.cmdCancel->text(), QStringLiteral("&Cancel"));
    EXPECT_TRUE(dialog.lblPrinted->alignment().testFlag(Qt::AlignHCenter));

    dialog.showProgress();
    // The click only records the request. The dialog stays open because closing it is left to the
    // run, and no run is going on here.
    dialog.cmdCancel->click();
    EXPECT_TRUE(w->state().printing.PrintCancelRequested);
    EXPECT_TRUE(dialog.isVisible());
    // Closing hides the dialog but does not take back a cancel that was already requested.
    dialog.close();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(w->state().printing.PrintCancelRequested);
}

TEST_F(MainformPrintTest, FontsAreNotRemovedOrTurnedOffWhilePrinting) {
    select({0, 2});
    control<QCheckBox>(*w->tabMain, "chkSample")->setChecked(true);
    // The callback runs at the second pump of events, in the middle of the run, which is the only
    // time these two actions can meet a print in progress. Each is refused with its own message,
    // so the same text is expected twice.
    f.pump.at(2, [this] {
        w->RemoveFonts1->trigger();
        w->TurnFontsOff1->trigger();
    });

    control<QPushButton>(*w->tabMain, "cmdPrint")->click();

    const QString refused =
        QStringLiteral("The fonts can be removed or turned off or on once printing ends.");
    EXPECT_EQ(f.messages.texts(), QStringList({refused, refused}));
    // The refused actions must not disturb the run: both fonts are still printed, on one page.
    EXPECT_EQ(f.printer->printedPages().size(), 1u);
    EXPECT_EQ(namesOn(0), QStringList({"Alpha Sans", "Gamma Mono"}));
}

TEST_F(MainformPrintTest, PrintShowsTheProgressLocksTheListAndPrintsTheSelectedFonts) {
    select({0, 2});
    control<QCheckBox>(*w->tabMain, "chkSample")->setChecked(true);
    DuringRun seen;
    // With two fonts selected, the second pump comes after the first sample and before the end, so
    // the label reads "Samples Printed: 1" here and "Samples Printed: 2" once the run is over.
    f.pump.at(2, [this, &seen] {
        seen = observe();
        control<QPushButton>(*w->tabMain, "cmdPrint")->click();  // disabled: no second run
        // Held too: the list the run reads keeps its fonts.
        QTest::keyClicks(control<QLineEdit>(*w->tabMain, "edtFind"), "gamma");
    });
    // Keyboard focus can be checked only in an active window, so the test waits for that before it
    // gives the focus to Print.
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    // The run disables this button, and Qt takes the focus from a widget that is disabled. The
    // last check of the test therefore shows that the focus is put back afterwards.
    control<QPushButton>(*w->tabMain, "cmdPrint")->setFocus();

    control<QPushButton>(*w->tabMain, "cmdPrint")->click();

    EXPECT_TRUE(f.messages.shown().empty()) << f.messages.texts().join('|').toStdString();
    EXPECT_TRUE(seen.dialogShown);
    EXPECT_EQ(seen.selected, QStringLiteral("Fonts Selected: 2"));
    EXPECT_EQ(seen.printed, QStringLiteral("Samples Printed: 1"));
    EXPECT_FALSE(seen.printEnabled);
    EXPECT_FALSE(seen.listEnabled);
    EXPECT_FALSE(seen.selectAllEnabled);
    EXPECT_FALSE(seen.printSetupEnabled);
    EXPECT_FALSE(seen.findEnabled);
    EXPECT_FALSE(seen.installTabEnabled);
    EXPECT_TRUE(seen.cancelEnabled);

    ASSERT_EQ(f.printer->printedPages().size(), 1u);
    EXPECT_EQ(namesOn(0), QStringList({"Alpha Sans", "Gamma Mono"}));
    // One begin for the whole test: the click made from inside the run started no second one.
    EXPECT_EQ(f.printer->beginCount(), 1);
    EXPECT_FALSE(f.printing->isVisible());
    EXPECT_EQ(f.printing->lblPrinted->text(), QStringLiteral("Samples Printed: 2"));
    expectUnlocked();
    EXPECT_EQ(QApplication::focusWidget(), control<QPushButton>(*w->tabMain, "cmdPrint"));
}

TEST_F(MainformPrintTest, SampleTextAndStyleComeFromTheirControls) {
    select({1});
    control<QCheckBox>(*w->tabMain, "chkSample")->setChecked(true);
    control<QCheckBox>(*w->tabMain, "chkBold")->setChecked(true);
    // The size is typed as text, not set as a number, and has to arrive as 24 both in the page's
    // style line and in the font of the sample.
    control<SpinEdit>(*w->tabMain, "spnSampleSize")->setText(QStringLiteral("24"));
    // Called before the Edit page's controls are looked up by name. The texts set next are never
    // saved, so the printout has to read them from the controls themselves.
    w->editPage();
    control<QLineEdit>(*w->tabEdit, "txtSample")->setText(QStringLiteral("Typed, not saved"));
    control<QLineEdit>(*w->tabEdit, "txtTitle")->setText(QStringLiteral("My Fonts"));

    control<QPushButton>(*w->tabMain, "cmdPrint")->click();

    ASSERT_EQ(f.printer->printedPages().size(), 1u);
    const std::vector<TextOutCall> texts = f.printer->printedTextOuts(0);
    // The exact count guards the fixed indexes below: 0 is the title, 1 the style line, and 5, the
    // last, the sample itself.
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_EQ(texts[0].text, QStringLiteral("My Fonts"));
    EXPECT_EQ(texts[1].text, QStringLiteral("Bold   Size: 24 points"));
    // The sample's y is 240 + 51 + 2 * 115 = 521. It is drawn in the selected font at the size and
    // in the bold style set above, not in the heading font.
    EXPECT_EQ(texts[5],
              (TextOutCall{180, 240 + 51 + 2 * 115, "Typed, not saved", "beta serif", 24, fsBold}));
    EXPECT_EQ(w->state().printing.page.StyleSuffix, QStringLiteral(" - Bold"));
}

TEST_F(MainformPrintTest, CancelInTheDialogStopsTheRun) {
    select({0, 1, 2, 3});
    control<QCheckBox>(*w->tabMain, "chkSample")->setChecked(true);
    // Cancels at the second pump, when four fonts are selected and the run is far from its end.
    f.pump.at(2, [this] { f.printing->cmdCancel->click(); });

    control<QPushButton>(*w->tabMain, "cmdPrint")->click();

    EXPECT_TRUE(f.printer->printedPages().empty());
    // The page begun before the cancel is thrown away, not printed half full.
    EXPECT_EQ(f.printer->discardedPages().size(), 1u);
    // No third pump: the run stops at the very step where the cancel was requested and does not go
    // on to another font.
    EXPECT_EQ(f.pump.calls(), 2);
    EXPECT_FALSE(f.printing->isVisible());
    EXPECT_TRUE(w->state().printing.PrintCancelRequested);
    expectUnlocked();
}

TEST_F(MainformPrintTest, NoOptionTickedIsTheOnlyThingThatHappens) {
    // Nothing is ticked, so the check comes before the printer is begun and before the dialog is
    // touched; its label still has the text it started with.
    control<QPushButton>(*w->tabMain, "cmdPrint")->click();

    EXPECT_EQ(f.messages.texts(),
              QStringList(QStringLiteral("You have not selected any print options.")));
    EXPECT_EQ(f.printer->beginCount(), 0);
    EXPECT_FALSE(f.printing->isVisible());
    EXPECT_EQ(f.printing->lblSelected->text(), QStringLiteral("Fonts Selected:"));
}

// Compare Fonts on the Main page: the comparison sheet of the selected fonts, after the sample
// text printout, titled with both.
TEST_F(MainformPrintTest, CompareFontsPrintsTheComparisonSheetAfterTheSampleText) {
    select({0, 2});
    control<QCheckBox>(*w->tabMain, "chkSample")->setChecked(true);
    control<QCheckBox>(*w->tabMain, "chkCompare")->setChecked(true);

    control<QPushButton>(*w->tabMain, "cmdPrint")->click();

    ASSERT_EQ(f.printer->printedPages().size(), 2u);
    // Page 0 holds the sample text and page 1 the comparison, although both boxes were ticked
    // before one click.
    const std::vector<TextOutCall> sheet = f.printer->printedTextOuts(1);
    ASSERT_GE(sheet.size(), 7u);
    EXPECT_EQ(sheet[0].text, QStringLiteral("Compare Fonts"));
    const auto* list = control<QListWidget>(*w->tabMain, "lstFonts");
    // From index 2 on, the texts checked come in pairs, a font's name and then a text drawn in
    // that font: 2 and 3 belong to row 0, 4 and 5 to row 2.
    EXPECT_EQ(sheet[2].text, list->item(0)->text());
    EXPECT_EQ(sheet[3].face, sheet[2].text);
    EXPECT_EQ(sheet[4].text, list->item(2)->text());
    EXPECT_EQ(sheet[5].face, sheet[4].text);
    // A single title that names both printouts shows that they went out as one run.
    EXPECT_EQ(f.printer->runTitles,
              std::vector<QString>{
                  QStringLiteral("Glyphora: Sample Text, Compare Fonts \u2014 2 fonts")});
}

TEST_F(MainformPrintTest, ParagraphsWithNoSizeTickedAreReported) {
    control<QCheckBox>(*w->tabMain, "chkPara")->setChecked(true);
    // Every check box in the group is unticked, whatever was ticked by default, so that no size is
    // left.
    for (QCheckBox* size : control<QWidget>(*w->tabMain, "GroupBox3")->findChildren<QCheckBox*>()) {
        size->setChecked(false);
    }

    control<QPushButton>(*w->tabMain, "cmdPrint")->click();

    EXPECT_EQ(f.messages.texts(),
              QStringList(QStringLiteral("You have not selected any point\rsizes for the text "
                                         "paragraphs.")));
    // Unlike a click with no option ticked, which never begins a print, this one ends with the
    // printer aborted and no page printed.
    EXPECT_EQ(f.printer->abortCount(), 1);
    EXPECT_TRUE(f.printer->printedPages().empty());
    EXPECT_FALSE(f.printing->isVisible());
}

TEST_F(MainformPrintTest, PrinterErrorIsShownAndTheNextPrintWorks) {
    select({0});
    control<QCheckBox>(*w->tabMain, "chkSample")->setChecked(true);
    // Only the first attempt to end a print fails. The second click below meets a working printer,
    // which shows that the failure left nothing behind to block it.
    f.printer->failEndAt(1, QStringLiteral("The printer \"Office\" did not accept the print job."));

    control<QPushButton>(*w->tabMain, "cmdPrint")->click();

    EXPECT_EQ(f.messages.texts(),
              QStringList(QStringLiteral("The printer \"Office\" did not accept the print job.")));
    EXPECT_FALSE(f.printer->Printing());
    EXPECT_FALSE(f.printing->isVisible());
    expectUnlocked();

    // Without this the first print's error would still be listed and the next check would fail.
    f.messages.clear();
    control<QPushButton>(*w->tabMain, "cmdPrint")->click();
    EXPECT_TRUE(f.messages.shown().empty());
    EXPECT_EQ(f.printer->printedPages().size(), 1u);
}

// Until the character chart, full page and paragraphs printouts are built, ticking one of them
// says so and prints nothing of it.
TEST_F(MainformPrintTest, AllFourKindsPrintInTheirFixedOrderOnePagePerFont) {
    select({0, 2});
    // The boxes are ticked in the reverse of the order in which the pages come out, so the order
    // of printing cannot be that of the clicks.
    for (QCheckBox* box : {control<QCheckBox>(*w->tabMain, "chkPara"),
                           control<QCheckBox>(*w->tabMain, "chkFullPage"),
                           control<QCheckBox>(*w->tabMain, "chkCharChart"),
                           control<QCheckBox>(*w->tabMain, "chkSample"),
                           control<QCheckBox>(*w->tabMain, "chkBold")}) {
        box->setChecked(true);
    }
    w->editPage();
    control<QPlainTextEdit>(*w->tabEdit, "txtPara")
        ->setPlainText(QStringLiteral("Paragraph words"));

    control<QPushButton>(*w->tabMain, "cmdPrint")->click();

    EXPECT_TRUE(f.messages.shown().empty()) << f.messages.texts().join("|").toStdString();
    // One sample page shared by both fonts, then a chart, a full page and a paragraphs page for
    // each font: 1 + 3 * 2 = 7.
    ASSERT_EQ(f.printer->printedPages().size(), 7u);
    EXPECT_EQ(namesOn(0), QStringList({"Alpha Sans", "Gamma Mono"}));
    // What each page shows, by a text only that kind of page draws.
    const auto pageHas = [this](size_t page, const QString& text) {
        // Looks through both kinds of text call, since a page may draw with either, and wants the
        // whole text to match, not a part of it.
        for (const CanvasCall& call : f.printer->printedPages()[page]) {
            if ((call.op == CanvasCall::Op::TextOut || call.op == CanvasCall::Op::DrawText) &&
                call.text == text) {
                return true;
            }
        }
        return false;
    };
    const QStringList fonts{"Alpha Sans - Bold", "Gamma Mono - Bold"};
    for (size_t i = 0; i < 2; ++i) {
        // Each kind prints both fonts before the next kind starts: charts are pages 1 and 2, full
        // pages 3 and 4, paragraphs 5 and 6.
        EXPECT_TRUE(pageHas(1 + i, fonts[i])) << i;
        EXPECT_TRUE(pageHas(1 + i, "65 A")) << "chart " << i;
        EXPECT_TRUE(pageHas(3 + i, fonts[i])) << i;
        EXPECT_TRUE(pageHas(3 + i, "Extended Characters")) << "full page " << i;
        EXPECT_TRUE(pageHas(5 + i, fonts[i])) << i;
        // The test ticks no paragraph size itself, so this relies on 9 points being ticked by
        // default.
        EXPECT_TRUE(pageHas(5 + i, paragraphSizeLabel(9.0f))) << "paragraphs " << i;
    }
    EXPECT_FALSE(f.printer->Printing());
    EXPECT_FALSE(f.printing->isVisible());
}

TEST_F(MainformPrintTest, HeadingFontTakesTheCurrentFontOnYes) {
    const QString settings = f.programFolder + QStringLiteral("GLYPHORA.INI");
    control<QListWidget>(*w->tabMain, "lstFonts")->setCurrentRow(2);

    // The first answer is no, so the name must stay Arial and the second question must read
    // exactly like the first.
    f.messages.answer({false});
    control<QPushButton>(*w->tabMain, "cmdHeadingFont")->click();
    EXPECT_EQ(w->state().printing.page.HeadingFontName, QStringLiteral("Arial"));

    f.messages.answer({true});
    control<QPushButton>(*w->tabMain, "cmdHeadingFont")->click();

    const QString question =
        QStringLiteral("The current heading font is Arial.\rChange it to Gamma Mono?");
    EXPECT_EQ(f.messages.texts(), QStringList({question, question}));
    EXPECT_EQ(w->state().printing.page.HeadingFontName, QStringLiteral("Gamma Mono"));
    QFile file(settings);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // The line breaks on both sides make sure that this is a whole line of the file and not part
    // of a longer one.
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nHeadingFont=Gamma Mono\r\n")));
    EXPECT_FALSE(text.contains(QStringLiteral("HeadingFont=Arial")));

    // The next print's headings use it.
    select({0});
    control<QCheckBox>(*w->tabMain, "chkSample")->setChecked(true);
    control<QPushButton>(*w->tabMain, "cmdPrint")->click();
    ASSERT_EQ(f.printer->printedPages().size(), 1u);
    // The first text drawn on a page belongs to its heading, so its face shows the heading font in
    // use.
    EXPECT_EQ(f.printer->printedTextOuts(0).at(0).face, QStringLiteral("Gamma Mono"));
}

// The settings file holds PrintRunOneFile only once Print Setup changed the choice; a start
// takes it from there.
TEST(MainformPrintRunOneFileTest, PrintSetupWritesTheChoiceOnlyOnceChangedAndAStartReadsIt) {
    MainformFixture f;
    const QString settings = f.programFolder + QStringLiteral("GLYPHORA.INI");
    // Opens the file anew at each call, so each check sees what was last written. A file that
    // cannot be opened gives an empty text.
    const auto text = [&settings] {
        QFile file(settings);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    TfrmMain& w = f.start();
    EXPECT_TRUE(f.printers->printRunOneFile());
    const QString first = text();
    // An empty text would also lack PrintRunOneFile, so the next check means something only if the
    // file was really read.
    ASSERT_FALSE(first.isEmpty());
    EXPECT_FALSE(first.contains(QStringLiteral("PrintRunOneFile")));

    // The last printer in the list. The same one is picked each time, so only the second argument,
    // the choice for one file, changes between the steps.
    const int pdf = f.printers->printers().size() - 1;
    auto* setup = control<QPushButton>(*w.tabMain, "cmdPrintSetup");
    f.printSetup.pick(pdf, true);  // confirmed unchanged: nothing is written
    setup->click();
    EXPECT_EQ(text(), first);
    // A cancelled dialog has to leave the file exactly as it was, just like one confirmed without
    // a change.
    f.printSetup.cancel();
    setup->click();
    EXPECT_EQ(text(), first);
    f.printSetup.pick(pdf, false);
    setup->click();
    EXPECT_FALSE(f.printers->printRunOneFile());
    EXPECT_TRUE(text().contains(QStringLiteral("\r\nPrintRunOneFile=0\r\n")));
    // Back to the value that was in force at the start. The entry now exists, so it is rewritten
    // with 1 rather than removed, and the old line with 0 must be gone.
    f.printSetup.pick(pdf, true);
    setup->click();
    EXPECT_TRUE(text().contains(QStringLiteral("\r\nPrintRunOneFile=1\r\n")));
    EXPECT_FALSE(text().contains(QStringLiteral("PrintRunOneFile=0")));

    // The next start reads the choice.
    f.printSetup.pick(pdf, false);
    setup->click();
    MainformFixture again;
    // Has to be set before start(), which reads the settings file from this folder.
    again.programFolder = f.programFolder;
    // Set to the opposite of what the file holds, so the false found after the start can come only
    // from the file.
    again.printers->setPrintRunOneFile(true);
    again.start();
    EXPECT_FALSE(again.printers->printRunOneFile());
}

}  // namespace
}  // namespace glyphora::test
