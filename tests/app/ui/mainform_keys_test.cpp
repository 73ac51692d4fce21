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
#include "settings/ui/limited_text_edit.h"
#include "support/mainform_fixture.h"
#include "support/named_controls.h"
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
                                [](TfrmMain& w) { return w.tabMain->memDispFont; }},
                    TextBoxCase{"LargeSample", [](TfrmMain& w) { return w.tabLargeSample; },
                                [](TfrmMain& w) {
                                    return control<QPlainTextEdit>(*w.tabLargeSample,
                                                                   "memLargeSample");
                                }},
                    TextBoxCase{"ParagraphText", [](TfrmMain& w) { return w.tabEdit; },
                                [](TfrmMain& w) { return w.tabEdit->txtPara; }},
                    TextBoxCase{"PreviewSample", [](TfrmMain& w) { return w.tabInstall; },
                                [](TfrmMain& w) {
                                    return control<QPlainTextEdit>(*w.tabInstall, "memDispPreview");
                                }}),
    [](const testing::TestParamInfo<TextBoxCase>& info) { return info.param.name; });

}  // namespace
}  // namespace glyphora::test
