// The Main page as a user sees it with a style from two files: every control inside the page, no
// two controls overlapping, and the list of the style's files as wide as the sample, below the
// print options and the buttons, showing its lines without a horizontal scroll bar. With
// GLYPHORA_SCREENSHOTS naming a folder, the page is also saved there as a picture to look at.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QListWidget>
#include <QScrollBar>

#include "support/mainform_fixture.h"
#include "support/named_controls.h"

namespace glyphora::test {
namespace {

TEST(MainPageLook, TheFilesOfADuplicateStyleHaveTheirOwnRowAsWideAsTheSample) {
    MainformFixture f;
    // Paths as long as those of a system's fonts folders.
    f.addTwin({"/usr/share/fonts/truetype/a-foundry-of-fonts/Twin-Regular.ttf",
               "/home/someone/.local/share/fonts/Twin-Regular-version-2.ttf"});
    TfrmMain& window = f.start();
    QWidget& page = *window.tabMain;
    auto& list = *control<QListWidget>(page, "lstFonts");
    list.setCurrentItem(list.findItems(QStringLiteral("Twin"), Qt::MatchExactly).value(0));
    QCoreApplication::processEvents();  // the versions are read once the font is shown

    auto& duplicates = *control<QListWidget>(page, "lstDuplicates");
    ASSERT_TRUE(duplicates.isVisible());
    const QList<QWidget*> controls = page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* one : controls) {
        EXPECT_TRUE(page.rect().contains(one->geometry()))
            << one->objectName().toStdString() << " leaves its page";
        for (QWidget* other : controls) {
            if (other != one && one->isVisible() && other->isVisible()) {
                EXPECT_FALSE(one->geometry().intersects(other->geometry()))
                    << one->objectName().toStdString() << " overlaps "
                    << other->objectName().toStdString();
            }
        }
    }
    const QRect sample = control<QFrame>(page, "Panel2")->geometry();
    EXPECT_EQ(duplicates.x(), sample.x());
    EXPECT_EQ(duplicates.width(), sample.width());
    for (const char* above : {"Panel1", "Panel3", "GroupBox5"}) {
        EXPECT_GT(duplicates.y(), control<QWidget>(page, above)->geometry().bottom()) << above;
    }
    EXPECT_FALSE(duplicates.horizontalScrollBar()->isVisible());
    for (int i = 0; i < duplicates.count(); ++i) {
        EXPECT_LE(duplicates.visualItemRect(duplicates.item(i)).right(),
                  duplicates.viewport()->rect().right())
            << duplicates.item(i)->text().toStdString();
    }
    const QString folder = qEnvironmentVariable("GLYPHORA_SCREENSHOTS");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        window.grab().save(QDir(folder).filePath(QStringLiteral("main_duplicates.png")));
    }
}

}  // namespace
}  // namespace glyphora::test
