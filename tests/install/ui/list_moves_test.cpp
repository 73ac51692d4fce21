// The four moves on the page: which entry moves, which is selected afterwards, the sample shown,
// the counters, the buttons and the focus.

#include "install/ui/install_page_fixture.h"

namespace glyphora {
namespace {

using test::control;
using test::textsOf;

// Moves entries between the available list (lstPreview) and the selected list (lstSelected) with
// the page's four buttons and checks everything that follows from a move. A test loads fonts,
// picks an entry by a click, presses a button and reads the lists back through available() and
// selected(). The fake font system's log is cleared just before the step of interest, so it shows
// exactly which sample files that step withdrew and added. Adding changes the sample to the entry
// selected next, while removing leaves the sample alone.
class ListMovesTest : public test::InstallPageFixture {
  protected:
    // The base class comes first because it provides the sheet. The sheet must then be the active
    // window: QApplication::focusWidget() is null while no window of the application is active,
    // and the focus checks would fail. A failed assertion here keeps the test body from running.
    void SetUp() override {
        InstallPageFixture::SetUp();
        sheet().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet()));
    }

    PreviewList& available() { return control<PreviewListBox>(sheet(), "lstPreview")->entries(); }
    PreviewList& selected() { return control<PreviewListBox>(sheet(), "lstSelected")->entries(); }

    // An index below 0 means that nothing is selected; it yields an empty text and entry() is not
    // asked.
    QString selectedText(PreviewList& list) {
        const int index = list.selectedIndex();
        return index < 0 ? QString() : list.entry(index).Text;
    }

    // Enabled states of "<", "<<", Install and Print.
    QList<bool> removeButtons() const {
        return {control<QToolButton>(sheet(), "cmdRemove")->isEnabled(),
                control<QToolButton>(sheet(), "cmdRemoveAll")->isEnabled(),
                control<QPushButton>(sheet(), "cmdInstall")->isEnabled(),
                control<QPushButton>(sheet(), "cmdPreviewPrint")->isEnabled()};
    }
    QList<bool> addButtons() const {
        return {control<QToolButton>(sheet(), "cmdAdd")->isEnabled(),
                control<QToolButton>(sheet(), "cmdAddAll")->isEnabled()};
    }
};

// With Beech at index 1 gone, Cedar moves up to index 1 and is selected there, so the selection
// keeps its position rather than its entry.
TEST_F(ListMovesTest, AddMovesTheSelectedEntryAndShowsTheOneThatTookItsPlace) {
    loadFonts({"Ash", "Beech", "Cedar"});
    click(control<PreviewListBox>(sheet(), "lstPreview"), 1);
    fonts.log.clear();
    control<QToolButton>(sheet(), "cmdAdd")->click();
    EXPECT_EQ(textsOf(available()), QStringList({"Ash", "Cedar"}));
    EXPECT_EQ(textsOf(selected()), QStringList({"Beech"}));
    EXPECT_EQ(selectedText(available()), "Cedar");
    EXPECT_EQ(control<QLabel>(sheet(), "lblPreviewSample")->text(), "Sample: Cedar");
    // The order counts: the old sample's file is withdrawn before the new one is added.
    EXPECT_EQ(fonts.log, QStringList({removed("Beech.ttf"), added("Cedar.ttf")}));
    EXPECT_EQ(control<QLabel>(sheet(), "lblPAvailable")->text(), "Available Fonts: 2");
    EXPECT_EQ(control<QLabel>(sheet(), "lblPSelected")->text(), "Selected Fonts: 1");
    EXPECT_EQ(removeButtons(), QList<bool>(4, true));
    EXPECT_EQ(addButtons(), QList<bool>(2, true));
    EXPECT_EQ(QApplication::focusWidget(), control<PreviewListBox>(sheet(), "lstPreview"));
}

// Index 2 no longer exists once Cedar has left a list of three, so the selection falls back to
// index 1, Beech.
TEST_F(ListMovesTest, AddingTheLastEntrySelectsTheNewLastOne) {
    loadFonts({"Ash", "Beech", "Cedar"});
    click(control<PreviewListBox>(sheet(), "lstPreview"), 2);
    control<QToolButton>(sheet(), "cmdAdd")->click();
    EXPECT_EQ(selectedText(available()), "Beech");
    EXPECT_EQ(control<QLabel>(sheet(), "lblPreviewSample")->text(), "Sample: Beech");
}

