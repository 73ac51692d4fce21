// The Preview/Install page as a user sees it, on the real font services: every control inside
// the page, no two overlapping, captions not cut, the lists and the sample readable, during a
// load and after it. With GLYPHORA_SCREENSHOTS naming a folder, the page is also saved there
// as pictures to look at.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRawFont>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include "controls/file_controls.h"
#include "controls/page_control.h"
#include "install/ui/preview_list_box.h"
#include "platform/fontconfig_font_services.h"
#include "support/mainform_fixture.h"
#include "support/named_controls.h"
#include "support/test_files.h"

namespace glyphora {
namespace {

using test::control;

// Copies installed font files and one file that is no font into a test folder, builds the main
// window on FontconfigFontServices and enters the install tab with a simulated mouse click. The
// test then takes the page through its start, a running load and the filled lists, and calls look
// at each of these moments. The look during the load is a callback in the scripted pump, so it
// runs inside the click on Preview Fonts. The files have to be in place before the folder is
// opened, because its count and entries come from them.
class InstallPageLook : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = test::freshTestFolder();
        for (const char* file :
             {"dejavu/DejaVuSans.ttf", "dejavu/DejaVuSerif-Bold.ttf",
              "dejavu/DejaVuSansMono-Oblique.ttf", "liberation2/LiberationSans-Regular.ttf",
              "liberation2/LiberationSerif-BoldItalic.ttf",
              "liberation2/LiberationMono-Regular.ttf", "freefont/FreeSerifItalic.ttf",
              "freefont/FreeSansBold.ttf"}) {
            const QString from = QStringLiteral("/usr/share/fonts/truetype/") + file;
            // A font that is not installed makes the copy fail. The fatal assertion then ends the
            // set-up, and gtest does not run the test body on a half-filled folder.
            ASSERT_TRUE(QFile::copy(from, folder + "/" + QFileInfo(from).fileName())) << file;
        }
        // The suffix brings this file into the count, but its content gives no entry: 9 files are
        // counted below and 8 fonts are listed.
        test::writeBytes(folder + "/readme.ttf", "not a font");
        window = std::make_unique<TfrmMain>(
            MainformServices{fonts, *f.printers, f.printSetup, f.messages, f.pump, f.programFolder,
                             f.registryStorePath, [](const QString&) {}, [] { return 1280; },
                             [this]() -> PrinterDevice& { return *f.printer; }});
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        page = window->tabInstall;
        QTabBar& bar = *window->PageControl1->tabBar();
        QTest::mouseClick(&bar, Qt::LeftButton, {},
                          bar.tabRect(window->PageControl1->indexOf(page)).center());
        ASSERT_EQ(window->PageControl1->currentWidget(), page);
    }

    // Checks what can be checked without eyes, and saves a picture when asked to.
    void look(const QString& pictureName) {
        // Pending layout events run first, so that the geometries compared below are the settled
        // ones.
        QCoreApplication::processEvents();
        // Direct children share the page's coordinates. Deeper ones would be measured from their
        // own parent, and each would seem to overlap the panel it lies in.
        const QList<QWidget*> controls = page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* control : controls) {
            if (!control->isVisible()) {
                continue;
            }
            const std::string name = control->objectName().toStdString();
            EXPECT_TRUE(page->rect().contains(control->geometry())) << name << " leaves its page";
            expectCaptionFits(control);
            for (QWidget* other : controls) {
                // Each pair is met twice, so one overlap is reported under both names. Rectangles
                // that only touch do not intersect: columns 0 to 9 and 10 to 19 pass.
                if (other != control && other->isVisible()) {
                    EXPECT_FALSE(control->geometry().intersects(other->geometry()))
                        << name << " overlaps " << other->objectName().toStdString();
                }
            }
        }
        const QString pictures = qEnvironmentVariable("GLYPHORA_SCREENSHOTS");
        if (!pictures.isEmpty()) {
            QDir().mkpath(pictures);
            window->grab().save(QDir(pictures).filePath(pictureName + QStringLiteral(".png")));
        }
    }

    static void expectCaptionFits(QWidget* control) {
        const std::string name = control->objectName().toStdString();
        if (auto* label = qobject_cast<QLabel*>(control)) {
            // A wrapped label loses text at the bottom, so the height needed at its present width
            // is compared. A label on one line loses it at the side.
            if (label->wordWrap()) {
                EXPECT_LE(label->heightForWidth(label->width()), label->height()) << name;
            } else {
                EXPECT_LE(label->sizeHint().width(), label->width()) << name << " cuts its caption";
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            const QString caption = QString(button->text()).remove(QLatin1Char('&'));
            // The comparison is strict: a button 100 pixels wide takes a caption of at most 95.
            EXPECT_LT(button->fontMetrics().horizontalAdvance(caption), button->width() - 4)
                << name << " cuts its caption";
        }
    }

    test::MainformFixture f;
    FontconfigFontServices fonts;
    // Declared after f and fonts, so the window is destroyed before the services it works with.
    std::unique_ptr<TfrmMain> window;
    QWidget* page = nullptr;  // the page's sheet, its tab
    QString folder;
};

TEST_F(InstallPageLook, ThePageShowsWholeWhileLoadingAndAfterwards) {
    look(QStringLiteral("install_start"));
    control<DirectoryListBox>(*page, "Dir1")->setDirectory(folder);
    EXPECT_EQ(control<QLabel>(*page, "lblFontFiles")->text(), "Font Files: 9");
    // Set before the click, because click returns only when the load is over. The count is
    // relative to the calls made so far, as the window may have pumped already.
    f.pump.at(f.pump.calls() + 5, [this] { look(QStringLiteral("install_loading")); });
    control<QPushButton>(*page, "cmdPreview")->click();
    ASSERT_EQ(control<PreviewListBox>(*page, "lstPreview")->entries().count(), 8);
    QListView& list = *control<PreviewListBox>(*page, "lstPreview");
    const QRect row = list.visualRect(list.model()->index(0, 0));
    EXPECT_GE(row.height(), list.fontMetrics().height());
    // Each click moves one entry over, so the last look sees both lists filled: 6 available and 2
    // selected.
    control<QToolButton>(*page, "cmdAdd")->click();
    control<QToolButton>(*page, "cmdAdd")->click();
    look(QStringLiteral("install_previewed"));
    // The sample is drawn in the previewed file's own face.
    EXPECT_EQ(
        QRawFont::fromFont(control<QPlainTextEdit>(*page, "memDispPreview")->font()).familyName(),
        "DejaVu Serif");
    EXPECT_TRUE(f.messages.shown().empty());
}

}  // namespace
}  // namespace glyphora
