// The Preview/Install page's controls and its folder browsing: the drive box, the folder list,
// the file list with its count, and the reset of the page at every change of folder.

#include <QAccessible>
#include <QComboBox>

#include "install/ui/install_page_fixture.h"

namespace glyphora {
namespace {

using test::control;
using test::InstallPageFixture;

// Drives the page through its named controls and reads the outcome from labels, lists and enabled
// states. Tables of cases cover the places of controls, the contents of folders and the file
// types, while two further fixtures add volumes and files to the common set-up. Files are written
// before their folder is opened, since opening it is what lists and counts them. Plain text files
// serve where only the suffix matters; tests that need entries in the lists write real font files
// and press Preview Fonts.
struct PlaceCase {
    // The object name the control is found by, and also the name of the test case.
    const char* name;
    QString caption;
    // The place is in design units, which designToScreen turns into pixels.
    int x;
    int y;
};

// Each row of the table gets a fixture, and so a page, of its own.
class PagePlaces : public InstallPageFixture, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(PagePlaces, ControlIsAtItsDesignPlaceWithItsCaption) {
    const PlaceCase& c = GetParam();
    auto* widget = sheet().findChild<QWidget*>(QString::fromLatin1(c.name));
    ASSERT_NE(widget, nullptr) << c.name;
    // pos is relative to the parent widget, so a control inside a panel is listed with its place
    // in that panel and not on the sheet.
    EXPECT_EQ(widget->pos(), QPoint(designToScreen(c.x), designToScreen(c.y))) << c.name;
    QString caption;
    // Only labels and buttons are asked for a caption; for other controls the string stays as
    // constructed.
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        caption = label->text();
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        caption = button->text();
    }
    // text returns the ampersand as well, so a row such as "&Install" also fixes the shortcut
    // letter.
    EXPECT_EQ(caption, c.caption) << c.name;
}

// The lambda names each case after its control, so a failure ends in a name such as /cmdAdd
// instead of a number. gtest needs these names to be unique and made of letters, digits and
// underscores.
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
    // The buttons are of two classes, so the list names their common base; the loop could not
    // deduce one type from the bare braces.
    for (QWidget* button : std::initializer_list<QWidget*>{
             control<QPushButton>(sheet(), "cmdPreview"), control<QToolButton>(sheet(), "cmdAdd"),
             control<QToolButton>(sheet(), "cmdAddAll"), control<QToolButton>(sheet(), "cmdRemove"),
             control<QToolButton>(sheet(), "cmdRemoveAll"),
             control<QPushButton>(sheet(), "cmdInstall"),
             control<QPushButton>(sheet(), "cmdPreviewPrint")}) {
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    }
    // isVisible is also false for a child of a hidden window. makePage has shown the sheet, so
    // false here comes from the panel itself or something between it and the sheet.
    EXPECT_FALSE(control<QFrame>(sheet(), "pnlLoading")->isVisible());
    EXPECT_FALSE(control<PreviewListBox>(sheet(), "lstPreview2")->isVisible());
    // The sample and the print size start at different values, 12 and 11, so two boxes mixed up
    // would be noticed.
    EXPECT_EQ(control<SpinEdit>(sheet(), "spnPreviewSize")->Value(), 12);
    EXPECT_EQ(control<SpinEdit>(sheet(), "spnPreviewPrintSize")->Value(), 11);
    EXPECT_EQ(control<Gauge>(sheet(), "gaugeLoading")->Progress(), 0);
    // The loading bar lies along the bottom of the page.
    EXPECT_EQ(control<QFrame>(sheet(), "pnlLoading")->geometry().bottom(), sheet().rect().bottom());
    EXPECT_EQ(control<QFrame>(sheet(), "pnlLoading")->width(), sheet().width());
}

