// The page control's borderless pages: its tabs have the places and sizes that a style sheet
// giving the tab bar the same least width and padding gives them.
#include "controls/page_control.h"

#include <gtest/gtest.h>

#include <QTabBar>

namespace glyphora {
namespace {

// Builds two tab widgets with the same font, captions, size and current tab, then gives one its
// tab sizes through setBorderlessPages and the other through a QTabBar::tab style sheet. The tab
// rectangles of both, read once the widgets are shown, must be equal for each size case. Both
// widgets go through addPages, so what differs between them is the way the tabs are sized.
const QStringList kCaptions{"&Main", "&Large Sample", "F&ont Map", "Show &All Selected",
                            "&Edit Sample Text", "Preview/&Install", "W"};

template <typename Tabs>
void addPages(Tabs& tabs, const QFont& font) {
    tabs.setFont(font);
    // Expanding tabs would stretch to fill the bar and could hide a difference in the widths asked
    // for.
    tabs.tabBar()->setExpanding(false);
    for (const QString& caption : kCaptions) {
        tabs.addTab(new QWidget, caption);
    }
    tabs.resize(900, 200);
    tabs.setCurrentIndex(1);
}

std::vector<QRect> tabRectsOf(QTabWidget& tabs) {
    tabs.show();
    std::vector<QRect> rects;
    for (int i = 0; i < tabs.count(); ++i) {
        rects.push_back(tabs.tabBar()->tabRect(i));
    }
    return rects;
}

struct TabCase {
    int minimumWidth, verticalPadding, horizontalPadding, pixelSize;
};

class PageControlTabs : public testing::TestWithParam<TabCase> {};

TEST_P(PageControlTabs, AreWhereAStyleSheetPutsThem) {
    const TabCase c = GetParam();
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(c.pixelSize);

    PageControl control;
    addPages(control, font);
    control.setBorderlessPages(c.minimumWidth, c.verticalPadding, c.horizontalPadding);

    QTabWidget sheet;
    addPages(sheet, font);
    // The padding shorthand takes the vertical value first: TabCase{90, 5, 9, 17} gives
    // "min-width: 90px; padding: 5px 9px".
    sheet.tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { min-width: %1px; padding: %2px %3px; }")
                                      .arg(c.minimumWidth)
                                      .arg(c.verticalPadding)
                                      .arg(c.horizontalPadding));

    EXPECT_EQ(tabRectsOf(control), tabRectsOf(sheet));
}

INSTANTIATE_TEST_SUITE_P(Sizes, PageControlTabs,
                         testing::Values(TabCase{120, 2, 4, 13}, TabCase{40, 2, 4, 13},
                                         TabCase{0, 0, 0, 11}, TabCase{90, 5, 9, 17}));

}  // namespace
}  // namespace glyphora