// The first press only selects: index -1 becomes 0, Ash is shown, and a second press would be
// needed to move it.
TEST_F(ListMovesTest, AddWithoutSelectionMovesNothingAndShowsTheFirst) {
    loadFonts({"Ash", "Beech"});
    available().select(-1);
    control<QToolButton>(sheet(), "cmdAdd")->click();
    EXPECT_EQ(available().count(), 2);
    EXPECT_EQ(selected().count(), 0);
    EXPECT_EQ(selectedText(available()), "Ash");
    EXPECT_EQ(control<QLabel>(sheet(), "lblPreviewSample")->text(), "Sample: Ash");
    EXPECT_EQ(removeButtons(), QList<bool>(4, false));
}

// After the two adds the available list holds Ash and Dogwood, the selected list Beech and Cedar.
// Beech returns between Ash and Dogwood, not at the end.
TEST_F(ListMovesTest, RemoveMovesBackToItsSortedPlaceAndKeepsTheSample) {
    loadFonts({"Ash", "Beech", "Cedar", "Dogwood"});
    click(control<PreviewListBox>(sheet(), "lstPreview"), 1);
    control<QToolButton>(sheet(), "cmdAdd")->click();  // Beech; Cedar is shown
    control<QToolButton>(sheet(), "cmdAdd")->click();  // Cedar; Dogwood is shown
    // Cleared before the click, not after it: the one exchange of Dogwood for Beech belongs to the
    // click, and the log staying at two items proves that "<" adds none.
    fonts.log.clear();
    click(control<PreviewListBox>(sheet(), "lstSelected"), 0);  // Beech is shown
    control<QToolButton>(sheet(), "cmdRemove")->click();
    EXPECT_EQ(textsOf(available()), QStringList({"Ash", "Beech", "Dogwood"}));
    EXPECT_EQ(textsOf(selected()), QStringList({"Cedar"}));
    EXPECT_EQ(selectedText(selected()), "Cedar");
    // Cedar is now the selected entry of its list, yet the sample is still the font that was moved
    // back.
    EXPECT_EQ(control<QLabel>(sheet(), "lblPreviewSample")->text(), "Sample: Beech");
    EXPECT_EQ(fonts.log, QStringList({removed("Dogwood.ttf"), added("Beech.ttf")}));
    EXPECT_EQ(QApplication::focusWidget(), control<PreviewListBox>(sheet(), "lstSelected"));
}

// Add All leaves the selected list without a selection, so "<" finds nothing to move and only
// selects Ash. Removing never changes the sample, hence the empty log.
TEST_F(ListMovesTest, RemoveWithoutSelectionSelectsTheFirstAndKeepsTheSample) {
    loadFonts({"Ash", "Beech", "Cedar"});
    control<QToolButton>(sheet(), "cmdAddAll")->click();
    fonts.log.clear();
    control<QToolButton>(sheet(), "cmdRemove")->click();
    EXPECT_EQ(selected().count(), 3);
    EXPECT_EQ(selectedText(selected()), "Ash");
    EXPECT_EQ(control<QLabel>(sheet(), "lblPreviewSample")->text(), "Sample: Ash");
    EXPECT_TRUE(fonts.log.isEmpty());
}

// Ash was the sample from the load and stays so although its entry has changed lists; no font file
// is touched. The focus goes to the list that now has the entries, as the available one is empty.
TEST_F(ListMovesTest, AddAllMovesEveryEntryAndFocusesTheSelectedList) {
    loadFonts({"Ash", "Beech", "Cedar", "Dogwood", "Elm"});
    fonts.log.clear();
    control<QToolButton>(sheet(), "cmdAddAll")->click();
    EXPECT_EQ(available().count(), 0);
    EXPECT_EQ(available().selectedIndex(), -1);
    EXPECT_EQ(textsOf(selected()), QStringList({"Ash", "Beech", "Cedar", "Dogwood", "Elm"}));
    EXPECT_EQ(addButtons(), QList<bool>(2, false));
    EXPECT_EQ(removeButtons(), QList<bool>(4, true));
    EXPECT_EQ(control<QLabel>(sheet(), "lblPAvailable")->text(), "Available Fonts: 0");
    EXPECT_EQ(control<QLabel>(sheet(), "lblPSelected")->text(), "Selected Fonts: 5");
    EXPECT_EQ(QApplication::focusWidget(), control<PreviewListBox>(sheet(), "lstSelected"));
    EXPECT_EQ(control<QLabel>(sheet(), "lblPreviewSample")->text(), "Sample: Ash");
    EXPECT_TRUE(fonts.log.isEmpty());
}

