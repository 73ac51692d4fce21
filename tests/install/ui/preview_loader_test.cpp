// Preview Fonts on the page: the loading bar with its count, gauge and Cancel, the controls held
// while the load runs, and the lists, counters, buttons and sample afterwards.

#include "install/ui/install_page_fixture.h"

namespace glyphora {
namespace {

using test::InstallPageFixture;
using test::textsOf;

// Records the page from inside the pump, because the bar, the gauge and the held controls can only
// be observed while the load is running.
class PreviewLoading : public InstallPageFixture {
  protected:
    // What the page showed at one turn of the loop.
    struct Turn {
        // Values are copied at the turn itself, since the bar is hidden and the controls are
        // released by the time a test can check them.
        bool barVisible;
        QString loadingText;
        int gauge;
        QList<bool> enabled;  // Drive1, Dir1, Preview Fonts and the four moves
    };

    // Records the page at each of the next `count` turns.
    void recordTurns(int count) {
        // Turns are numbered from the start of the test, so counting begins after those already
        // made: with calls() at 0 and a count of 10, turns 1 to 10 are recorded.
        for (int call = pump.calls() + 1; call <= pump.calls() + count; ++call) {
            pump.at(call, [this] {
                QList<bool> enabled;
                for (QWidget* control : heldControls()) {
                    enabled << control->isEnabled();
                }
                turns.push_back({page.pnlLoading->isVisible(), page.lblLoading->text(),
                                 page.gaugeLoading->Progress(), enabled});
            });
        }
    }

    // The order fixes the meaning of the positions in Turn::enabled.
    std::vector<QWidget*> heldControls() const {
        return {page.Drive1,    page.Dir1,      page.cmdPreview,  page.cmdAdd,
                page.cmdAddAll, page.cmdRemove, page.cmdRemoveAll};
    }

