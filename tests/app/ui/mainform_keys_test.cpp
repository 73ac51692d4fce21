// The keyboard in the main window: Tab passes on from each of the four text boxes, as a memo
// that does not want tabs does, and Ctrl+Tab still switches pages from inside them; the access
// keys that a tab and a control of a page share.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <functional>

#include "catalogue/ui/main_page.h"
#include "controls/page_control.h"
#include "install/name_table_writer.h"
#include "install/preview_list.h"
#include "install/ui/install_page.h"
#include "settings/ui/edit_sample_text_page.h"
#include "support/mainform_fixture.h"
#include "support/named_controls.h"
#include "support/test_files.h"
#include "views/ui/view_pages.h"

namespace glyphora::test {
namespace {

// The page and the box are given as functions because the widgets do not exist until a test has
// started its window.
struct TextBoxCase {
    const char* name;
    std::function<QWidget*(TfrmMain&)> page;
    std::function<QPlainTextEdit*(TfrmMain&)> box;
};

class TextBoxKeys : public testing::TestWithParam<TextBoxCase> {
  protected:
    // Shows the case's page with the focus in its text box, the cursor at the text's end.
    QPlainTextEdit& focusBox() {
        TfrmMain& window = fixture_.start();
        // Qt gives the keyboard focus only within an active window, so the test waits for that
        // before it sets the focus.
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        // The page has to be in front before setFocus(), since a widget on a hidden page does not
        // take the focus.
        window.PageControl1->setActivePage(GetParam().page(window));
        QPlainTextEdit& box = *GetParam().box(window);
        box.setFocus();
        box.moveCursor(QTextCursor::End);
        EXPECT_EQ(QApplication::focusWidget(), &box);
        // Kept so that the tests can show that a key typed nothing into the box.
        text_ = box.toPlainText();
        return box;
    }

