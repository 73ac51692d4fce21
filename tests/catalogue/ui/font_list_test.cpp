// The font list and the detail pane of the Main page, on fakes.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "catalogue/ui/detail_pane.h"
#include "catalogue/ui/font_catalogue.h"
#include "catalogue/ui/main_page.h"
#include "controls/design_geometry.h"
#include "controls/page_control.h"
#include "controls/spin_edit.h"
#include "settings/ui/edit_sample_text_page.h"
#include "support/mainform_fixture.h"
#include "support/named_controls.h"

namespace glyphora::test {
namespace {

// Makes `row` the current entry the way a click does, alone or added with Ctrl.
void clickEntry(QListWidget& list, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // The click position below comes from visualItemRect, which is relative to the viewport. A row
    // scrolled out of view would have its rectangle outside the viewport and the click would miss
    // it.
    list.scrollToItem(list.item(row));
    // Item views take mouse input on their viewport, so the click is sent there and not to the
    // list widget itself.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers,
                      list.visualItemRect(list.item(row)).center());
}

// The match is exact, case included. A name that is not in the list gives a null item and so row
// -1, which clickEntry can't use; callers pass names the list holds.
int rowOf(const QListWidget& list, const QString& name) {
    return list.row(list.findItems(name, Qt::MatchExactly).value(0));
}

// Starts the window in SetUp, before a test body can touch the fakes. Tests that must set up
// printers before the start use a plain TEST with a fixture of their own.
class DetailPaneTest : public ::testing::Test {
  protected:
    void SetUp() override { window = &f.start(); }
    MainformFixture f;
    // Points at the window that start() returns by reference; the tests don't delete it.
    TfrmMain* window = nullptr;
};

TEST_F(DetailPaneTest, APrinterOnlyFontShowsTheMessageAndAScreenFontClearsIt) {
    QListWidget& list = *control<QListWidget>(*window->tabMain, "lstFonts");
    clickEntry(list, rowOf(list, "Printer Only"));
    EXPECT_TRUE(window->state().catalogue.NoScreenFont);
    EXPECT_EQ(control<QPlainTextEdit>(*window->tabMain, "memDispFont")->toPlainText(),
              "This font does not have an equivalent screen font\nand cannot be displayed.");
    // Compared through drawableDesignFace and not with the literal "System", so the expectation
    // follows whichever face that function gives for the name.
    EXPECT_EQ(control<QPlainTextEdit>(*window->tabMain, "memDispFont")->font().family(),
              drawableDesignFace("System"));
    EXPECT_EQ(control<QLabel>(*window->tabMain, "lblFontType")->text(),
              "Font Type: Printer Resident");
    EXPECT_TRUE(control<QLabel>(*window->tabMain, "lblStyles")->text().isEmpty());
    EXPECT_EQ(control<QLabel>(*window->tabMain, "lblSample")->text(), "Sample: Printer Only");

    // Goes from the printer-only font to a screen font in the same window, so the flag, the
    // message and the empty styles label must all be replaced, not merely start out right.
    clickEntry(list, rowOf(list, "beta serif"));
    EXPECT_FALSE(window->state().catalogue.NoScreenFont);
    EXPECT_TRUE(control<QPlainTextEdit>(*window->tabMain, "memDispFont")
                    ->toPlainText()
                    .startsWith("ABCDEFGHIJKLMNOPQRSTUVWXYZ\n"));
    // The face's own glyphs alone, never another font's.
    EXPECT_TRUE(control<QPlainTextEdit>(*window->tabMain, "memDispFont")->font().styleStrategy() &
                QFont::NoFontMerging);
    // The trailing space is part of the label's text; the comparison is exact.
    EXPECT_EQ(control<QLabel>(*window->tabMain, "lblStyles")->text(), "Styles: Regular ");
    EXPECT_EQ(control<QLabel>(*window->tabMain, "lblFontType")->text(), "Font Type: TrueType");
}

// An empty styles label alone would look like the printer-only case. The TrueType label checked
// with it shows that the font was still read as a screen font.
TEST_F(DetailPaneTest, AFamilyWhoseOnlyStyleNameIsDroppedShowsNoStyles) {
    QListWidget& list = *control<QListWidget>(*window->tabMain, "lstFonts");
    clickEntry(list, rowOf(list, "Gamma Mono"));
    EXPECT_TRUE(control<QLabel>(*window->tabMain, "lblStyles")->text().isEmpty());
    EXPECT_EQ(control<QLabel>(*window->tabMain, "lblFontType")->text(), "Font Type: TrueType");
}

TEST_F(DetailPaneTest, ACtrlClickAddsToTheSelectionAndShowsTheEntryLastClicked) {
    QListWidget& list = *control<QListWidget>(*window->tabMain, "lstFonts");
    // One Ctrl click brings the count to 2 because an entry is already selected when the window
    // starts.
    clickEntry(list, rowOf(list, "Gamma Mono"), Qt::ControlModifier);
    EXPECT_EQ(control<QLabel>(*window->tabMain, "lblSelected")->text(), "Selected: 2");
    EXPECT_EQ(window->state().catalogue.SelectedCount, 2);
    EXPECT_EQ(window->state().catalogue.CurrentFontName, "Gamma Mono");
}

TEST_F(DetailPaneTest, SizeAndStyleStayFromFontToFontAndOutOfRangeSizesAreIgnored) {
    SpinEdit& size = *control<SpinEdit>(*window->tabMain, "spnPointSize");
    struct Step {
        const char* typed;
        int expected;
    };
    // The steps share one field, so each result depends on the step before: 25 is ignored and
    // leaves 20 rather than being cut to a limit, 4 is taken, then 3 and the empty text both leave
    // 4, and 16 is taken again.
    for (const Step& step : {Step{"20", 20}, Step{"25", 20}, Step{"4", 4}, Step{"3", 4},
                             Step{"", 4}, Step{"16", 16}}) {
        size.setText(QString::fromLatin1(step.typed));
        EXPECT_EQ(control<QPlainTextEdit>(*window->tabMain, "memDispFont")->font().pointSize(),
                  step.expected)
            << step.typed;
    }
    // Set before the font changes, so the click below must carry both the bold style and the size
    // 16 left by the last step over to the new font.
    control<QCheckBox>(*window->tabMain, "chkSampleBold")->setChecked(true);
    QListWidget& list = *control<QListWidget>(*window->tabMain, "lstFonts");
    clickEntry(list, rowOf(list, "beta serif"));
    EXPECT_TRUE(control<QPlainTextEdit>(*window->tabMain, "memDispFont")->font().bold());
    EXPECT_FALSE(control<QPlainTextEdit>(*window->tabMain, "memDispFont")->font().italic());
    EXPECT_EQ(control<QPlainTextEdit>(*window->tabMain, "memDispFont")->font().pointSize(), 16);
    // No entry is clicked after this point: the check boxes alone must update the sample.
    control<QCheckBox>(*window->tabMain, "chkSampleItalic")->setChecked(true);
    control<QCheckBox>(*window->tabMain, "chkSampleBold")->setChecked(false);
    EXPECT_FALSE(control<QPlainTextEdit>(*window->tabMain, "memDispFont")->font().bold());
    EXPECT_TRUE(control<QPlainTextEdit>(*window->tabMain, "memDispFont")->font().italic());
}

TEST_F(DetailPaneTest, AnEditedSampleTextShowsAtTheNextRefreshBeforeItIsSaved) {
    window->editPage();
    control<QLineEdit>(*window->tabEdit, "txtSample")->setText("Sphinx of black quartz");
    QListWidget& list = *control<QListWidget>(*window->tabMain, "lstFonts");
    // Selecting a font is what refreshes the pane. Nothing saves the edited text before this
    // click, so the new line can only come from the edit field.
    clickEntry(list, rowOf(list, "beta serif"));
    EXPECT_TRUE(control<QPlainTextEdit>(*window->tabMain, "memDispFont")
                    ->toPlainText()
                    .endsWith("1234567890\nSphinx of black quartz"));
}

TEST_F(DetailPaneTest, TheSymbolCharacterSetSizesTheCurrentCharacterPanel) {
    FaceInfo symbol;
    symbol.family = "Symbolic";
    symbol.styleName = "Regular";
    symbol.pitchAndFamily = TMPF_TRUETYPE | TMPF_VECTOR;
    symbol.charSet = SYMBOL_CHARSET;
    f.fonts.addFace(symbol);
    // The window is already running, so the new face is entered by hand in three places: the font
    // services, this list of screen fonts and the list widget.
    window->state().catalogue.ScreenFonts.add("Symbolic");
    QListWidget& list = *control<QListWidget>(*window->tabMain, "lstFonts");
    list.addItem("Symbolic");
    // The Font Map page shows the enlarged character at the size the current font asks for.
    const auto panelSizeOnTheFontMap = [this] {
        window->PageControl1->setCurrentWidget(window->tabFontMap);
        const int size = control<QLabel>(*window->tabFontMap, "pnlCurrChar")->font().pointSize();
        // Returns to the Main page, since the next clickEntry needs the font list to be showing.
        window->PageControl1->setCurrentWidget(window->tabMain);
        return size;
    };
    clickEntry(list, list.count() - 1);
    EXPECT_EQ(window->state().catalogue.CurrCharPointSize, 20);
    EXPECT_EQ(panelSizeOnTheFontMap(), 20);
    // Leaving the symbol font must bring the size back from 20 to 30, on the state and on the
    // panel alike.
    clickEntry(list, 0);
    EXPECT_EQ(window->state().catalogue.CurrCharPointSize, 30);
    EXPECT_EQ(panelSizeOnTheFontMap(), 30);
}

TEST(FontCatalogueTest, SelectAllSelectsEveryEntryWithoutChangingTheCurrentOne) {
    MainformFixture f;
    QStringList many;
    for (int i = 0; i < 250; ++i) {
        // Padding to three digits makes text order equal number order, so row 7 is "Font 007".
        // Unpadded, "Font 10" would sort before "Font 7".
        many << QStringLiteral("Font %1").arg(i, 3, 10, QLatin1Char('0'));
    }
    // The fonts and the printer are set before start(), so the window builds its first list from
    // them.
    f.printers->setPrinterFonts(0, many);
    f.printers->setPrinterIndex(0);
    TfrmMain& w = f.start();
    QListWidget& list = *control<QListWidget>(*w.tabMain, "lstFonts");
    // Moves the current entry off the first row, so that a Select All which reset it would be
    // noticed.
    clickEntry(list, 7);
    control<QPushButton>(*w.tabMain, "cmdSelectAll")->click();
    EXPECT_EQ(list.selectedItems().size(), 250);
    EXPECT_EQ(control<QLabel>(*w.tabMain, "lblSelected")->text(), "Selected: 250");
    EXPECT_EQ(w.state().catalogue.SelectedCount, 250);
    EXPECT_EQ(w.state().catalogue.CurrentFontName, "Font 007");
    EXPECT_EQ(list.currentRow(), 7);
}

TEST(FontCatalogueTest, ChoosingAnotherPrinterRebuildsTheListAndTheSameOneChangesNothing) {
    MainformFixture f;
    f.printers->setPrinterFonts(1, {"Zeta", "eta", "Theta"});
    TfrmMain& w = f.start();
    QListWidget& list = *control<QListWidget>(*w.tabMain, "lstFonts");
    clickEntry(list, 2);
    // Two entries are selected on purpose: a rebuild leaves one, so a count that is still 2 shows
    // the list was left alone.
    clickEntry(list, 1, Qt::ControlModifier);
    // The reads made by the start are taken as the baseline; only later ones would count as a
    // rebuild.
    const int reads = f.printers->fontReads();

    // Each answer is scripted before the click that opens the dialog, one answer to a click.
    f.printSetup.pick(0);  // the same printer
    control<QPushButton>(*w.tabMain, "cmdPrintSetup")->click();
    f.printSetup.cancel();
    control<QPushButton>(*w.tabMain, "cmdPrintSetup")->click();
    EXPECT_EQ(f.printers->fontReads(), reads);
    EXPECT_EQ(list.selectedItems().size(), 2);

    f.printSetup.pick(1);
    control<QPushButton>(*w.tabMain, "cmdPrintSetup")->click();
    EXPECT_EQ(list.count(), 3);
    // The order ignores case: eta, Theta, Zeta. By character code, Theta would come first.
    EXPECT_EQ(list.item(0)->text(), "eta");
    EXPECT_EQ(w.state().catalogue.FontCount, 3);
    EXPECT_EQ(control<QLabel>(*w.tabMain, "lblFonts")->text(), "Fonts: 3");
    EXPECT_EQ(list.selectedItems().size(), 1);
    EXPECT_EQ(control<QLabel>(*w.tabMain, "lblSelected")->text(), "Selected: 1");
    EXPECT_EQ(w.state().catalogue.CurrentFontName, "eta");
    EXPECT_EQ(control<QLabel>(*w.tabMain, "lblSample")->text(), "Sample: eta");
    // Every scripted answer was used, so each of the three clicks did open the dialog.
    EXPECT_TRUE(f.printSetup.scriptDone());
}

TEST(FontCatalogueTest, APrinterWithoutFontsGivesAnEmptyListAndNoError) {
    MainformFixture f;
    f.printers->setPrinterFonts(0, {});
    f.printers->setPrinterIndex(0);
    TfrmMain& w = f.start();
    EXPECT_EQ(control<QListWidget>(*w.tabMain, "lstFonts")->count(), 0);
    EXPECT_EQ(control<QLabel>(*w.tabMain, "lblFonts")->text(), "Fonts: 0");
    // With no entry to select, the current name stays empty, and the start must not report this as
    // an error.
    EXPECT_TRUE(w.state().catalogue.CurrentFontName.isEmpty());
    EXPECT_TRUE(f.messages.shown().empty());
}

TEST(FontCatalogueTest, MarkingTheFirstFontAddsItToTheSelectionAndCountsTheList) {
    MainformFixture f;
    f.printers->setPrinterFonts(0, {"Zeta", "eta", "Theta", "Iota"});
    f.printers->setPrinterIndex(0);
    TfrmMain& w = f.start();
    QListWidget& list = *control<QListWidget>(*w.tabMain, "lstFonts");
    clickEntry(list, 2);
    // Sorted, the list is eta, Iota, Theta, Zeta, so the clicks select Theta and then Zeta, which
    // becomes current.
    clickEntry(list, 3, Qt::ControlModifier);
    // Cleared so that the 4 expected below can only come from markFirstFont counting the list
    // again.
    w.state().catalogue.FontCount = 0;

    w.mainPage().markFirstFont();

    EXPECT_TRUE(list.item(0)->isSelected());
    // Row 0 joins rows 2 and 3; marking adds to the selection and doesn't replace it.
    EXPECT_EQ(list.selectedItems().size(), 3);
    EXPECT_EQ(list.currentRow(), 3);
    EXPECT_EQ(w.state().catalogue.CurrentFontName, "Zeta") << "the detail pane is not refreshed";
    EXPECT_EQ(w.state().catalogue.FontCount, 4);
    EXPECT_EQ(control<QLabel>(*w.tabMain, "lblFonts")->text(), "Fonts: 4");
}

TEST(FontCatalogueTest, NamesSortWithoutRegardToCaseAndDuplicatesStay) {
    // "A" and "a" count as equal and keep their input order, and both "b" entries remain. By
    // character code, "C" would come before "a".
    EXPECT_EQ(sortedFontNames({"b", "A", "a", "C", "b"}), (QStringList{"A", "a", "b", "b", "C"}));
}

}  // namespace
}  // namespace glyphora::test