    std::vector<Turn> turns;
};

// Files are named by number and fonts by tree, so the order of the files differs from the order of
// the names. Only sorting by full name gives the expected list.
TEST_F(PreviewLoading, ListsTheFontsByFullNameSortedAndShowsTheFirst) {
    const QStringList names{"Juniper", "Alder", "Hazel",  "Elm",     "Cedar",
                            "Birch",   "Fir",   "Ginkgo", "Dogwood", "Ilex"};
    for (int i = 0; i < names.size(); ++i) {
        // Files 2 and 7 hold plain text instead of a font, so Hazel and Ginkgo never appear and
        // eight of the ten files are listed.
        if (i == 2 || i == 7) {
            writeText(QStringLiteral("file%1.ttf").arg(i));
        } else {
            // The family differs from the full name, so a list filled from the family would show
            // "Alder Family" and fail.
            writeFont(QStringLiteral("file%1.ttf").arg(i), names[i], names[i] + " Family");
        }
    }
    recordTurns(10);
    loadFolder();

    ASSERT_EQ(turns.size(), 10u);
    // The announced number counts the files found, including the two that turn out not to be
    // fonts.
    EXPECT_EQ(turns[0].loadingText, "Loading 10 fonts");
    EXPECT_TRUE(turns[0].barVisible);
    EXPECT_EQ(textsOf(page.lstPreview->entries()),
              QStringList({"Alder", "Birch", "Cedar", "Dogwood", "Elm", "Fir", "Ilex", "Juniper"}));
    EXPECT_EQ(page.lstPreview2->entries().count(), 8);
    EXPECT_EQ(page.lblPAvailable->text(), "Available Fonts: 8");
    EXPECT_EQ(page.lstPreview->entries().selectedIndex(), 0);
    EXPECT_EQ(page.lblPreviewSample->text(), "Sample: Alder");
    // Alder is names[1], hence file1.ttf. Reading the other files adds no font to the program;
    // only the one shown as the sample is added.
    EXPECT_EQ(fonts.log, QStringList({added("file1.ttf")}));
    EXPECT_EQ(paneTextColour(), QColor(Qt::black));
    EXPECT_FALSE(page.pnlLoading->isVisible());
    EXPECT_TRUE(page.cmdAdd->isEnabled());
    EXPECT_TRUE(page.cmdAddAll->isEnabled());
    EXPECT_FALSE(page.cmdRemove->isEnabled());
    // With fonts listed, the same folder cannot be loaded again; the button stays enabled only
    // when a load finds nothing.
    EXPECT_FALSE(page.cmdPreview->isEnabled());
    EXPECT_EQ(state.PreviewFolder, folder + "/");
    EXPECT_TRUE(messages.shown().empty());
}

// Fills the selected list from a first folder and then loads a second one, so the load starts from
// lists that already have entries.
TEST_F(PreviewLoading, HoldsWhatCouldChangeTheListsWhileItRuns) {
    loadFonts({"Ash", "Beech", "Cedar"});
    page.Dir1->setDirectory(folder + "/");  // the same folder: nothing changes
    ASSERT_TRUE(page.cmdAddAll->isEnabled());
    page.cmdAddAll->click();
    ASSERT_TRUE(page.cmdRemove->isEnabled());
    QDir(folder).mkdir("more");
    const QString first = folder;
    // The file helpers and openFolder() work on this member, so changing it sends the next files
    // into the subfolder.
    folder += "/more";
    writeText("x.ttf");
    writeFont("y.ttf", "Yew");
    openFolder();
    // Forgets what earlier steps reported, so that the list holds only the calls of the load
    // below.
    leavingAllowed.clear();
    recordTurns(2);
    page.cmdPreview->click();

    ASSERT_EQ(turns.size(), 2u);
    for (const Turn& turn : turns) {
        EXPECT_EQ(turn.enabled, QList<bool>(7, false));
    }
    // Leaving the page is forbidden once at the start and allowed once at the end.
    EXPECT_EQ(leavingAllowed, QList<bool>({false, true}));
    EXPECT_TRUE(page.Drive1->isEnabled());
    EXPECT_TRUE(page.Dir1->isEnabled());
    // The new load leaves the selected list empty, so "<" stays disabled although the hold has
    // ended.
    EXPECT_FALSE(page.cmdRemove->isEnabled());
    EXPECT_EQ(textsOf(page.lstPreview->entries()), QStringList({"Yew"}));
}

TEST_F(PreviewLoading, GaugeShowsTheShareOfTheFilesRead) {
    loadFonts({});
    for (const char* name : {"a", "b", "c", "d"}) {
        writeFont(QString(name) + ".ttf", QString(name) + " Font");
    }
    QDir(folder).mkdir("sub");
    // Going to another folder and back makes the page take up the first folder again with the four
    // new files.
    page.Dir1->setDirectory(folder + "/sub");
    recordTurns(4);
    openFolder();
    page.cmdPreview->click();
    QList<int> gauge;
    for (const Turn& turn : turns) {
        gauge << turn.gauge;
    }
    // The gauge moves after a turn, to the share of the files before the current one. With four
    // files the values are 0, 25, 50 and 75, and each turn sees the value of the file before it,
    // so the first two read 0.
    EXPECT_EQ(gauge, QList<int>({0, 0, 25, 50}));
    // The last file sets 3 of 4, so the gauge ends at 75 and does not reach 100.
    EXPECT_EQ(page.gaugeLoading->Progress(), 75);
}

TEST_F(PreviewLoading, CancelDuringTheFourthFileListsTheFirstFour) {
    for (const char* name : {"a", "b", "c", "d", "e", "f", "g"}) {
        writeFont(QString(name) + ".ttf", QString(name).toUpper() + " Font");
    }
    openFolder();
    // The click arrives from inside the loop, as a user's would, and needs a Cancel button that is
    // not held with the other controls. Four files have been read by turn 5, so A to D are listed.
    pump.at(5, [this] { QTest::mouseClick(page.cmdPreviewCancel, Qt::LeftButton); });
    page.cmdPreview->click();
    EXPECT_TRUE(state.PreviewCancelRequested);
    EXPECT_EQ(textsOf(page.lstPreview->entries()),
              QStringList({"A Font", "B Font", "C Font", "D Font"}));
    EXPECT_EQ(page.lstPreview->entries().selectedIndex(), 0);
    EXPECT_EQ(page.lblPreviewSample->text(), "Sample: A Font");
    EXPECT_EQ(page.lblPAvailable->text(), "Available Fonts: 4");
    // No further turn follows the cancelled one, although seven files were found.
    EXPECT_EQ(pump.calls(), 5);
}

// Three ways to yield no name: text instead of a font, a file of zero bytes, and a folder whose
// name ends in .ttf. None of them raises a message.
TEST_F(PreviewLoading, NoFileWithANameLeavesPreviewFontsEnabled) {
    writeText("one.ttf");
    test::writeBytes(pathOf("empty.ttf"), QByteArray());
    QDir(folder).mkdir("dir.ttf");
    openFolder();
    page.cmdPreview->click();
    EXPECT_EQ(page.lstPreview->entries().count(), 0);
    EXPECT_EQ(page.lblPAvailable->text(), "Available Fonts: 0");
    EXPECT_EQ(paneTextColour(), QColor(Qt::white));
    // Preview Fonts stays available because nothing was listed, which is what makes the second
    // load below possible without changing the folder.
    EXPECT_TRUE(page.cmdPreview->isEnabled());
    EXPECT_FALSE(page.cmdAdd->isEnabled());
    EXPECT_FALSE(page.cmdAddAll->isEnabled());
    EXPECT_TRUE(fonts.log.isEmpty());
    EXPECT_TRUE(messages.shown().empty());
    // A second load reads every file again.
    writeFont("one.ttf", "Now A Font");
    page.cmdPreview->click();
    EXPECT_EQ(textsOf(page.lstPreview->entries()), QStringList({"Now A Font"}));
}

// Equal names are neither merged nor dropped; they stay in the order of their file names, and each
// entry keeps its own record.
TEST_F(PreviewLoading, TwoFilesWithTheSameFullNameGiveTwoEntries) {
    writeFont("one.ttf", "Twin");
    writeFont("two.ttf", "Twin");
    loadFolder();
    EXPECT_EQ(textsOf(page.lstPreview->entries()), QStringList({"Twin", "Twin"}));
    EXPECT_EQ(test::fileNamesOf(page.lstPreview->entries()), QStringList({"one.ttf", "two.ttf"}));
}

TEST_F(PreviewLoading, TheRootFolderGivesADoubledSeparator) {
    page.Dir1->setDirectory("/");
    // Calls the handler directly, so the button's enabled state plays no part.
    handlers->loader.cmdPreviewClick();
    // The separator is appended to the folder as it stands, and "/" plus "/" gives "//".
    EXPECT_EQ(state.PreviewFolder, "//");
}

TEST_F(PreviewLoading, RealFontsAreListedByTheirFullNames) {
    const QStringList files{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                            "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf",
                            "/usr/share/fonts/truetype/liberation2/LiberationMono-Italic.ttf",
                            "/usr/share/fonts/truetype/freefont/FreeSerifBoldItalic.ttf"};
    for (const QString& file : files) {
        // The copy fails if a system font is missing, and the test then stops with the path
        // instead of reporting a wrong list.
        ASSERT_TRUE(QFile::copy(file, pathOf(QFileInfo(file).fileName()))) << file.toStdString();
    }
    loadFolder();
    EXPECT_EQ(textsOf(page.lstPreview->entries()),
              QStringList({"DejaVu Sans", "DejaVu Serif Bold", "FreeSerif Bold Italic",
                           "Liberation Mono Italic"}));
    const PreviewList& list = page.lstPreview->entries();
    // The list shows the full name "DejaVu Serif Bold", while the record keeps the family without
    // the style.
    EXPECT_EQ(list.entry(1).Record->FamilyName, "DejaVu Serif");
    EXPECT_EQ(list.entry(1).Record->FileName, "DejaVuSerif-Bold.ttf");
}

}  // namespace
}  // namespace glyphora
