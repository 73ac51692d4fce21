// The page switching rules on a page control of six plain pages, with the steps of the other
// pages recorded.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTabBar>
#include <QTest>

#include "controls/page_control.h"
#include "support/scripted_messages.h"
#include "views/ui/page_switching.h"

namespace glyphora {
namespace {

class PageSwitchingTest : public ::testing::Test {
protected:
    PageSwitchingTest() {
        for (QWidget*& page : pageList) {
            page = new QWidget;
            pageControl.addTab(page, QStringLiteral("page"));
        }
        // A plain line edit serves as the font list, as all that is asked of it is to take the
        // focus.
        lstFonts = new QLineEdit(pageList[0]);
        // Page 4 is left out, so the switching object is not told of it and has no rule for it.
        pages = {pageList[0], pageList[1], pageList[2], pageList[3], pageList[5], lstFonts};
        // Makes a step that only notes its name. The name is captured by value because the
        // parameter is gone by the time the step runs.
        auto record = [this](const char* step) { return [this, step] { steps << step; }; };
        switching = std::make_unique<PageSwitching>(
            state, pageControl, pages,
            PageSteps{record("large sample"), record("font map"), record("show all top"),
                      record("leave preview/install")},
            messages);
        // The event is noted before it is handed on, so a step run by the handler comes after its
        // event in the list. Connecting after the tabs are added keeps the setup out of the
        // record.
        QObject::connect(&pageControl, &PageControl::Changing, [this](QWidget* left) {
            steps << "changing";
            switching->PageControl1Changing(left);
        });
        QObject::connect(&pageControl, &PageControl::Change, [this] {
            steps << "change";
            switching->PageControl1Change();
        });
        pageControl.show();
        // A constructor cannot use the ASSERT macros, which return on failure.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&pageControl));
    }

    // Clicks the tab of page `index`.
    void clickTab(int index) {
        QTabBar& bar = *pageControl.tabBar();
        QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.tabRect(index).center());
    }

    CatalogueState state;
    PageControl pageControl;
    std::array<QWidget*, 6> pageList{};
    QLineEdit* lstFonts = nullptr;
    SwitchedPages pages;
    test::ScriptedMessageBoxes messages;
    // Declared after the state, control, pages and messages it is built with, so it is destroyed
    // before them.
    std::unique_ptr<PageSwitching> switching;
    QStringList steps;
};

// One tab to click and the full list of steps expected from that click.
struct EntryCase {
    int page;
    QStringList steps;
};

class PageEntryTest : public PageSwitchingTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(PageEntryTest, RunsTheEnteredPagesStep) {
    // The start must differ from the page clicked, or nothing would change. Page 4 is used where
    // possible because leaving it adds no step; the case for page 4 itself starts from page 0.
    pageControl.setActivePage(pageList[GetParam().page == 4 ? 0 : 4]);
    clickTab(GetParam().page);
    EXPECT_EQ(pageControl.currentIndex(), GetParam().page);
    EXPECT_EQ(steps, GetParam().steps);
    EXPECT_TRUE(messages.shown().empty());
}

// Page 0 is not among the cases, as its entry moves the focus and leaves no step to compare; it
// has a test of its own below.
INSTANTIATE_TEST_SUITE_P(Pages, PageEntryTest,
                         ::testing::Values(EntryCase{1, {"changing", "change", "large sample"}},
                                           EntryCase{2, {"changing", "change", "font map"}},
                                           EntryCase{3, {"changing", "change", "show all top"}},
                                           // Edit Sample Text has no entry step.
                                           EntryCase{4, {"changing", "change"}},
                                           EntryCase{5, {"changing", "change"}}));

TEST_F(PageSwitchingTest, RefusesBothViewsForAFontWithoutScreenFont) {
    state.NoScreenFont = true;
    for (int view : {1, 2}) {
        // Both records start afresh for the second view. The control is already back on page 0
        // after the first refusal, so the next click is again a change from Main.
        steps.clear();
        messages.clear();
        clickTab(view);
        EXPECT_EQ(pageControl.ActivePage(), pageList[0]);
        // Going back to Main is the program's doing: no further page events, no Main entry.
        EXPECT_EQ(steps, (QStringList{"changing", "change"}));
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(messages.shown()[0].kind, QStringLiteral("information"));
        EXPECT_EQ(messages.shown()[0].text,
                  QStringLiteral("The currently selected font does not have an equivalent "
                                 "screen font,\r\nso the large sample and font map are not "
                                 "available."));
    }
}

TEST_F(PageSwitchingTest, TheOtherViewsStayOpenWithoutScreenFont) {
    state.NoScreenFont = true;
    clickTab(3);
    EXPECT_EQ(pageControl.ActivePage(), pageList[3]);
    EXPECT_EQ(steps, (QStringList{"changing", "change", "show all top"}));
    EXPECT_TRUE(messages.shown().empty());
}

// The leaving step falls between the two events, so it belongs to the first one and is finished
// before the new page's step starts.
TEST_F(PageSwitchingTest, LeavingPreviewInstallRunsItsStepsBeforeTheEntryRule) {
    pageControl.setActivePage(pageList[5]);
    clickTab(1);
    EXPECT_EQ(steps, (QStringList{"changing", "leave preview/install", "change", "large sample"}));
}

TEST_F(PageSwitchingTest, EnteringMainFocusesTheFontList) {
    pageControl.activateWindow();
    // A widget has the focus only while its window is active, so the check at the end depends on
    // this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&pageControl));
    // Moves off page 0 first, so that the click is a real entry into it.
    pageControl.setActivePage(pageList[4]);
    clickTab(0);
    EXPECT_TRUE(lstFonts->hasFocus());
}

// The other tests rely on this to set their starting page without adding to the list, even when
// page 5, which has a leaving step, is involved.
TEST_F(PageSwitchingTest, APageMadeActiveByTheProgramRaisesNothing) {
    pageControl.setActivePage(pageList[2]);
    pageControl.setActivePage(pageList[5]);
    EXPECT_TRUE(steps.isEmpty());
}

}  // namespace
}  // namespace glyphora
