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
#include "install/name_table_writer.h"
#include "install/ui/install_page_controls.h"
#include "install/ui/preview_list_box.h"
#include "support/mainform_fixture.h"
#include "support/test_files.h"
#include "system/font_folder.h"

namespace glyphora {
namespace {

class InstallInMainform : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = test::freshTestFolder();
        window = &fixture.start();
        page = &window->installPage();
    }

    void writeFont(const QString& fileName, const QString& fullName) {
        test::writeBytes(QFile::encodeName(folder + "/" + fileName).toStdString(),
                         test::fontNamed(u"Family", fullName.toStdU16String()));
    }

    void enterInstallPage() { window->PageControl1->setCurrentWidget(page); }

    QList<bool> enabledPages() const {
        QList<bool> enabled;
        for (int i = 0; i < window->PageControl1->count(); ++i) {
            enabled << window->PageControl1->isTabEnabled(i);
        }
        return enabled;
    }

    test::MainformFixture fixture;
    TfrmMain* window = nullptr;
    InstallPage* page = nullptr;
    QString folder;
};

TEST_F(InstallInMainform, TheFolderListStartsAtTheRoot) {
    EXPECT_EQ(page->Dir1->Directory(), "/");
    EXPECT_EQ(page->Drive1->Drive(), "/");
    const int files = static_cast<int>(FontFileNames("/").size());
    EXPECT_EQ(page->File1->count(), files);
    EXPECT_EQ(page->lblFontFiles->text(), QStringLiteral("Font Files: %1").arg(files));
    EXPECT_EQ(page->cmdPreview->isEnabled(), files > 0);
    EXPECT_EQ(page->lblPAvailable->text(), "Available Fonts: 0");
    EXPECT_TRUE(fixture.messages.shown().empty());
}

TEST_F(InstallInMainform, NoOtherPageCanBeEnteredWhileALoadRuns) {
    writeFont("a.ttf", "Ash");
    writeFont("b.ttf", "Beech");
    enterInstallPage();
    page->Dir1->setDirectory(folder);
    QList<bool> during;
    fixture.pump.at(fixture.pump.calls() + 2, [&] {
        during = enabledPages();
        QTabBar* tabs = window->PageControl1->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
        QTest::keyClick(window->PageControl1, Qt::Key_Tab, Qt::ControlModifier);
    });
    page->cmdPreview->click();
    EXPECT_EQ(during, QList<bool>({false, false, false, false, false, true}));
    EXPECT_EQ(window->PageControl1->currentWidget(), page);
    EXPECT_EQ(enabledPages(), QList<bool>(6, true));
    EXPECT_EQ(page->lstPreview->entries().count(), 2);
}

TEST_F(InstallInMainform, ClosingTheWindowRemovesTheSampleFont) {
    writeFont("a.ttf", "Ash");
    enterInstallPage();
    page->Dir1->setDirectory(folder);
    page->cmdPreview->click();
    const QString path = folder + "/a.ttf";
    ASSERT_EQ(fixture.fonts.addedCount(path), 1);
    const int notices = fixture.fonts.notices();
    window->close();
    EXPECT_EQ(fixture.fonts.addedCount(path), 0);
    EXPECT_EQ(fixture.fonts.notices(), notices + 1);
    EXPECT_TRUE(window->state().install.PreviewSampleFile.isEmpty());
}

TEST_F(InstallInMainform, InstallHoldsThePageWhileItRunsAndEmptiesTheSelectedList) {
    writeFont("glyinstash.ttf", "Ash");
    writeFont("glyinstbeech.ttf", "Beech");
    enterInstallPage();
    page->Dir1->setDirectory(folder);
    page->cmdPreview->click();
    page->cmdAddAll->click();
    ASSERT_TRUE(page->cmdInstall->isEnabled());
    const QList<QWidget*> held{page->Drive1,       page->Dir1,       page->cmdPreview,
                               page->cmdAdd,       page->cmdAddAll,  page->cmdRemove,
                               page->cmdRemoveAll, page->cmdInstall, page->cmdPreviewPrint};
    QList<bool> during;
    fixture.pump.at(fixture.pump.calls() + 2, [&] {
        for (QWidget* control : held) {
            during << control->isEnabled();
        }
        during << enabledPages();
    });

    page->cmdInstall->click();

    EXPECT_EQ(during,
              QList<bool>(9, false) + QList<bool>({false, false, false, false, false, true}));
    EXPECT_EQ(fixture.messages.texts(), QStringList{"Installed 2 fonts"});
    const QString fontsFolder = window->state().install.FontsFolder;
    EXPECT_TRUE(QFile::exists(fontsFolder + "glyinstash.ttf"));
    EXPECT_EQ(page->lstSelected->entries().count(), 0);
    EXPECT_EQ(page->lstPreview->entries().count(), 0);
    EXPECT_EQ(page->lblPSelected->text(), "Selected Fonts: 0");
    for (QWidget* control :
         std::initializer_list<QWidget*>{page->cmdRemove, page->cmdRemoveAll, page->cmdInstall,
                                         page->cmdPreviewPrint, page->cmdPreview, page->cmdAdd}) {
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    }
    EXPECT_TRUE(page->Drive1->isEnabled());
    EXPECT_TRUE(page->Dir1->isEnabled());
    EXPECT_EQ(enabledPages(), QList<bool>(6, true));
    EXPECT_EQ(window->tabMain->lblFonts->text(),
              QStringLiteral("Fonts: %1").arg(window->tabMain->lstFonts->count()));
    EXPECT_TRUE(window->tabMain->lstFonts->item(0)->isSelected());
    QFile::remove(fontsFolder + "glyinstash.ttf");
    QFile::remove(fontsFolder + "glyinstbeech.ttf");
}

TEST_F(InstallInMainform, ClosingWithNothingPreviewedRemovesNothing) {
    const int notices = fixture.fonts.notices();
    window->close();
    EXPECT_EQ(fixture.fonts.notices(), notices);
}

}  // namespace
}  // namespace glyphora
