#include "controls/page_control.h"

#include <QProxyStyle>
#include <QStyleOption>
#include <QTabBar>
#include <algorithm>

namespace glyphora {
namespace {

// The control's own style: no frame around the pages, which fill the whole pane.
class BorderlessPaneStyle : public QProxyStyle {
  public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_FrameTabWidget) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
        }
    }
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override {
        if (element == SE_TabWidgetTabContents) {
            return QProxyStyle::subElementRect(SE_TabWidgetTabPane, option, widget);
        }
        return QProxyStyle::subElementRect(element, option, widget);
    }
    // The pane starts below the tabs rather than under their lower edge.
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        return metric == PM_TabBarBaseOverlap ? 0
                                              : QProxyStyle::pixelMetric(metric, option, widget);
    }
};

}  // namespace

PageControl::PageControl(QWidget* parent) : QTabWidget(parent) {
    connect(this, &QTabWidget::currentChanged, this, &PageControl::onCurrentChanged);
}

void PageControl::setActivePage(QWidget* page) {
    silent_ = true;
    setCurrentWidget(page);
    silent_ = false;
    previousIndex_ = currentIndex();
}

void PageControl::setLeavingAllowed(bool allowed) {
    leavingAllowed_ = allowed;
    updateTabs();
}

void PageControl::setEnteringAllowed(QWidget* page, bool allowed) {
    std::erase(notEnterable_, page);
    if (!allowed) {
        notEnterable_.emplace_back(page);
    }
    updateTabs();
}

void PageControl::setBorderlessPages(int minimumTabWidth, int verticalPadding,
                                     int horizontalPadding) {
    auto* style = new BorderlessPaneStyle;
    style->setParent(this);
    setStyle(style);
    tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { min-width: %1px; padding: %2px %3px; }")
                                .arg(minimumTabWidth)
                                .arg(verticalPadding)
                                .arg(horizontalPadding));
}

void PageControl::updateTabs() {
    for (int i = 0; i < count(); ++i) {
        const bool enterable =
            std::find(notEnterable_.begin(), notEnterable_.end(), widget(i)) == notEnterable_.end();
        setTabEnabled(i, i == currentIndex() || (leavingAllowed_ && enterable));
    }
}

void PageControl::onCurrentChanged(int index) {
    const int left = previousIndex_;
    previousIndex_ = index;
    if (silent_ || left == index) {
        return;
    }
    emit Changing(widget(left));
    emit Change();
}

}  // namespace glyphora
