// The Preview/Install page's controls and its folder browsing: the drive box, the folder list,
// the file list with its count, and the reset of the page at every change of folder.

#include <QAccessible>
#include <QComboBox>

#include "install/ui/install_page_fixture.h"
#include "install/ui/preview_page_updates.h"

namespace glyphora {
namespace {

using test::InstallPageFixture;

// The tests work the page through its own controls and read back labels, lists and enabled
// buttons, with InstallPageFixture connecting the handlers as usual. Opening a folder recounts its
// files and empties the entry lists; choosing another file type recounts the files but leaves the
// entries alone. Drives connects the handlers again with three volumes, and FileTypes fills the
// folder with files of several types. Tables of cases feed the parameterised tests. Most files
// here hold plain text, which is enough until a load reads them.
struct PlaceCase {
    const char* name;
    QString caption;
    int x;
    int y;
};

class PagePlaces : public InstallPageFixture, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(PagePlaces, ControlIsAtItsDesignPlaceWithItsCaption) {
    const PlaceCase& c = GetParam();
    // The search by object name also goes into nested panels, so controls inside a panel are found
    // as well.
    auto* control = page.findChild<QWidget*>(QString::fromLatin1(c.name));
    ASSERT_NE(control, nullptr) << c.name;
    // A position is relative to the parent, so the numbers of a control in a panel count from that
    // panel's corner. That is how "lblLoading" can be at 8, 8 although the loading bar lies at the
    // bottom of the page.
    EXPECT_EQ(control->pos(), QPoint(designToScreen(c.x), designToScreen(c.y))) << c.name;
    // The caption stays empty for a control that is neither label nor button, which matches the
    // empty captions in the table.
    QString caption;
    if (auto* label = qobject_cast<QLabel*>(control)) {
        caption = label->text();
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        caption = button->text();
    }
    EXPECT_EQ(caption, c.caption) << c.name;
}

// The control's name becomes part of the test's name, so it has to be unique in the table and made
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Controls, PagePlaces,
    ::testing::Values(
        PlaceCase{"Label21", "Preview and Install Fonts", 12, 4},
        PlaceCase{"Label24", "Directory/Drive", 12, 38}, PlaceCase{"Dir1", "", 8, 58},
        PlaceCase{"Drive1", "", 8, 167}, PlaceCase{"File1", "", 212, 58},
        PlaceCase{"Filter1", "", 212, 167}, PlaceCase{"lblFontFiles", "Font Files: 0", 212, 38},
        PlaceCase{"cmdPreview", "&Preview Fonts", 404, 157},
        PlaceCase{"lblPAvailable", "Available Fonts: 0", 12, 204},
        PlaceCase{"lblPSelected", "Selected Fonts: 0", 428, 204},
        PlaceCase{"lstPreview2", "", 724, 12}, PlaceCase{"Panel7", "", 8, 225},
        PlaceCase{"Panel8", "", 424, 225}, PlaceCase{"cmdAdd", ">", 368, 223},
        PlaceCase{"cmdAddAll", ">>", 368, 250}, PlaceCase{"cmdRemove", "<", 368, 277},
        PlaceCase{"cmdRemoveAll", "<<", 368, 304}, PlaceCase{"lblPreviewSample", "Sample", 12, 335},
        PlaceCase{"Panel9", "", 8, 355}, PlaceCase{"Label22", "Sample Si&ze", 503, 387},
        PlaceCase{"spnPreviewSize", "", 503, 425}, PlaceCase{"cmdInstall", "&Install", 667, 336},
        PlaceCase{"lblLoading", "Loading fonts", 8, 8}, PlaceCase{"gaugeLoading", "", 148, 3},
        PlaceCase{"cmdPreviewCancel", "&Cancel", 668, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InstallPageFixture, StartsWithNothingToPreviewAndTheLoadingBarHidden) {
    for (QWidget* button : std::initializer_list<QWidget*>{
             page.cmdPreview, page.cmdAdd, page.cmdAddAll, page.cmdRemove, page.cmdRemoveAll,
             page.cmdInstall, page.cmdPreviewPrint}) {
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    }
    // The bar and the second list are hidden, not absent: their controls exist from the start and
    // can be looked up at any time.
    EXPECT_FALSE(page.pnlLoading->isVisible());
    EXPECT_FALSE(page.lstPreview2->isVisible());
    EXPECT_EQ(page.spnPreviewSize->Value(), 12);
    EXPECT_EQ(page.spnPreviewPrintSize->Value(), 11);
    EXPECT_EQ(page.gaugeLoading->Progress(), 0);
    // The loading bar lies along the bottom of the page.
    EXPECT_EQ(page.pnlLoading->geometry().bottom(), page.rect().bottom());
    EXPECT_EQ(page.pnlLoading->width(), page.width());
}

// A screen reader has nothing to read out for a list or a spin box, and little use for a caption
// such as ">>", so these controls need a name of their own.
TEST_F(InstallPageFixture, ControlsWithoutACaptionHaveAnAccessibleName) {
    for (QWidget* control : std::initializer_list<QWidget*>{
             page.Dir1, page.Drive1, page.File1, page.lstPreview, page.lstSelected,
             page.memDispPreview, page.spnPreviewSize, page.spnPreviewPrintSize, page.gaugeLoading,
             page.cmdAdd, page.cmdAddAll, page.cmdRemove, page.cmdRemoveAll}) {
        EXPECT_FALSE(control->accessibleName().isEmpty()) << control->objectName().toStdString();
    }
}

struct FolderCase {
    QStringList files;
    QString count;
    bool previewEnabled;
};

class FolderFiles : public InstallPageFixture, public ::testing::WithParamInterface<FolderCase> {};

// The files hold no font data, so the count and the button go by file names alone; the contents
// matter first when Preview Fonts is pressed.
TEST_P(FolderFiles, AreCountedAndEnablePreviewFonts) {
    for (const QString& name : GetParam().files) {
        writeText(name);
    }
    openFolder();
    EXPECT_EQ(page.lblFontFiles->text(), GetParam().count);
    EXPECT_EQ(page.cmdPreview->isEnabled(), GetParam().previewEnabled);
    EXPECT_EQ(page.lblPAvailable->text(), "Available Fonts: 0");
    EXPECT_EQ(page.lblPSelected->text(), "Selected Fonts: 0");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FolderFiles,
    ::testing::Values(FolderCase{{"a.ttf", "B.TTF", "c.Ttf", "notes.txt"}, "Font Files: 3", true},
                      FolderCase{{"notes.txt", "font.otf"}, "Font Files: 0", false},
                      FolderCase{{}, "Font Files: 0", false}));

TEST_F(InstallPageFixture, FileListShowsTheFolderFilesSortedByName) {
    for (const char* name : {"zeta.ttf", "Alpha.TTF", "beta.ttf", "gamma.otf"}) {
        writeText(name);
    }
    openFolder();
    // The file gamma.otf is left out by the type chosen at the start, so three of the four names
    // remain.
    EXPECT_EQ(page.File1->fileNames(), QStringList({"Alpha.TTF", "beta.ttf", "zeta.ttf"}));
    ASSERT_EQ(page.File1->count(), 3);
    EXPECT_EQ(page.File1->item(0)->text(), "Alpha.TTF");
}

TEST_F(InstallPageFixture, OpeningASubfolderInTheFolderListListsItsFiles) {
    // The subfolder has to exist before the file is written into it, and before the folder is
    // opened, so that the folder list finds it as a child.
    QDir(folder).mkdir("fonts");
    writeText("fonts/one.ttf");
    openFolder();
    EXPECT_EQ(page.lblFontFiles->text(), "Font Files: 0");
    QTreeWidgetItem* current = page.Dir1->currentItem();
    ASSERT_NE(current, nullptr);
    ASSERT_EQ(current->childCount(), 1);
    QTreeWidgetItem* sub = current->child(0);
    EXPECT_EQ(sub->text(0), "fonts");
    // The signal is sent directly because the gesture that activates an item, a single or a double
    // click, depends on the desktop's style.
    emit page.Dir1->itemActivated(sub, 0);
    EXPECT_EQ(page.Dir1->Directory(), folder + "/fonts");
    EXPECT_EQ(page.lblFontFiles->text(), "Font Files: 1");
    EXPECT_EQ(page.Dir1->currentItem()->text(0), "fonts");
}

TEST_F(InstallPageFixture, FolderListShowsTheChainFromTheRoot) {
    page.Dir1->setDirectory("/usr/share");
    QStringList chain;
    // The walk goes up from the current item, so each name is put in front: share, then usr, then
    // the root gives the chain from the root down.
    for (QTreeWidgetItem* item = page.Dir1->currentItem(); item != nullptr; item = item->parent()) {
        chain.prepend(item->text(0));
    }
    EXPECT_EQ(chain, QStringList({"/", "usr", "share"}));
}

TEST_F(InstallPageFixture, ChangingTheFolderEmptiesTheListsButKeepsTheSampleFontAdded) {
    loadFonts({"Alpha", "Beta", "Gamma"});
    // Alpha goes to the selected list and the sample passes to Beta. Beta.ttf is therefore the
    // file that must still be added, exactly once, after the folder has changed.
    page.cmdAdd->click();
    ASSERT_EQ(page.lstSelected->entries().count(), 1);
    QDir(folder).mkdir("other");
    page.Dir1->setDirectory(folder + "/other");
    EXPECT_EQ(page.lstPreview->entries().count(), 0);
    EXPECT_EQ(page.lstPreview2->entries().count(), 0);
    EXPECT_EQ(page.lstSelected->entries().count(), 0);
    for (QWidget* button : std::initializer_list<QWidget*>{page.cmdAdd, page.cmdAddAll,
                                                           page.cmdRemove, page.cmdRemoveAll,
                                                           page.cmdInstall, page.cmdPreviewPrint}) {
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    }
    EXPECT_EQ(page.lblPAvailable->text(), "Available Fonts: 0");
    EXPECT_EQ(page.lblPSelected->text(), "Selected Fonts: 0");
    EXPECT_EQ(page.lblPreviewSample->text(), "Sample");
    EXPECT_EQ(paneTextColour(), QColor(Qt::white));
    EXPECT_EQ(fonts.addedCount(pathOf("Beta.ttf")), 1);
}

class Drives : public InstallPageFixture {
  protected:
    void SetUp() override {
        // The base class has to run first: it makes the folder and the page that the lines below
        // use.
        InstallPageFixture::SetUp();
        QDir(folder).mkdir("volume");
        QDir(folder).mkdir("volume/sub");
        writeText("volume/a.ttf");
        volume = folder + "/volume";
        // This replaces the handlers made by the base class, which knew the root alone. The folder
        // "no-medium" is never created, so that volume cannot be read.
        makeHandlers({MountedVolume{"/", "", ""}, MountedVolume{volume, "/dev/sdb1", "vfat"},
                      MountedVolume{folder + "/no-medium", "/dev/sr0", "iso9660"}});
    }

    // Volumes are chosen by the path stored with the item, not by its caption. An unknown path
    // gives index -1, which leaves the box with no choice.
    void choose(const QString& root) { page.Drive1->setCurrentIndex(page.Drive1->findData(root)); }

    QString volume;
};

TEST_F(Drives, TheDriveBoxOffersTheVolumesWithTheRootFirstAndChosen) {
    ASSERT_EQ(page.Drive1->count(), 3);
    EXPECT_EQ(page.Drive1->itemText(0), "/");
    EXPECT_EQ(page.Drive1->Drive(), "/");
}

// Each drive keeps a current folder of its own. The root's is the test folder and the volume's is
// at first its own root; after the move to "sub", going to the root and back leads to "sub" again.
// The volume lies inside the test folder, yet counts as a separate drive.
TEST_F(Drives, ChoosingADriveMovesTheFolderListToItsCurrentFolder) {
    openFolder();
    choose(volume);
    EXPECT_EQ(page.Dir1->Drive(), volume);
    EXPECT_EQ(page.Dir1->Directory(), volume);
    EXPECT_EQ(page.lblFontFiles->text(), "Font Files: 1");
    page.Dir1->setDirectory(volume + "/sub");
    choose("/");
    EXPECT_EQ(page.Dir1->Directory(), folder);
    choose(volume);
    EXPECT_EQ(page.Dir1->Directory(), volume + "/sub");
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(Drives, ADriveWhoseCurrentFolderIsGoneStartsAtItsRoot) {
    openFolder();
    choose(volume);
    page.Dir1->setDirectory(volume + "/sub");
    choose("/");
    // The folder goes while the other drive is chosen, so its loss is noticed no sooner than at
    // the return. The volume's root then takes its place without a message.
    ASSERT_TRUE(QDir(volume).rmdir("sub"));
    choose(volume);
    EXPECT_EQ(page.Dir1->Directory(), volume);
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(Drives, ADriveThatCannotBeReadIsReportedAndNothingElseChanges) {
    loadFonts({"Alpha"});
    choose(folder + "/no-medium");
    // The test has to stop here when no message was shown, since the next lines read the first
    // one.
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].kind, "error");
    EXPECT_EQ(messages.shown()[0].text, "Error reading drive " + folder + "/no-medium");
    // The box had already moved to the unreadable volume when the error arose, so it must go back
    // to the root. Folder, files and loaded entries stay as they were.
    EXPECT_EQ(page.Drive1->Drive(), "/");
    EXPECT_EQ(page.Dir1->Drive(), "/");
    EXPECT_EQ(page.Dir1->Directory(), folder);
    EXPECT_EQ(page.File1->fileNames(), QStringList({"Alpha.ttf"}));
    EXPECT_EQ(page.lstPreview->entries().count(), 1);
}

// The file type box under the file list.
class FileTypes : public InstallPageFixture {
  protected:
    void SetUp() override {
        InstallPageFixture::SetUp();
        // Every type gets two files, one in lower case and one with capitals, and g.txt belongs to
        // none of them.
        for (const char* name : {"a.ttf", "B.TTF", "c.otf", "D.OTF", "e.ttc", "F.Otc", "g.txt"}) {
            writeText(name);
        }
    }
    // The type is the index in the box: 0 for TrueType, 1 for OpenType, 2 for collections and 3
    // for all of them.
    void choose(int type) { page.Filter1->setCurrentIndex(type); }
};

TEST_F(FileTypes, OfferTheFourTypesWithTrueTypeChosen) {
    ASSERT_EQ(page.Filter1->count(), 4);
    EXPECT_EQ(page.Filter1->itemText(0), "TrueType Fonts (*.ttf)");
    EXPECT_EQ(page.Filter1->itemText(1), "OpenType Fonts (*.otf)");
    EXPECT_EQ(page.Filter1->itemText(2), "Font Collections (*.ttc;*.otc)");
    EXPECT_EQ(page.Filter1->itemText(3), "All Font Files (*.ttf;*.otf;*.ttc;*.otc)");
    EXPECT_EQ(page.Filter1->FilterIndex(), 0);
    EXPECT_FALSE(page.Filter1->accessibleName().isEmpty());
}

struct TypeCase {
    int type;
    QStringList files;
};

class FileTypeChoice : public FileTypes, public ::testing::WithParamInterface<TypeCase> {};

// The expected lists also fix the order, which ignores case: a, B, c, D, e, F. Sorting by
// character codes would put the capitals first.
TEST_P(FileTypeChoice, ListsAndCountsTheFilesOfTheTypeWithoutRegardToCase) {
    openFolder();
    choose(GetParam().type);
    EXPECT_EQ(page.File1->fileNames(), GetParam().files);
    EXPECT_EQ(page.lblFontFiles->text(), QString("Font Files: %1").arg(GetParam().files.size()));
    EXPECT_TRUE(page.cmdPreview->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Types, FileTypeChoice,
    ::testing::Values(TypeCase{0, {"a.ttf", "B.TTF"}}, TypeCase{1, {"c.otf", "D.OTF"}},
                      TypeCase{2, {"e.ttc", "F.Otc"}},
                      TypeCase{3, {"a.ttf", "B.TTF", "c.otf", "D.OTF", "e.ttc", "F.Otc"}}));

// Nothing has been loaded from this folder, so the button follows the file count alone and comes
// back with the files.
TEST_F(FileTypes, ATypeWithoutFilesInTheFolderDisablesPreviewFonts) {
    QDir(folder).mkdir("ttf-only");
    writeText("ttf-only/one.ttf");
    page.Dir1->setDirectory(folder + "/ttf-only");
    ASSERT_TRUE(page.cmdPreview->isEnabled());
    choose(2);
    EXPECT_EQ(page.lblFontFiles->text(), "Font Files: 0");
    EXPECT_FALSE(page.cmdPreview->isEnabled());
    choose(0);
    EXPECT_EQ(page.lblFontFiles->text(), "Font Files: 1");
    EXPECT_TRUE(page.cmdPreview->isEnabled());
}

TEST_F(FileTypes, ChangingTheTypeKeepsTheListsOfEntries) {
    writeFont("alpha.ttf", "Alpha");
    writeFont("beta.ttf", "Beta");
    // Four .ttf files are read, but a.ttf and B.TTF hold plain text, so two entries result. The
    // press of Add then leaves one in each visible list, while lstPreview2 goes on holding both.
    loadFolder();
    page.cmdAdd->click();
    ASSERT_EQ(page.lstPreview->entries().count(), 1);
    ASSERT_EQ(page.lstSelected->entries().count(), 1);
    ASSERT_FALSE(page.cmdPreview->isEnabled());
    choose(3);
    // Seven files from SetUp and the two fonts make nine, and g.txt is not counted.
    EXPECT_EQ(page.lblFontFiles->text(), "Font Files: 8");
    EXPECT_EQ(page.lstPreview->entries().count(), 1);
    EXPECT_EQ(page.lstPreview2->entries().count(), 2);
    EXPECT_EQ(page.lstSelected->entries().count(), 1);
    EXPECT_EQ(page.lblPAvailable->text(), "Available Fonts: 1");
    EXPECT_EQ(page.lblPSelected->text(), "Selected Fonts: 1");
    EXPECT_TRUE(page.cmdInstall->isEnabled());
    // The folder's fonts are listed already: a second load would list them twice.
    EXPECT_FALSE(page.cmdPreview->isEnabled());
}

// With OpenType chosen the load passes over plain.ttf, and c.otf and D.OTF hold no font, so a
// single entry is left.
TEST_F(FileTypes, ALoadReadsTheFilesOfTheChosenType) {
    writeFont("outline.otf", "Outline Bold");
    writeFont("plain.ttf", "Plain Bold");
    openFolder();
    choose(1);
    page.cmdPreview->click();
    ASSERT_EQ(page.lstPreview->entries().count(), 1);
    EXPECT_EQ(page.lstPreview->entries().entry(0).Text, "Outline Bold");
}

TEST_F(FileTypes, ANewFolderKeepsTheChosenType) {
    // The type is chosen before the folder is opened, so the new folder's very first listing must
    // already follow it.
    choose(1);
    openFolder();
    EXPECT_EQ(page.Filter1->FilterIndex(), 1);
    EXPECT_EQ(page.File1->fileNames(), QStringList({"c.otf", "D.OTF"}));
    EXPECT_EQ(page.lblFontFiles->text(), "Font Files: 2");
}

TEST_F(FileTypes, ResettingChoosesTrueTypeAgainAndCountsItsFiles) {
    openFolder();
    choose(3);
    // The reset is called directly, not through a control. List, label and button must follow it
    // just as they follow a choice in the box.
    ResetFileType(page);
    EXPECT_EQ(page.Filter1->FilterIndex(), 0);
    EXPECT_EQ(page.File1->fileNames(), QStringList({"a.ttf", "B.TTF"}));
    EXPECT_EQ(page.lblFontFiles->text(), "Font Files: 2");
    EXPECT_TRUE(page.cmdPreview->isEnabled());
}

TEST_F(FileTypes, TheShorterFileListLeavesRoomForTheBoxAboveTheRule) {
    const QRect list = page.File1->geometry();
    const QRect box = page.Filter1->geometry();
    // The box takes the room under the shortened list: it starts no higher than the list's last
    // row, has the same left edge and width, ends above the rule and lines up with the drive box,
    // both being placed at 167 in the design.
    EXPECT_LE(list.bottom(), box.top());
    EXPECT_EQ(box.left(), list.left());
    EXPECT_EQ(box.width(), list.width());
    EXPECT_LT(box.bottom(), page.Bevel4->geometry().top());
    EXPECT_EQ(box.top(), page.Drive1->geometry().top());
}

}  // namespace
}  // namespace glyphora