TEST_F(InstallPageFixture, ControlsWithoutACaptionHaveAnAccessibleName) {
    // The four buttons that move entries are here too, because captions such as ">>" tell a screen
    // reader's user nothing.
    for (QWidget* widget : std::initializer_list<QWidget*>{
             control<DirectoryListBox>(sheet(), "Dir1"), control<DriveComboBox>(sheet(), "Drive1"),
             control<FileListBox>(sheet(), "File1"), control<PreviewListBox>(sheet(), "lstPreview"),
             control<PreviewListBox>(sheet(), "lstSelected"),
             control<QPlainTextEdit>(sheet(), "memDispPreview"),
             control<SpinEdit>(sheet(), "spnPreviewSize"),
             control<SpinEdit>(sheet(), "spnPreviewPrintSize"),
             control<Gauge>(sheet(), "gaugeLoading"), control<QToolButton>(sheet(), "cmdAdd"),
             control<QToolButton>(sheet(), "cmdAddAll"), control<QToolButton>(sheet(), "cmdRemove"),
             control<QToolButton>(sheet(), "cmdRemoveAll")}) {
        EXPECT_FALSE(widget->accessibleName().isEmpty()) << widget->objectName().toStdString();
    }
}

struct FolderCase {
    QStringList files;
    // The whole text of the label, not just the number.
    QString count;
    bool previewEnabled;
};

class FolderFiles : public InstallPageFixture, public ::testing::WithParamInterface<FolderCase> {};

TEST_P(FolderFiles, AreCountedAndEnablePreviewFonts) {
    for (const QString& name : GetParam().files) {
        // The content is no font, yet the file counts: the count goes by the name alone, and files
        // are read only by a load.
        writeText(name);
    }
    openFolder();
    EXPECT_EQ(control<QLabel>(sheet(), "lblFontFiles")->text(), GetParam().count);
    EXPECT_EQ(control<QPushButton>(sheet(), "cmdPreview")->isEnabled(), GetParam().previewEnabled);
    EXPECT_EQ(control<QLabel>(sheet(), "lblPAvailable")->text(), "Available Fonts: 0");
    EXPECT_EQ(control<QLabel>(sheet(), "lblPSelected")->text(), "Selected Fonts: 0");
}

// In the first row .ttf, .TTF and .Ttf all count and notes.txt does not, which gives 3. In the
// second, font.otf does not count because the page starts with the TrueType type chosen.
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
    // gamma.otf is filtered out by the starting type, and the other names keep the case they were
    // written in.
    EXPECT_EQ(control<FileListBox>(sheet(), "File1")->fileNames(),
              QStringList({"Alpha.TTF", "beta.ttf", "zeta.ttf"}));
    // Fatal, because item(0) below needs an entry to be there.
    ASSERT_EQ(control<FileListBox>(sheet(), "File1")->count(), 3);
    EXPECT_EQ(control<FileListBox>(sheet(), "File1")->item(0)->text(), "Alpha.TTF");
}

TEST_F(InstallPageFixture, OpeningASubfolderInTheFolderListListsItsFiles) {
    // The subfolder has to exist before a file can be written into it.
    QDir(folder).mkdir("fonts");
    writeText("fonts/one.ttf");
    openFolder();
    // The only font lies one level down, so the count does not reach into subfolders.
    EXPECT_EQ(control<QLabel>(sheet(), "lblFontFiles")->text(), "Font Files: 0");
    QTreeWidgetItem* current = control<DirectoryListBox>(sheet(), "Dir1")->currentItem();
    ASSERT_NE(current, nullptr);
    // Fatal, because child(0) is used right after it.
    ASSERT_EQ(current->childCount(), 1);
    QTreeWidgetItem* sub = current->child(0);
    EXPECT_EQ(sub->text(0), "fonts");
    // Emitting the signal does what activating the row would do, without depending on where the
    // row is drawn. The current item is fetched anew afterwards instead of using sub again.
    emit control<DirectoryListBox>(sheet(), "Dir1")->itemActivated(sub, 0);
    EXPECT_EQ(control<DirectoryListBox>(sheet(), "Dir1")->Directory(), folder + "/fonts");
    EXPECT_EQ(control<QLabel>(sheet(), "lblFontFiles")->text(), "Font Files: 1");
    EXPECT_EQ(control<DirectoryListBox>(sheet(), "Dir1")->currentItem()->text(0), "fonts");
}