    MainformFixture fixture_;
    QString text_;
};

TEST_P(TextBoxKeys, TabAndShiftTabMoveTheFocusOnAndTypeNothing) {
    QPlainTextEdit& box = focusBox();
    QTest::keyClick(&box, Qt::Key_Tab);
    QWidget* next = QApplication::focusWidget();
    EXPECT_NE(next, &box);
    EXPECT_EQ(box.toPlainText(), text_);

    // Starts again from the same box, so that the two directions can be compared.
    box.setFocus();
    // Qt reports Shift+Tab as the key Backtab with the Shift modifier.
    QTest::keyClick(&box, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_NE(QApplication::focusWidget(), &box);
    // Tab and Shift+Tab must end on different widgets; otherwise both could be moving the same
    // way.
    EXPECT_NE(QApplication::focusWidget(), next);
    EXPECT_EQ(box.toPlainText(), text_);
}

TEST_P(TextBoxKeys, CtrlTabSwitchesToTheNextPage) {
    QPlainTextEdit& box = focusBox();
    PageControl& pages = *fixture_.window->PageControl1;
    const int page = pages.currentIndex();
    QTest::keyClick(&box, Qt::Key_Tab, Qt::ControlModifier);
    // The last page is followed by the first: with five pages, index 4 leads to (4 + 1) % 5 = 0.
    EXPECT_EQ(pages.currentIndex(), (page + 1) % pages.count());
    EXPECT_EQ(box.toPlainText(), text_);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, TextBoxKeys,
    testing::Values(TextBoxCase{"MainSample", [](TfrmMain& w) { return w.tabMain; },
                                [](TfrmMain& w) {
                                    return control<QPlainTextEdit>(*w.tabMain, "memDispFont");
                                }},
                    TextBoxCase{"LargeSample", [](TfrmMain& w) { return w.tabLargeSample; },
                                [](TfrmMain& w) {
                                    return control<QPlainTextEdit>(*w.tabLargeSample,
                                                                   "memLargeSample");
                                }},
                    TextBoxCase{
                        "ParagraphText", [](TfrmMain& w) { return w.tabEdit; },
                        [](TfrmMain& w) { return control<QPlainTextEdit>(*w.tabEdit, "txtPara"); }},
                    TextBoxCase{"PreviewSample", [](TfrmMain& w) { return w.tabInstall; },
                                [](TfrmMain& w) {
                                    return control<QPlainTextEdit>(*w.tabInstall, "memDispPreview");
                                }}),
    [](const testing::TestParamInfo<TextBoxCase>& info) { return info.param.name; });

// The controls that Tab reaches on the Main page, from the font list on, in their order; a
// control's inner part (the text line of a size box) counts as the control.
QStringList mainPageTabStops(TfrmMain& window) {
    QWidget* list = control<QWidget>(*window.tabMain, QStringLiteral("lstFonts"));
    QStringList names;
    QWidget* next = list;
    do {
        if ((next->focusPolicy() & Qt::TabFocus) && next->isVisible() &&
            window.tabMain->isAncestorOf(next)) {
            const QWidget* named = next;
            while (named->objectName().startsWith(QLatin1String("qt_"))) {
                named = named->parentWidget();
            }
            if (names.isEmpty() || names.back() != named->objectName()) {
                names << named->objectName();
            }
        }
        next = next->nextInFocusChain();
    } while (next != list && names.size() < 100);
    return names;
}

// The find field comes before the font list it filters: Tab from the last button reaches it.
TEST(MainPageTabOrder, TabGoesFromTheFontListThroughTheDetailPaneTheOptionsAndTheButtons) {
    MainformFixture fixture;
    TfrmMain& window = fixture.start();
    const QStringList expected{
        "lstFonts",       "memDispFont",  "spnPointSize",  "chkSampleBold", "chkSampleItalic",
        "chkBold",        "chkItalic",    "chkSample",     "spnSampleSize", "chkCompare",
        "chkCharChart",   "chkFullPage",  "chkPara",       "chkPara7",      "chkPara75",
        "chkPara8",
        "chkPara85",      "chkPara9",     "chkPara95",     "chkPara10",     "chkPara105",
        "chkPara11",      "chkPara115",   "chkPara12",     "chkPara13",     "chkPara14",
        "cmdHeadingFont", "cmdSelectAll", "cmdPrintSetup", "cmdPrint", "edtFind"};
    EXPECT_EQ(mainPageTabStops(window), expected);
}

// The list of a style's files, when it shows, is the detail pane's last stop.
TEST(MainPageTabOrder, TheFilesOfADuplicateStyleComeAfterTheSamplesBoxes) {
    MainformFixture fixture;
    fixture.addTwin({"/fonts/twin-1.ttf", "/fonts/twin-2.ttf"});
    TfrmMain& window = fixture.start();
    auto& list = *control<QListWidget>(*window.tabMain, "lstFonts");
    list.setCurrentItem(list.findItems(QStringLiteral("Twin"), Qt::MatchExactly).value(0));
    const QStringList stops = mainPageTabStops(window);
    ASSERT_GE(stops.size(), 7);
    EXPECT_EQ(stops.mid(0, 7),
              (QStringList{"lstFonts", "memDispFont", "spnPointSize", "chkSampleBold",
                           "chkSampleItalic", "lstDuplicates", "chkBold"}));
}

// Access keys that a tab and a control of the page share: on the page the control wins and is
// pressed; from the other pages the tab's key enters the tab. Two controls of one page with one
// key take the focus in turn.
class SharedAccessKeys : public testing::Test {
  protected:
    void SetUp() override {
        window = &fixture.start();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        pages = window->PageControl1;
    }

    // Alt and `key`, typed where the focus is.
    void pressAlt(Qt::Key key) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus != nullptr ? focus : window, key, Qt::AltModifier);
    }

    // The Preview/Install page entered, showing a folder with one font file.
    InstallPage& enterInstallPageWithAFont(const QString& fileName) {
        folder = freshTestFolder();
        writeBytes(QFile::encodeName(folder + "/" + fileName).toStdString(),
                   fontNamed(u"Family", u"Ash"));
        pages->setCurrentWidget(window->tabInstall);
        InstallPage& page = window->installPage();
        page.openFolder(folder);
        return page;
    }

