// The three view pages as a user sees them: every control inside its page, no two side by side
// controls overlapping, captions not cut, the 224 cells of the character map in sight. With
// GLYPHORA_SCREENSHOTS naming a folder, each page is also saved there as a picture to look at.
#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTableWidget>

#include "controls/paint_box.h"
#include "controls/scroll_box.h"
#include "settings/ui/edit_sample_text_page.h"
#include "support/named_controls.h"
#include "views/ui/main_window_fixture.h"

namespace glyphora {
namespace {

using test::control;

class ViewPagesLookTest : public test::MainWindowTest {
  protected:
    // Shows `page` and checks what can be checked without eyes.
    void look(QWidget* page, const QString& pictureName) {
        clickTab(page);
        ASSERT_EQ(frm->PageControl1->ActivePage(), page);
        QCoreApplication::processEvents();
        const QList<QWidget*> controls = page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* control : controls) {
            EXPECT_TRUE(page->rect().contains(control->geometry()))
                << control->objectName().toStdString() << " leaves its page";
            expectCaptionFits(control);
            for (QWidget* other : controls) {
                if (other != control && other->isVisible() && control->isVisible()) {
                    EXPECT_FALSE(control->geometry().intersects(other->geometry()))
                        << control->objectName().toStdString() << " overlaps "
                        << other->objectName().toStdString();
                }
            }
        }
        const QString folder = qEnvironmentVariable("GLYPHORA_SCREENSHOTS");
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            frm->grab().save(QDir(folder).filePath(pictureName + QStringLiteral(".png")));
        }
    }

    static void expectCaptionFits(QWidget* control) {
        const bool captioned =
            qobject_cast<QLabel*>(control) != nullptr || qobject_cast<QAbstractButton*>(control);
        if (captioned) {
            EXPECT_LE(control->sizeHint().width(), control->width())
                << control->objectName().toStdString() << " cuts its caption";
        }
    }
};

TEST_F(ViewPagesLookTest, EachViewShowsWhole) {
    start({"DejaVu Serif", "DejaVu Sans Mono", "Liberation Sans", "Liberation Mono", "FreeSans",
           "FreeSerif", "Nimbus Roman", "Nimbus Sans", "URW Gothic", "URW Bookman", "C059", "P052",
           "Z003"});
    frm->editPage();
    test::control<QLineEdit>(*frm->tabEdit, "txtSample")
        ->setText(QStringLiteral("The quick brown fox jumps over the lazy dog. 0123456789"));
    look(frm->tabLargeSample, QStringLiteral("large_sample"));

    look(frm->tabFontMap, QStringLiteral("font_map"));
    QTableWidget& grid = *control<QTableWidget>(*frm->tabFontMap, "grdFontMap");
    for (int row = 0; row < 7; ++row) {
        for (int column = 0; column < 32; ++column) {
            EXPECT_TRUE(
                grid.viewport()->rect().contains(grid.visualRect(grid.model()->index(row, column))))
                << "cell " << column << ", " << row;
        }
    }
    QLabel& panel = *control<QLabel>(*frm->tabFontMap, "pnlCurrChar");
    EXPECT_LE(panel.fontMetrics().height(), panel.contentsRect().height());

    grid.setCurrentCell(0, 6);
    control<QCheckBox>(*frm->tabFontMap, "chkGridBold")->click();
    look(frm->tabFontMap, QStringLiteral("font_map_ampersand_bold"));

    clickTab(frm->tabMain);
    chooseFont(test::kSymbolFont);
    look(frm->tabFontMap, QStringLiteral("font_map_symbol"));

    control<QListWidget>(*frm->tabMain, "lstFonts")->selectAll();
    look(frm->tabShowAll, QStringLiteral("show_all"));
    // With the scroll bar in sight the paint box still fits beside it.
    ASSERT_TRUE(
        control<ScrollBox>(*frm->tabShowAll, "ScrollBox1")->verticalScrollBar()->isVisible());
    EXPECT_LE(control<PaintBox>(*frm->tabShowAll, "pbxSelected")->width(),
              control<ScrollBox>(*frm->tabShowAll, "ScrollBox1")->viewport()->width());
}

}  // namespace
}  // namespace glyphora
