// The Preview/Install page inside the main window: the folder list at the root from the start,
// the other pages held while a load runs, the sample font removed when the window closes.

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include "catalogue/ui/main_page.h"
#include "controls/file_controls.h"
#include "controls/page_control.h"
#include "controls/spin_edit.h"
#include "install/name_table_writer.h"
#include "install/ui/preview_list_box.h"
#include "install/ui/preview_page_held_controls.h"
#include "support/mainform_fixture.h"
#include "support/named_controls.h"
#include "support/test_files.h"
#include "system/font_folder.h"

namespace glyphora {
namespace {

using test::control;

// Starts a main window on test services, with an empty folder for fonts and the install page ready
// but not entered. The window belongs to the fixture member; `window` and `page` merely point into
// it and are valid as long as it lives.
class InstallInMainform : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = test::freshTestFolder();
        window = &fixture.start();
        window->installPage();
        page = window->tabInstall;
    }

    // The family is the same for all files and just the full name varies, so fonts written here
    // are told apart by their full names.
    void writeFont(const QString& fileName, const QString& fullName) {
        test::writeBytes(QFile::encodeName(folder + "/" + fileName).toStdString(),
                         test::fontNamed(u"Family", fullName.toStdU16String()));
    }

    void enterInstallPage() { window->PageControl1->setCurrentWidget(page); }

    // Gives one value per tab in tab order. The install page is the last of six, so while it holds
    // the others the list is five times false and then true.
    QList<bool> enabledPages() const {
        QList<bool> enabled;
        for (int i = 0; i < window->PageControl1->count(); ++i) {
            enabled << window->PageControl1->isTabEnabled(i);
        }
        return enabled;
    }

    test::MainformFixture fixture;
    TfrmMain* window = nullptr;
    QWidget* page = nullptr;  // the page's sheet, its tab
    QString folder;
};

TEST_F(InstallInMainform, TheFolderListStartsAtTheRoot) {
    EXPECT_EQ(control<DirectoryListBox>(*page, "Dir1")->Directory(), "/");
    EXPECT_EQ(control<DriveComboBox>(*page, "Drive1")->Drive(), "/");
    // The machine's root folder may hold font files, so the expected count is worked out here.
    // With none, the label reads "Font Files: 0" and Preview is disabled.
    const int files = static_cast<int>(FontFileNames("/").size());
    EXPECT_EQ(control<FileListBox>(*page, "File1")->count(), files);
    EXPECT_EQ(control<QLabel>(*page, "lblFontFiles")->text(),
              QStringLiteral("Font Files: %1").arg(files));
    EXPECT_EQ(control<QPushButton>(*page, "cmdPreview")->isEnabled(), files > 0);
    EXPECT_EQ(control<QLabel>(*page, "lblPAvailable")->text(), "Available Fonts: 0");
    EXPECT_TRUE(fixture.messages.shown().empty());
}

TEST_F(InstallInMainform, NoOtherPageCanBeEnteredWhileALoadRuns) {
    writeFont("a.ttf", "Ash");
    writeFont("b.ttf", "Beech");
    enterInstallPage();
    control<DirectoryListBox>(*page, "Dir1")->setDirectory(folder);
    QList<bool> during;
    // The callback runs inside the load, at the second pump call from now. The number is relative
    // because starting the window may have pumped already: after 3 calls it would run at the
    // fifth. It captures locals by reference, which is sound because the load ends before click()
    // returns.
    fixture.pump.at(fixture.pump.calls() + 2, [&] {
        during = enabledPages();
        QTabBar* tabs = window->PageControl1->tabBar();
        // Tries both ways a user can change the page, a click on the first tab and Ctrl+Tab.
        // Neither may leave the install page.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
        QTest::keyClick(window->PageControl1, Qt::Key_Tab, Qt::ControlModifier);
    });
    control<QPushButton>(*page, "cmdPreview")->click();
    EXPECT_EQ(during, QList<bool>({false, false, false, false, false, true}));
    EXPECT_EQ(window->PageControl1->currentWidget(), page);
    EXPECT_EQ(enabledPages(), QList<bool>(6, true));
    // The attempts to leave must not cut the load short: both fonts still arrive.
    EXPECT_EQ(control<PreviewListBox>(*page, "lstPreview")->entries().count(), 2);
}