    MainformFixture fixture;
    TfrmMain* window = nullptr;
    PageControl* pages = nullptr;
    QString folder;
};

TEST_F(SharedAccessKeys, AltIOnPreviewInstallPressesInstall) {
    InstallPage& page = enterInstallPageWithAFont("glykeysash.ttf");
    page.previewFonts();
    page.addAvailableFont(0);
    ASSERT_TRUE(control<QPushButton>(*window->tabInstall, "cmdInstall")->isEnabled());

    pressAlt(Qt::Key_I);

    const QString installed = window->state().install.FontsFolder + "glykeysash.ttf";
    EXPECT_TRUE(QFile::exists(installed));
    EXPECT_EQ(page.selectedFonts().count(), 0);
    EXPECT_EQ(fixture.messages.texts(), QStringList{"Installed 1 font"});
    EXPECT_EQ(pages->currentWidget(), window->tabInstall);
    QFile::remove(installed);
}

TEST_F(SharedAccessKeys, AltLOnMainPressesSelectAll) {
    QListWidget& fonts = *control<QListWidget>(*window->tabMain, "lstFonts");
    ASSERT_GT(fonts.count(), 1);
    ASSERT_LT(fonts.selectedItems().size(), fonts.count());

    pressAlt(Qt::Key_L);

    EXPECT_EQ(fonts.selectedItems().size(), fonts.count());
    EXPECT_EQ(pages->currentWidget(), window->tabMain);
}

TEST_F(SharedAccessKeys, AltIOnTheViewPagesTicksItalic) {
    for (auto [sheet, name] : {std::pair{window->tabLargeSample, "chkLargeItalic"},
                               std::pair{window->tabFontMap, "chkGridItalic"}}) {
        pages->setCurrentWidget(sheet);
        auto* italic = control<QCheckBox>(*sheet, name);
        const bool before = italic->isChecked();
        pressAlt(Qt::Key_I);
        EXPECT_NE(italic->isChecked(), before) << name;
        EXPECT_EQ(pages->currentWidget(), sheet) << name;
    }
}

TEST_F(SharedAccessKeys, AltUOnEditSampleTextTurnsTheOwnScriptSamplesOffAndOn) {
    pages->setCurrentWidget(window->tabEdit);
    auto* box = control<QCheckBox>(*window->tabEdit, "chkOwnScriptSamples");
    ASSERT_TRUE(box->isChecked());
    // A check box's key clicks it as a click of the mouse would, once the press is shown.
    pressAlt(Qt::Key_U);
    QTRY_VERIFY(!box->isChecked());
    pressAlt(Qt::Key_U);
    QTRY_VERIFY(box->isChecked());
    EXPECT_EQ(pages->currentWidget(), window->tabEdit);
}

TEST_F(SharedAccessKeys, FromOtherPagesTheTabKeyEntersTheTab) {
    struct Entry {
        std::function<QWidget*(TfrmMain&)> from;
        Qt::Key key;
        std::function<QWidget*(TfrmMain&)> to;
    };
    const Entry entries[] = {
        {[](TfrmMain& w) { return w.tabFontMap; }, Qt::Key_L,
         [](TfrmMain& w) { return w.tabLargeSample; }},
        {[](TfrmMain& w) { return w.tabMain; }, Qt::Key_I,
         [](TfrmMain& w) { return w.tabInstall; }},
    };
    for (const Entry& entry : entries) {
        pages->setCurrentWidget(entry.from(*window));
        pressAlt(entry.key);
        EXPECT_EQ(pages->currentWidget(), entry.to(*window)) << entry.key;
    }
}

TEST_F(SharedAccessKeys, TwoControlsOfOnePageWithOneKeyTakeTheFocusInTurn) {
    enterInstallPageWithAFont("a.ttf");
    auto* preview = control<QPushButton>(*window->tabInstall, "cmdPreview");
    auto* print = control<QPushButton>(*window->tabInstall, "cmdPreviewPrint");
    ASSERT_TRUE(preview->isEnabled());
    // Print is enabled by hand: with a font selected, Preview Fonts would not be.
    print->setEnabled(true);

    pressAlt(Qt::Key_P);
    QWidget* first = QApplication::focusWidget();
    pressAlt(Qt::Key_P);
    QWidget* second = QApplication::focusWidget();

    EXPECT_EQ((QSet<QWidget*>{first, second}), (QSet<QWidget*>{preview, print}));
    EXPECT_EQ(window->installPage().availableFonts().count(), 0);
    EXPECT_EQ(pages->currentWidget(), window->tabInstall);
}

}  // namespace
}  // namespace glyphora::test