TEST_F(InstallPageFixture, FolderListShowsTheChainFromTheRoot) {
    control<DirectoryListBox>(sheet(), "Dir1")->setDirectory("/usr/share");
    QStringList chain;
    // Climbs from the chosen folder through its parents and puts each name in front: share, then
    // usr, then the root, so the chain reads from the root down.
    for (QTreeWidgetItem* item = control<DirectoryListBox>(sheet(), "Dir1")->currentItem();
         item != nullptr; item = item->parent()) {
        chain.prepend(item->text(0));
    }
    EXPECT_EQ(chain, QStringList({"/", "usr", "share"}));
}

TEST_F(InstallPageFixture, ChangingTheFolderEmptiesTheListsButKeepsTheSampleFontAdded) {
    loadFonts({"Alpha", "Beta", "Gamma"});
    control<QToolButton>(sheet(), "cmdAdd")->click();
    // Makes sure the selected list has an entry to lose; otherwise the zero expected below would
    // prove nothing.
    ASSERT_EQ(control<PreviewListBox>(sheet(), "lstSelected")->entries().count(), 1);
    QDir(folder).mkdir("other");
    // The new folder has no files, so what remains on the page can only be left over from the old
    // one.
    control<DirectoryListBox>(sheet(), "Dir1")->setDirectory(folder + "/other");
    EXPECT_EQ(control<PreviewListBox>(sheet(), "lstPreview")->entries().count(), 0);
    EXPECT_EQ(control<PreviewListBox>(sheet(), "lstPreview2")->entries().count(), 0);
    EXPECT_EQ(control<PreviewListBox>(sheet(), "lstSelected")->entries().count(), 0);
    for (QWidget* button : std::initializer_list<QWidget*>{
             control<QToolButton>(sheet(), "cmdAdd"), control<QToolButton>(sheet(), "cmdAddAll"),
             control<QToolButton>(sheet(), "cmdRemove"),
             control<QToolButton>(sheet(), "cmdRemoveAll"),
             control<QPushButton>(sheet(), "cmdInstall"),
             control<QPushButton>(sheet(), "cmdPreviewPrint")}) {
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    }
    EXPECT_EQ(control<QLabel>(sheet(), "lblPAvailable")->text(), "Available Fonts: 0");
    EXPECT_EQ(control<QLabel>(sheet(), "lblPSelected")->text(), "Selected Fonts: 0");
    EXPECT_EQ(control<QLabel>(sheet(), "lblPreviewSample")->text(), "Sample");
    EXPECT_EQ(paneTextColour(), QColor(Qt::white));
    // Adding Alpha to the selection made Beta the sample. Emptying the lists does not take its
    // file out of the font table, so the file is still added once.
    EXPECT_EQ(fonts.addedCount(pathOf("Beta.ttf")), 1);
}

// Offers three volumes: the root, a folder of the test acting as a mounted volume, and a path that
// is never created and so cannot be read.
class Drives : public InstallPageFixture {
  protected:
    void SetUp() override {
        // The base set-up comes first because it makes folder, under which the volumes are laid
        // out.
        InstallPageFixture::SetUp();
        QDir(folder).mkdir("volume");
        QDir(folder).mkdir("volume/sub");
        writeText("volume/a.ttf");
        volume = folder + "/volume";
        // Replaces the page that the base set-up made over the root volume alone.
        makePage({MountedVolume{"/", "", ""}, MountedVolume{volume, "/dev/sdb1", "vfat"},
                  MountedVolume{folder + "/no-medium", "/dev/sr0", "iso9660"}});
    }

    void choose(const QString& root) {
        // Looks the volume up by the root path kept as the item's data, so its position in the box
        // does not matter. findData gives -1 for a path that is not offered.
        control<DriveComboBox>(sheet(), "Drive1")
            ->setCurrentIndex(control<DriveComboBox>(sheet(), "Drive1")->findData(root));
    }

    QString volume;
};