// Install and Print go off together with "<" and "<<", since all four depend on the selected list
// having entries.
TEST_F(ListMovesTest, RemoveAllIsTheMirrorImage) {
    loadFonts({"Ash", "Beech", "Cedar"});
    control<QToolButton>(sheet(), "cmdAddAll")->click();
    control<QToolButton>(sheet(), "cmdRemoveAll")->click();
    EXPECT_EQ(selected().count(), 0);
    EXPECT_EQ(textsOf(available()), QStringList({"Ash", "Beech", "Cedar"}));
    EXPECT_EQ(removeButtons(), QList<bool>(4, false));
    EXPECT_EQ(addButtons(), QList<bool>(2, true));
    EXPECT_EQ(control<QLabel>(sheet(), "lblPAvailable")->text(), "Available Fonts: 3");
    EXPECT_EQ(control<QLabel>(sheet(), "lblPSelected")->text(), "Selected Fonts: 0");
    EXPECT_EQ(QApplication::focusWidget(), control<PreviewListBox>(sheet(), "lstPreview"));
}

// Both entries read "Twin", so a move that looked its entry up by text could take the wrong file.
// Index 1 is two.ttf, and the file names show that the record travels with the entry.
TEST_F(ListMovesTest, EntriesWithTheSameTextKeepTheirOwnRecords) {
    writeFont("one.ttf", "Twin");
    writeFont("two.ttf", "Twin");
    loadFolder();
    click(control<PreviewListBox>(sheet(), "lstPreview"), 1);
    control<QToolButton>(sheet(), "cmdAdd")->click();
    EXPECT_EQ(test::fileNamesOf(selected()), QStringList({"two.ttf"}));
    EXPECT_EQ(test::fileNamesOf(available()), QStringList({"one.ttf"}));
    control<QToolButton>(sheet(), "cmdAddAll")->click();
    // Equal texts keep their order of arrival: one.ttf comes second and is placed behind two.ttf.
    EXPECT_EQ(test::fileNamesOf(selected()), QStringList({"two.ttf", "one.ttf"}));
}

// The move empties the list, so there is no next entry to select. The sample is withdrawn instead:
// its file is removed, the recorded file name cleared, the caption cut to "Sample" and the pane's
// text made white.
TEST_F(ListMovesTest, AddingTheLastAvailableEntryShowsNoSampleAndReadsNoEntry) {
    loadFonts({"Ash"});
    ASSERT_EQ(fonts.addedCount(pathOf("Ash.ttf")), 1);
    fonts.log.clear();
    control<QToolButton>(sheet(), "cmdAdd")->click();
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(fonts.log, QStringList({removed("Ash.ttf")}));
    EXPECT_EQ(fonts.addedCount(pathOf("Ash.ttf")), 0);
    EXPECT_EQ(state.PreviewSampleFile, QString());
    EXPECT_EQ(control<QLabel>(sheet(), "lblPreviewSample")->text(), "Sample");
    EXPECT_EQ(paneTextColour(), QColor(Qt::white));
    EXPECT_EQ(addButtons(), QList<bool>(2, false));
    // The font comes back and shows again when clicked: the first "<" selects it, the second
    // moves it.
    control<QToolButton>(sheet(), "cmdRemove")->click();
    control<QToolButton>(sheet(), "cmdRemove")->click();
    // The two presses brought the entry back but showed nothing, as removing does not change the
    // sample. This click is what adds the file again.
    click(control<PreviewListBox>(sheet(), "lstPreview"), 0);
    EXPECT_EQ(control<QLabel>(sheet(), "lblPreviewSample")->text(), "Sample: Ash");
    EXPECT_EQ(paneTextColour(), QColor(Qt::black));
    EXPECT_EQ(fonts.addedCount(pathOf("Ash.ttf")), 1);
}

}  // namespace
}  // namespace glyphora