TEST_F(InstallInMainform, ClosingTheWindowRemovesTheSampleFont) {
    writeFont("a.ttf", "Ash");
    enterInstallPage();
    control<DirectoryListBox>(*page, "Dir1")->setDirectory(folder);
    control<QPushButton>(*page, "cmdPreview")->click();
    const QString path = folder + "/a.ttf";
    // Fatal, because a count of 0 after closing means a removal only if the sample was added
    // before.
    ASSERT_EQ(fixture.fonts.addedCount(path), 1);
    const int notices = fixture.fonts.notices();
    window->close();
    EXPECT_EQ(fixture.fonts.addedCount(path), 0);
    // Closing announces the change of fonts exactly once, counted from the value before it since
    // earlier steps may have sent notices too.
    EXPECT_EQ(fixture.fonts.notices(), notices + 1);
    EXPECT_TRUE(window->state().install.PreviewSampleFile.isEmpty());
}

TEST_F(InstallInMainform, InstallHoldsThePageWhileItRunsAndEmptiesTheSelectedList) {
    writeFont("glyinstash.ttf", "Ash");
    writeFont("glyinstbeech.ttf", "Beech");
    enterInstallPage();
    control<DirectoryListBox>(*page, "Dir1")->setDirectory(folder);
    control<QPushButton>(*page, "cmdPreview")->click();
    control<QToolButton>(*page, "cmdAddAll")->click();
    ASSERT_TRUE(control<QPushButton>(*page, "cmdInstall")->isEnabled());
    // Collected before the installation, so that the callback has just to read their states.
    const QList<QWidget*> held = test::previewPageHeldControls(*page);
    QList<bool> during;
    fixture.pump.at(fixture.pump.calls() + 2, [&] {
        for (QWidget* control : held) {
            during << control->isEnabled();
        }
        // Appended to the nine controls, which gives 15 values in one list: nine times false, then
        // the six tabs with the last one true.
        during << enabledPages();
    });

    control<QPushButton>(*page, "cmdInstall")->click();

    EXPECT_EQ(during,
              QList<bool>(9, false) + QList<bool>({false, false, false, false, false, true}));
    EXPECT_EQ(fixture.messages.texts(), QStringList{"Installed 2 fonts"});
    const QString fontsFolder = window->state().install.FontsFolder;
    // The folder ends with its separator, so the file name is appended directly.
    EXPECT_TRUE(QFile::exists(fontsFolder + "glyinstash.ttf"));
    EXPECT_EQ(control<PreviewListBox>(*page, "lstSelected")->entries().count(), 0);
    // Adding all moved the fonts out of the preview list, and installing them does not put them
    // back.
    EXPECT_EQ(control<PreviewListBox>(*page, "lstPreview")->entries().count(), 0);
    EXPECT_EQ(control<QLabel>(*page, "lblPSelected")->text(), "Selected Fonts: 0");
    // With both lists empty there is nothing to add, remove, print or install. Preview is expected
    // to stay off as well, although the drive and folder lists can be used again.
    for (QWidget* control : std::initializer_list<QWidget*>{
             control<QToolButton>(*page, "cmdRemove"), control<QToolButton>(*page, "cmdRemoveAll"),
             control<QPushButton>(*page, "cmdInstall"),
             control<QPushButton>(*page, "cmdPreviewPrint"),
             control<QPushButton>(*page, "cmdPreview"), control<QToolButton>(*page, "cmdAdd")}) {
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    }
    EXPECT_TRUE(control<DriveComboBox>(*page, "Drive1")->isEnabled());
    EXPECT_TRUE(control<DirectoryListBox>(*page, "Dir1")->isEnabled());
    EXPECT_EQ(enabledPages(), QList<bool>(6, true));
    // The label is compared with the list's own count, so the test does not depend on how many
    // fonts the window starts with.
    EXPECT_EQ(control<QLabel>(*window->tabMain, "lblFonts")->text(),
              QStringLiteral("Fonts: %1")
                  .arg(control<QListWidget>(*window->tabMain, "lstFonts")->count()));
    EXPECT_TRUE(control<QListWidget>(*window->tabMain, "lstFonts")->item(0)->isSelected());
    // The copies lie outside the test's own folder, so they are removed here.
    QFile::remove(fontsFolder + "glyinstash.ttf");
    QFile::remove(fontsFolder + "glyinstbeech.ttf");
}

// The counterpart of closing with a sample: with no font added, closing must not announce a
// change.
TEST_F(InstallInMainform, ClosingWithNothingPreviewedRemovesNothing) {
    const int notices = fixture.fonts.notices();
    window->close();
    EXPECT_EQ(fixture.fonts.notices(), notices);
}

}  // namespace
}  // namespace glyphora