TEST_F(Drives, TheDriveBoxOffersTheVolumesWithTheRootFirstAndChosen) {
    ASSERT_EQ(control<DriveComboBox>(sheet(), "Drive1")->count(), 3);
    EXPECT_EQ(control<DriveComboBox>(sheet(), "Drive1")->itemText(0), "/");
    EXPECT_EQ(control<DriveComboBox>(sheet(), "Drive1")->Drive(), "/");
}

TEST_F(Drives, ChoosingADriveMovesTheFolderListToItsCurrentFolder) {
    openFolder();
    // The volume has not been visited yet, so it opens at its own root, where a.ttf gives the
    // count of 1.
    choose(volume);
    EXPECT_EQ(control<DirectoryListBox>(sheet(), "Dir1")->Drive(), volume);
    EXPECT_EQ(control<DirectoryListBox>(sheet(), "Dir1")->Directory(), volume);
    EXPECT_EQ(control<QLabel>(sheet(), "lblFontFiles")->text(), "Font Files: 1");
    // Each drive keeps a current folder of its own. The root was left in folder and the volume is
    // now left in its sub folder, and the next two choices must come back to exactly these.
    control<DirectoryListBox>(sheet(), "Dir1")->setDirectory(volume + "/sub");
    choose("/");
    EXPECT_EQ(control<DirectoryListBox>(sheet(), "Dir1")->Directory(), folder);
    choose(volume);
    EXPECT_EQ(control<DirectoryListBox>(sheet(), "Dir1")->Directory(), volume + "/sub");
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(Drives, ADriveWhoseCurrentFolderIsGoneStartsAtItsRoot) {
    openFolder();
    choose(volume);
    control<DirectoryListBox>(sheet(), "Dir1")->setDirectory(volume + "/sub");
    choose("/");
    // Removed while the other drive is chosen, so the page finds out only on returning. It then
    // falls back to the root of the volume without a message. rmdir works here because sub is
    // empty.
    ASSERT_TRUE(QDir(volume).rmdir("sub"));
    choose(volume);
    EXPECT_EQ(control<DirectoryListBox>(sheet(), "Dir1")->Directory(), volume);
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(Drives, ADriveThatCannotBeReadIsReportedAndNothingElseChanges) {
    // A change of folder would empty the lists, so the loaded entry shows at the end that no
    // change took place.
    loadFonts({"Alpha"});
    choose(folder + "/no-medium");
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].kind, "error");
    EXPECT_EQ(messages.shown()[0].text, "Error reading drive " + folder + "/no-medium");
    // The choice had already moved the box to the unreadable drive, so the page has to set it back
    // to match the folder list.
    EXPECT_EQ(control<DriveComboBox>(sheet(), "Drive1")->Drive(), "/");
    EXPECT_EQ(control<DirectoryListBox>(sheet(), "Dir1")->Drive(), "/");
    EXPECT_EQ(control<DirectoryListBox>(sheet(), "Dir1")->Directory(), folder);
    EXPECT_EQ(control<FileListBox>(sheet(), "File1")->fileNames(), QStringList({"Alpha.ttf"}));
    EXPECT_EQ(control<PreviewListBox>(sheet(), "lstPreview")->entries().count(), 1);
}

// The file type box under the file list.
class FileTypes : public InstallPageFixture {
  protected:
    void SetUp() override {
        InstallPageFixture::SetUp();
        // Two files for each of three types, one with a suffix in small letters and one with
        // capitals, and g.txt, which belongs to none. Their content is plain text, so a load gets
        // no entry from them.
        for (const char* name : {"a.ttf", "B.TTF", "c.otf", "D.OTF", "e.ttc", "F.Otc", "g.txt"}) {
            writeText(name);
        }
    }
    // The type is the index in the box: 0 TrueType, 1 OpenType, 2 collections, 3 all of them.
    void choose(int type) { control<FilterComboBox>(sheet(), "Filter1")->setCurrentIndex(type); }
};

