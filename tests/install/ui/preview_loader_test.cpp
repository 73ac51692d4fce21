// Preview Fonts on the page: the loading bar with its count, gauge and Cancel, the controls held
// while the load runs, and the lists, counters, buttons and sample afterwards.

#include "install/ui/install_page_fixture.h"

namespace glyphora {
namespace {

using test::control;
using test::InstallPageFixture;
using test::textsOf;

// Runs Preview Fonts over folders of small test fonts and looks at the page both while the load is
// running and after it. The load calls the fixture's pump at each turn of its loop, and the pump
// runs whatever was registered for that call number. recordTurns() uses this to take a snapshot of
// the page per turn, which is the one way to see states that are gone when the click returns.
// Turns must therefore be registered before the load is started. The tests then compare the
// snapshots, the two lists, the state and the log of added font files.
class PreviewLoading : public InstallPageFixture {
  protected:
    // What the page showed at one turn of the loop.
    struct Turn {
        bool barVisible;
        QString loadingText;
        int gauge;
        QList<bool> enabled;  // Drive1, Dir1, Preview Fonts and the four moves
    };

    // Records the page at each of the next `count` turns.
    void recordTurns(int count) {
        // Call numbers run on from the calls already made, so a load done earlier in the test does
        // not shift the recording. After 3 calls, a count of 2 registers calls 4 and 5.
        for (int call = pump.calls() + 1; call <= pump.calls() + count; ++call) {
            pump.at(call, [this] {
                QList<bool> enabled;
                // The loop variable hides the function template control() inside this loop, so the
                // lookups by name stand after it.
                for (QWidget* control : heldControls()) {
                    enabled << control->isEnabled();
                }
                turns.push_back({control<QFrame>(sheet(), "pnlLoading")->isVisible(),
                                 control<QLabel>(sheet(), "lblLoading")->text(),
                                 control<Gauge>(sheet(), "gaugeLoading")->Progress(), enabled});
            });
        }
    }

    // The order is that of Turn::enabled, and the number of controls, seven, is repeated in the
    // expectation of the holding test.
    std::vector<QWidget*> heldControls() const {
        return {control<DriveComboBox>(sheet(), "Drive1"),
                control<DirectoryListBox>(sheet(), "Dir1"),
                control<QPushButton>(sheet(), "cmdPreview"),
                control<QToolButton>(sheet(), "cmdAdd"),
                control<QToolButton>(sheet(), "cmdAddAll"),
                control<QToolButton>(sheet(), "cmdRemove"),
                control<QToolButton>(sheet(), "cmdRemoveAll")};
    }

