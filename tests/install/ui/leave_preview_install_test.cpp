// Leaving the Preview/Install page: the page is reset, its fonts withdrawn and the main font
// list built again from the printer.

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "catalogue/ui/main_page.h"
#include "controls/file_controls.h"
#include "controls/page_control.h"
#include "install/ui/preview_list_box.h"
#include "settings/ui/edit_sample_text_page.h"
#include "support/fake_printer_device.h"
#include "support/mainform_fixture.h"
#include "support/named_controls.h"
#include "support/sealed_environment.h"
#include "support/test_fonts.h"

namespace glyphora::test {
namespace {

// Plays a user's visit to the Preview/Install page in a complete main window and checks what is
// left once another tab is shown. SetUp() starts the window on the fixture's fake printer and
// fonts and keeps the page's sheet. The tests then switch tabs through PageControl1, so the
// window's own handling of the change does the work. Results are read from the window's controls,
// from its state() and from the counters of the fakes. Counters are noted just before the step
// under test, because starting the window and printing move them too.
class LeavePreviewInstallTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window = &f.start();
        window->installPage();
        page = window->tabInstall;
    }
    // Enters the page and leaves it for `next`, as tab clicks do.
    void visitInstallPageThenGoTo(QWidget* next) {
        // The page has to be the current tab before the second call, or there would be no leaving
        // to react to.
        window->PageControl1->setCurrentWidget(page);
        window->PageControl1->setCurrentWidget(next);
    }
    MainformFixture f;
    TfrmMain* window = nullptr;
    QWidget* page = nullptr;  // the page's sheet, its tab
};

// Rebuilding does not depend on anything having been previewed: a bare visit costs one read of the
// printer's fonts and resets the selection to the first row.
TEST_F(LeavePreviewInstallTest, LeavingAfterDoingNothingStillRebuildsTheList) {
    QListWidget& list = *control<QListWidget>(*window->tabMain, "lstFonts");
    control<QPushButton>(*window->tabMain, "cmdSelectAll")->click();
    // NoUpdate moves the current row without touching the selection. The list now has everything
    // selected and row 2 current, so one selected entry and row 0 afterwards can come only from
    // the rebuild.
    list.setCurrentRow(2, QItemSelectionModel::NoUpdate);
    const int reads = f.printers->fontReads();

    visitInstallPageThenGoTo(window->tabEdit);

    EXPECT_EQ(f.printers->fontReads(), reads + 1);
    EXPECT_EQ(list.selectedItems().size(), 1);
    EXPECT_EQ(list.currentRow(), 0);
    EXPECT_EQ(control<QLabel>(*window->tabMain, "lblSelected")->text(), "Selected: 1");
    EXPECT_EQ(window->state().catalogue.CurrentFontName, "Alpha Sans");
    EXPECT_EQ(control<QLabel>(*page, "lblPAvailable")->text(), "Available Fonts: 0");
    EXPECT_EQ(control<QLabel>(*page, "lblPreviewSample")->text(), "Sample");
    EXPECT_EQ(control<QPlainTextEdit>(*page, "memDispPreview")->palette().color(QPalette::Text),
              QColor(Qt::white));
    // The list mixes push buttons and tool buttons, so the element type is spelled out; it cannot
    // be deduced from two pointer types.
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
             control<QPushButton>(*page, "cmdInstall"),
             control<QPushButton>(*page, "cmdPreviewPrint"), control<QToolButton>(*page, "cmdAdd"),
             control<QToolButton>(*page, "cmdAddAll"), control<QToolButton>(*page, "cmdRemove"),
             control<QToolButton>(*page, "cmdRemoveAll")}) {
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    }
}

TEST_F(LeavePreviewInstallTest, FontsTheLeavingFindsCountAsScreenFonts) {
    // A font the printer offers now (installed meanwhile) and one it always offered without a
    // screen font: after leaving, both are listed and both count as screen fonts.
    QStringList fonts;
    fonts << "Alpha Sans"
          << "beta serif"
          << "Gamma Mono"
          << "Printer Only"
          << "Newly Installed";
    f.printers->setPrinterFonts(0, fonts);
    // Without this check the last expectations could hold before the page was ever left.
    ASSERT_FALSE(window->state().catalogue.ScreenFonts.contains("Printer Only"));

    visitInstallPageThenGoTo(window->tabMain);

    EXPECT_EQ(window->state().catalogue.FontCount, 5);
    EXPECT_EQ(control<QLabel>(*window->tabMain, "lblFonts")->text(), "Fonts: 5");
    // Asked in lower case although the printer offers "Newly Installed": the lookup ignores case.
    EXPECT_TRUE(window->state().catalogue.ScreenFonts.contains("newly installed"));
    EXPECT_TRUE(window->state().catalogue.ScreenFonts.contains("Printer Only"));
    // The list is sorted, not in the printer's order: Alpha Sans, beta serif, Gamma Mono, Newly
    // Installed, Printer Only. Row 4 is therefore the font that had no screen font before.
    control<QListWidget>(*window->tabMain, "lstFonts")->setCurrentRow(4);
    EXPECT_EQ(window->state().catalogue.CurrentFontName, "Printer Only");
    EXPECT_FALSE(window->state().catalogue.NoScreenFont);
}

TEST_F(LeavePreviewInstallTest, PreviewFontsStaysDisabledForAFolderWithoutFontFiles) {
    const QString empty = SealedEnvironment::instance().makeFolder("no-fonts");
    control<DirectoryListBox>(*page, "Dir1")->setDirectory(empty);
    visitInstallPageThenGoTo(window->tabMain);
    EXPECT_FALSE(control<QPushButton>(*page, "cmdPreview")->isEnabled());
}

// One file is added twice, once for the sample and once for the printout, and each addition needs
// its own removal. The count going from 2 to 0 shows that neither is forgotten.
TEST_F(LeavePreviewInstallTest, TheSampleAndPrintedFontsAreWithdrawnWhenThePageIsLeft) {
    const QString folder = SealedEnvironment::instance().makeFolder("leave-sample");
    const QString file = folder + "/leafy.ttf";
    writeTestFont(file, {"Leafy Test", "Regular"});
    window->PageControl1->setCurrentWidget(page);
    control<DirectoryListBox>(*page, "Dir1")->setDirectory(folder);
    control<QPushButton>(*page, "cmdPreview")->click();
    ASSERT_EQ(f.fonts.addedCount(file), 1);  // the sample
    control<QToolButton>(*page, "cmdAddAll")->click();
    control<QPushButton>(*page, "cmdPreviewPrint")->click();
    ASSERT_EQ(f.printer->printedPages().size(), 1u);
    ASSERT_EQ(f.fonts.addedCount(file), 2);  // and the printout
    // Taken after the printout, so that the difference of 2 below covers the leaving alone.
    const int notices = f.fonts.notices();

    window->PageControl1->setCurrentWidget(window->tabMain);

    EXPECT_EQ(f.fonts.addedCount(file), 0);
    EXPECT_EQ(f.fonts.notices(), notices + 2);  // one notice for each removal
    EXPECT_TRUE(window->state().install.PreviewSampleFile.isEmpty());
    EXPECT_TRUE(window->state().install.PrintAddedFonts.empty());
    EXPECT_EQ(control<PreviewListBox>(*page, "lstSelected")->entries().count(), 0);
}

}  // namespace
}  // namespace glyphora::test