TEST_F(FileTypes, OfferTheFourTypesWithTrueTypeChosen) {
    ASSERT_EQ(control<FilterComboBox>(sheet(), "Filter1")->count(), 4);
    EXPECT_EQ(control<FilterComboBox>(sheet(), "Filter1")->itemText(0), "TrueType Fonts (*.ttf)");
    EXPECT_EQ(control<FilterComboBox>(sheet(), "Filter1")->itemText(1), "OpenType Fonts (*.otf)");
    EXPECT_EQ(control<FilterComboBox>(sheet(), "Filter1")->itemText(2),
              "Font Collections (*.ttc;*.otc)");
    EXPECT_EQ(control<FilterComboBox>(sheet(), "Filter1")->itemText(3),
              "All Font Files (*.ttf;*.otf;*.ttc;*.otc)");
    EXPECT_EQ(control<FilterComboBox>(sheet(), "Filter1")->FilterIndex(), 0);
    EXPECT_FALSE(control<FilterComboBox>(sheet(), "Filter1")->accessibleName().isEmpty());
}

struct TypeCase {
    int type;
    QStringList files;
};

class FileTypeChoice : public FileTypes, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(FileTypeChoice, ListsAndCountsTheFilesOfTheTypeWithoutRegardToCase) {
    // The folder is opened with TrueType chosen, so for types 1 to 3 the choice alone has to
    // refill the list and the count. For type 0 it changes nothing.
    openFolder();
    choose(GetParam().type);
    EXPECT_EQ(control<FileListBox>(sheet(), "File1")->fileNames(), GetParam().files);
    EXPECT_EQ(control<QLabel>(sheet(), "lblFontFiles")->text(),
              QString("Font Files: %1").arg(GetParam().files.size()));
    EXPECT_TRUE(control<QPushButton>(sheet(), "cmdPreview")->isEnabled());
}

// The last row is the union of the other three, 2 + 2 + 2 = 6 files, in one order by name and not
// grouped by type.
INSTANTIATE_TEST_SUITE_P(
    Types, FileTypeChoice,
    ::testing::Values(TypeCase{0, {"a.ttf", "B.TTF"}}, TypeCase{1, {"c.otf", "D.OTF"}},
                      TypeCase{2, {"e.ttc", "F.Otc"}},
                      TypeCase{3, {"a.ttf", "B.TTF", "c.otf", "D.OTF", "e.ttc", "F.Otc"}}));

TEST_F(FileTypes, ATypeWithoutFilesInTheFolderDisablesPreviewFonts) {
    QDir(folder).mkdir("ttf-only");
    writeText("ttf-only/one.ttf");
    control<DirectoryListBox>(sheet(), "Dir1")->setDirectory(folder + "/ttf-only");
    // The button has to be enabled first, so that its disabling can only come from the type.
    ASSERT_TRUE(control<QPushButton>(sheet(), "cmdPreview")->isEnabled());
    choose(2);
    EXPECT_EQ(control<QLabel>(sheet(), "lblFontFiles")->text(), "Font Files: 0");
    EXPECT_FALSE(control<QPushButton>(sheet(), "cmdPreview")->isEnabled());
    // Going back restores the count and the button without the folder being opened again.
    choose(0);
    EXPECT_EQ(control<QLabel>(sheet(), "lblFontFiles")->text(), "Font Files: 1");
    EXPECT_TRUE(control<QPushButton>(sheet(), "cmdPreview")->isEnabled());
}