    std::vector<Turn> turns;
};

// Ten files, of which numbers 2 (Hazel) and 7 (Ginkgo) hold plain text and have no font name,
// leave eight entries. The family names differ from the full names, so a list built from the wrong
// one would show "Alder Family".
TEST_F(PreviewLoading, ListsTheFontsByFullNameSortedAndShowsTheFirst) {
    const QStringList names{"Juniper", "Alder", "Hazel",  "Elm",     "Cedar",
                            "Birch",   "Fir",   "Ginkgo", "Dogwood", "Ilex"};
    for (int i = 0; i < names.size(); ++i) {
        if (i == 2 || i == 7) {
            writeText(QStringLiteral("file%1.ttf").arg(i));
        } else {
            writeFont(QStringLiteral("file%1.ttf").arg(i), names[i], names[i] + " Family");
        }
    }
    recordTurns(10);
    loadFolder();

    ASSERT_EQ(turns.size(), 10u);
    // The number is that of the files found, before it is known that two of them are no fonts.
    EXPECT_EQ(turns[0].loadingText, "Loading 10 fonts");
    EXPECT_TRUE(turns[0].barVisible);
    EXPECT_EQ(textsOf(control<PreviewListBox>(sheet(), "lstPreview")->entries()),
              QStringList({"Alder", "Birch", "Cedar", "Dogwood", "Elm", "Fir", "Ilex", "Juniper"}));
    EXPECT_EQ(control<PreviewListBox>(sheet(), "lstPreview2")->entries().count(), 8);
    EXPECT_EQ(control<QLabel>(sheet(), "lblPAvailable")->text(), "Available Fonts: 8");
    EXPECT_EQ(control<PreviewListBox>(sheet(), "lstPreview")->entries().selectedIndex(), 0);
    EXPECT_EQ(control<QLabel>(sheet(), "lblPreviewSample")->text(), "Sample: Alder");
    // file1.ttf is Alder, first after sorting though second on disk. Just this one file is added,
    // for the sample; reading the names of the others adds nothing.
    EXPECT_EQ(fonts.log, QStringList({added("file1.ttf")}));
    EXPECT_EQ(paneTextColour(), QColor(Qt::black));
    EXPECT_FALSE(control<QFrame>(sheet(), "pnlLoading")->isVisible());
    EXPECT_TRUE(control<QToolButton>(sheet(), "cmdAdd")->isEnabled());
    EXPECT_TRUE(control<QToolButton>(sheet(), "cmdAddAll")->isEnabled());
    EXPECT_FALSE(control<QToolButton>(sheet(), "cmdRemove")->isEnabled());
    // The folder's fonts are listed now, so the button stays off.
    EXPECT_FALSE(control<QPushButton>(sheet(), "cmdPreview")->isEnabled());
    EXPECT_EQ(state.PreviewFolder, folder + "/");
    EXPECT_TRUE(messages.shown().empty());
}

// A load replaces the lists, so the folder controls and the four moves must be off while it runs,
// and leaving the page is forbidden for the same time.
TEST_F(PreviewLoading, HoldsWhatCouldChangeTheListsWhileItRuns) {
    loadFonts({"Ash", "Beech", "Cedar"});
    control<DirectoryListBox>(sheet(), "Dir1")
        ->setDirectory(folder + "/");  // the same folder: nothing changes
    ASSERT_TRUE(control<QToolButton>(sheet(), "cmdAddAll")->isEnabled());
    control<QToolButton>(sheet(), "cmdAddAll")->click();
    ASSERT_TRUE(control<QToolButton>(sheet(), "cmdRemove")->isEnabled());
    QDir(folder).mkdir("more");
    const QString first = folder;
    // From here on the files are written to the subfolder, which holds one text file and one font.
    // Moving there is a real change of folder, after which Preview Fonts can be pressed again.
    folder += "/more";
    writeText("x.ttf");
    writeFont("y.ttf", "Yew");
    openFolder();
    // The first load has left its own pair of values here. Cleared, the list must hold exactly one
    // "no" at the start and one "yes" at the end.
    leavingAllowed.clear();
    recordTurns(2);
    control<QPushButton>(sheet(), "cmdPreview")->click();

    ASSERT_EQ(turns.size(), 2u);
    for (const Turn& turn : turns) {
        EXPECT_EQ(turn.enabled, QList<bool>(7, false));
    }
    EXPECT_EQ(leavingAllowed, QList<bool>({false, true}));
    EXPECT_TRUE(control<DriveComboBox>(sheet(), "Drive1")->isEnabled());
    EXPECT_TRUE(control<DirectoryListBox>(sheet(), "Dir1")->isEnabled());
    EXPECT_FALSE(control<QToolButton>(sheet(), "cmdRemove")->isEnabled());
    EXPECT_EQ(textsOf(control<PreviewListBox>(sheet(), "lstPreview")->entries()),
              QStringList({"Yew"}));
}

TEST_F(PreviewLoading, GaugeShowsTheShareOfTheFilesRead) {
    loadFonts({});
    for (const char* name : {"a", "b", "c", "d"}) {
        writeFont(QString(name) + ".ttf", QString(name) + " Font");
    }
    QDir(folder).mkdir("sub");
    // Going to the subfolder first makes openFolder() a change of folder; setting the folder
    // already shown would change nothing.
    control<DirectoryListBox>(sheet(), "Dir1")->setDirectory(folder + "/sub");
    recordTurns(4);
    openFolder();
    control<QPushButton>(sheet(), "cmdPreview")->click();
    QList<int> gauge;
    for (const Turn& turn : turns) {
        gauge << turn.gauge;
    }
    // The gauge counts the files finished before the current one. With four files the steps are
    // 25: 0 as the bar appears, 0 in the first file, 25 in the second and 50 in the third.
    EXPECT_EQ(gauge, QList<int>({0, 0, 25, 50}));
    // Three of four files gives 75, the value left standing; the gauge does not go on to 100.
    EXPECT_EQ(control<Gauge>(sheet(), "gaugeLoading")->Progress(), 75);
}

// Cancelling ends the reading but keeps what was read. The short list is then treated like a
// complete one: sorted, counted, its first entry selected and shown.
TEST_F(PreviewLoading, CancelDuringTheFourthFileListsTheFirstFour) {
    for (const char* name : {"a", "b", "c", "d", "e", "f", "g"}) {
        writeFont(QString(name) + ".ttf", QString(name).toUpper() + " Font");
    }
    openFolder();
    // The first turn comes before the first file, so turn 5 falls in file 4. The number is
    // absolute, which works because no load has run before in this test.
    pump.at(5, [this] {
        QTest::mouseClick(control<QPushButton>(sheet(), "cmdPreviewCancel"), Qt::LeftButton);
    });
    control<QPushButton>(sheet(), "cmdPreview")->click();
    EXPECT_TRUE(state.PreviewCancelRequested);
    EXPECT_EQ(textsOf(control<PreviewListBox>(sheet(), "lstPreview")->entries()),
              QStringList({"A Font", "B Font", "C Font", "D Font"}));
    EXPECT_EQ(control<PreviewListBox>(sheet(), "lstPreview")->entries().selectedIndex(), 0);
    EXPECT_EQ(control<QLabel>(sheet(), "lblPreviewSample")->text(), "Sample: A Font");
    EXPECT_EQ(control<QLabel>(sheet(), "lblPAvailable")->text(), "Available Fonts: 4");
    // No further turn follows the cancelled one, so files five to seven are not read.
    EXPECT_EQ(pump.calls(), 5);
}

// A text file, an empty file and a folder whose name ends in .ttf are passed over without a
// message. With nothing listed, the button stays on, and the load can be repeated without changing
// the folder.
TEST_F(PreviewLoading, NoFileWithANameLeavesPreviewFontsEnabled) {
    writeText("one.ttf");
    test::writeBytes(pathOf("empty.ttf"), QByteArray());
    QDir(folder).mkdir("dir.ttf");
    openFolder();
    control<QPushButton>(sheet(), "cmdPreview")->click();
    EXPECT_EQ(control<PreviewListBox>(sheet(), "lstPreview")->entries().count(), 0);
    EXPECT_EQ(control<QLabel>(sheet(), "lblPAvailable")->text(), "Available Fonts: 0");
    EXPECT_EQ(paneTextColour(), QColor(Qt::white));
    EXPECT_TRUE(control<QPushButton>(sheet(), "cmdPreview")->isEnabled());
    EXPECT_FALSE(control<QToolButton>(sheet(), "cmdAdd")->isEnabled());
    EXPECT_FALSE(control<QToolButton>(sheet(), "cmdAddAll")->isEnabled());
    EXPECT_TRUE(fonts.log.isEmpty());
    EXPECT_TRUE(messages.shown().empty());
    // A second load reads every file again.
    writeFont("one.ttf", "Now A Font");
    control<QPushButton>(sheet(), "cmdPreview")->click();
    EXPECT_EQ(textsOf(control<PreviewListBox>(sheet(), "lstPreview")->entries()),
              QStringList({"Now A Font"}));
}

// Entries are kept per file, not per name; equal names are not merged.
TEST_F(PreviewLoading, TwoFilesWithTheSameFullNameGiveTwoEntries) {
    writeFont("one.ttf", "Twin");
    writeFont("two.ttf", "Twin");
    loadFolder();
    EXPECT_EQ(textsOf(control<PreviewListBox>(sheet(), "lstPreview")->entries()),
              QStringList({"Twin", "Twin"}));
    EXPECT_EQ(test::fileNamesOf(control<PreviewListBox>(sheet(), "lstPreview")->entries()),
              QStringList({"one.ttf", "two.ttf"}));
}

TEST_F(PreviewLoading, TheRootFolderGivesADoubledSeparator) {
    control<DirectoryListBox>(sheet(), "Dir1")->setDirectory("/");
    // Called directly, so the result does not hang on whether the button is enabled for this
    // folder. A separator is appended without looking at the end of the path: "/" becomes "//".
    page->previewFonts();
    EXPECT_EQ(state.PreviewFolder, "//");
}

// Needs these font files installed at these paths; the assertion names the one that could not be
// copied.
TEST_F(PreviewLoading, RealFontsAreListedByTheirFullNames) {
    const QStringList files{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                            "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf",
                            "/usr/share/fonts/truetype/liberation2/LiberationMono-Italic.ttf",
                            "/usr/share/fonts/truetype/freefont/FreeSerifBoldItalic.ttf"};
    for (const QString& file : files) {
        ASSERT_TRUE(QFile::copy(file, pathOf(QFileInfo(file).fileName()))) << file.toStdString();
    }
    loadFolder();
    EXPECT_EQ(textsOf(control<PreviewListBox>(sheet(), "lstPreview")->entries()),
              QStringList({"DejaVu Sans", "DejaVu Serif Bold", "FreeSerif Bold Italic",
                           "Liberation Mono Italic"}));
    const PreviewList& list = control<PreviewListBox>(sheet(), "lstPreview")->entries();
    // Index 1 in sorted order is DejaVu Serif Bold, where the full name and the family name
    // differ, so the record is seen to keep both apart.
    EXPECT_EQ(list.entry(1).Record->FamilyName, "DejaVu Serif");
    EXPECT_EQ(list.entry(1).Record->FileName, "DejaVuSerif-Bold.ttf");
}

}  // namespace
}  // namespace glyphora
