// The keyboard in the main window: Tab passes on from each of the four text boxes, as a memo
// that does not want tabs does, and Ctrl+Tab still switches pages from inside them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>

#include "catalogue/ui/main_page.h"
#include "controls/page_control.h"
#include "settings/ui/edit_sample_text_page.h"
#include "support/mainform_fixture.h"
#include "support/named_controls.h"
#include "support/qstring_printer.h"
#include "views/ui/view_pages.h"

namespace glyphora::test {
namespace {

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
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        window.PageControl1->setActivePage(GetParam().page(window));
        QPlainTextEdit& box = *GetParam().box(window);
        box.setFocus();
        box.moveCursor(QTextCursor::End);
        EXPECT_EQ(QApplication::focusWidget(), &box);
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

    box.setFocus();
    QTest::keyClick(&box, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_NE(QApplication::focusWidget(), &box);
    EXPECT_NE(QApplication::focusWidget(), next);
    EXPECT_EQ(box.toPlainText(), text_);
}

TEST_P(TextBoxKeys, CtrlTabSwitchesToTheNextPage) {
    QPlainTextEdit& box = focusBox();
    PageControl& pages = *fixture_.window->PageControl1;
    const int page = pages.currentIndex();
    QTest::keyClick(&box, Qt::Key_Tab, Qt::ControlModifier);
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

TEST(MainPageTabOrder, TabGoesFromTheFontListThroughTheDetailPaneTheOptionsAndTheButtons) {
    MainformFixture fixture;
    TfrmMain& window = fixture.start();
    const QStringList expected{
        "lstFonts",       "memDispFont",  "spnPointSize",  "chkSampleBold", "chkSampleItalic",
        "chkBold",        "chkItalic",    "chkSample",     "spnSampleSize", "chkCharChart",
        "chkFullPage",    "chkPara",      "chkPara7",      "chkPara75",     "chkPara8",
        "chkPara85",      "chkPara9",     "chkPara95",     "chkPara10",     "chkPara105",
        "chkPara11",      "chkPara115",   "chkPara12",     "chkPara13",     "chkPara14",
        "cmdHeadingFont", "cmdSelectAll", "cmdPrintSetup", "cmdPrint"};
    EXPECT_EQ(mainPageTabStops(window), expected);
}

}  // namespace
}  // namespace glyphora::test