TEST_F(FileTypes, ChangingTheTypeKeepsTheListsOfEntries) {
    writeFont("alpha.ttf", "Alpha");
    writeFont("beta.ttf", "Beta");
    // Four .ttf files are read, but a.ttf and B.TTF are text, so only Alpha and Beta become
    // entries.
    loadFolder();
    control<QToolButton>(sheet(), "cmdAdd")->click();
    ASSERT_EQ(control<PreviewListBox>(sheet(), "lstPreview")->entries().count(), 1);
    ASSERT_EQ(control<PreviewListBox>(sheet(), "lstSelected")->entries().count(), 1);
    ASSERT_FALSE(control<QPushButton>(sheet(), "cmdPreview")->isEnabled());
    choose(3);
    // The six font files of the set-up and the two written here make 8; g.txt stays out.
    EXPECT_EQ(control<QLabel>(sheet(), "lblFontFiles")->text(), "Font Files: 8");
    EXPECT_EQ(control<PreviewListBox>(sheet(), "lstPreview")->entries().count(), 1);
    // lstPreview2 still holds both entries, also the one moved to the selected list, while the two
    // visible lists have one each.
    EXPECT_EQ(control<PreviewListBox>(sheet(), "lstPreview2")->entries().count(), 2);
    EXPECT_EQ(control<PreviewListBox>(sheet(), "lstSelected")->entries().count(), 1);
    EXPECT_EQ(control<QLabel>(sheet(), "lblPAvailable")->text(), "Available Fonts: 1");
    EXPECT_EQ(control<QLabel>(sheet(), "lblPSelected")->text(), "Selected Fonts: 1");
    EXPECT_TRUE(control<QPushButton>(sheet(), "cmdInstall")->isEnabled());
    // The folder's fonts are listed already: a second load would list them twice.
    EXPECT_FALSE(control<QPushButton>(sheet(), "cmdPreview")->isEnabled());
}

TEST_F(FileTypes, ALoadReadsTheFilesOfTheChosenType) {
    writeFont("outline.otf", "Outline Bold");
    writeFont("plain.ttf", "Plain Bold");
    openFolder();
    choose(1);
    control<QPushButton>(sheet(), "cmdPreview")->click();
    // plain.ttf is a readable font as well, so its absence shows that the load went by the chosen
    // type. The text files c.otf and D.OTF are of that type but give no entry.
    ASSERT_EQ(control<PreviewListBox>(sheet(), "lstPreview")->entries().count(), 1);
    EXPECT_EQ(control<PreviewListBox>(sheet(), "lstPreview")->entries().entry(0).Text,
              "Outline Bold");
}

TEST_F(FileTypes, ANewFolderKeepsTheChosenType) {
    // The type is chosen before the folder is opened, the other way round than in the table of
    // types, so opening must not fall back to TrueType.
    choose(1);
    openFolder();
    EXPECT_EQ(control<FilterComboBox>(sheet(), "Filter1")->FilterIndex(), 1);
    EXPECT_EQ(control<FileListBox>(sheet(), "File1")->fileNames(), QStringList({"c.otf", "D.OTF"}));
    EXPECT_EQ(control<QLabel>(sheet(), "lblFontFiles")->text(), "Font Files: 2");
}

TEST_F(FileTypes, ResettingChoosesTrueTypeAgainAndCountsItsFiles) {
    openFolder();
    choose(3);
    // Leaving the page resets it.
    page->leave();
    EXPECT_EQ(control<FilterComboBox>(sheet(), "Filter1")->FilterIndex(), 0);
    // The test opens nothing after leaving, so the same folder is still listed, now with the
    // TrueType filter: 2 files instead of 6.
    EXPECT_EQ(control<FileListBox>(sheet(), "File1")->fileNames(), QStringList({"a.ttf", "B.TTF"}));
    EXPECT_EQ(control<QLabel>(sheet(), "lblFontFiles")->text(), "Font Files: 2");
    EXPECT_TRUE(control<QPushButton>(sheet(), "cmdPreview")->isEnabled());
}

TEST_F(FileTypes, TheShorterFileListLeavesRoomForTheBoxAboveTheRule) {
    const QRect list = control<FileListBox>(sheet(), "File1")->geometry();
    const QRect box = control<FilterComboBox>(sheet(), "Filter1")->geometry();
    EXPECT_LE(list.bottom(), box.top());
    EXPECT_EQ(box.left(), list.left());
    EXPECT_EQ(box.width(), list.width());
    EXPECT_LT(box.bottom(), control<QFrame>(sheet(), "Bevel4")->geometry().top());
    // The filter box and the drive box stand in one row: both have 167 as their design top.
    EXPECT_EQ(box.top(), control<DriveComboBox>(sheet(), "Drive1")->geometry().top());
}

}  // namespace
}  // namespace glyphora
