#include "controls/page_control.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTabBar>
#include <algorithm>

namespace glyphora {
namespace {

// The control's own style: no frame around the pages, which fill the whole pane, and tabs of
// a least width with a padding around their captions. The tabs are sized here rather than by a
// style sheet, which would bring the whole style sheet engine into the program for two figures.
class BorderlessPaneStyle : public QProxyStyle {
  public:
    BorderlessPaneStyle(int minimumTabWidth, int verticalPadding, int horizontalPadding)
        : minimumTabWidth_(minimumTabWidth),
          verticalPadding_(verticalPadding),
          horizontalPadding_(horizontalPadding) {}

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
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        switch (metric) {
        // The pane starts below the tabs rather than under their lower edge.
        case PM_TabBarBaseOverlap:
        // A caption has only the padding below around it, and stays in place when its tab is
        // chosen.
        case PM_TabBarTabHSpace:
        case PM_TabBarTabVSpace:
        case PM_TabBarTabShiftHorizontal:
        case PM_TabBarTabShiftVertical:
            return 0;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }
    // A tab is its caption, at least the least width wide, with the padding on each side.
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override {
        if (type != CT_TabBarTab) {
            return QProxyStyle::sizeFromContents(type, option, contents, widget);
        }
        return {std::max(contents.width(), minimumTabWidth_) + 2 * horizontalPadding_,
                contents.height() + 2 * verticalPadding_};
    }

  private:
    int minimumTabWidth_;
    int verticalPadding_;
    int horizontalPadding_;
};

// The access key a control's caption gives it (Alt and the letter after "&"), for a button or
// check box and for a label with a buddy; empty for any other control.
QKeySequence accessKeyOf(const QWidget& control) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        return QKeySequence::mnemonic(button->text());
    }
    if (const auto* label = qobject_cast<const QLabel*>(&control); label && label->buddy()) {
        return QKeySequence::mnemonic(label->text());
    }
    return {};
}

// The control that an access key gives the focus to: a label's buddy, else the control.
QWidget* focusTargetOf(QWidget* control) {
    auto* label = qobject_cast<QLabel*>(control);
    return label != nullptr ? label->buddy() : control;
}

// What a control's access key does when it is the only one with the key: a button is pressed,
// a label's buddy takes the focus.
void pressAccessKey(QWidget& control) {
    auto* button = qobject_cast<QAbstractButton*>(&control);
    if (button == nullptr || button->focusPolicy() != Qt::NoFocus) {
        focusTargetOf(&control)->setFocus(Qt::ShortcutFocusReason);
    }
    if (button != nullptr) {
        button->click();
    }
}

// Several controls with one key: the next after the one with the focus takes it.
void focusNextOf(const QList<QWidget*>& controls) {
    QList<QWidget*> targets;
    for (QWidget* control : controls) {
        targets << focusTargetOf(control);
    }
    const qsizetype current = targets.indexOf(QApplication::focusWidget());
    targets[(current + 1) % targets.size()]->setFocus(Qt::ShortcutFocusReason);
}

}  // namespace

PageControl::PageControl(QWidget* parent) : QTabWidget(parent) {
    connect(this, &QTabWidget::currentChanged, this, &PageControl::onCurrentChanged);
    qApp->installEventFilter(this);
}

bool PageControl::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type != QEvent::ShortcutOverride && type != QEvent::KeyPress) ||
        !watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != window() ||
        !isVisible()) {
        return QTabWidget::eventFilter(watched, event);
    }
    const QList<QWidget*> controls = controlsSharingATabKey(*static_cast<QKeyEvent*>(event));
    if (controls.isEmpty()) {
        return QTabWidget::eventFilter(watched, event);
    }
    // The override keeps the key from the shortcuts; the press that follows does the work.
    event->accept();
    if (type == QEvent::KeyPress) {
        if (controls.size() == 1) {
            pressAccessKey(*controls.front());
        } else {
            focusNextOf(controls);
        }
    }
    return true;
}

QList<QWidget*> PageControl::controlsSharingATabKey(const QKeyEvent& event) const {
    constexpr Qt::KeyboardModifiers kKeyModifiers =
        Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if ((event.modifiers() & kKeyModifiers) != Qt::AltModifier || currentWidget() == nullptr) {
        return {};
    }
    const QKeySequence key(QKeyCombination(Qt::AltModifier, Qt::Key(event.key())));
    bool tabHasKey = false;
    for (int i = 0; i < count() && !tabHasKey; ++i) {
        tabHasKey = isTabEnabled(i) && isTabVisible(i) && QKeySequence::mnemonic(tabText(i)) == key;
    }
    if (!tabHasKey) {
        return {};
    }
    QList<QWidget*> controls;
    for (QWidget* control : currentWidget()->findChildren<QWidget*>()) {
        if (control->isVisible() && control->isEnabled() && accessKeyOf(*control) == key) {
            controls << control;
        }
    }
    return controls;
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
    auto* style = new BorderlessPaneStyle(minimumTabWidth, verticalPadding, horizontalPadding);
    style->setParent(this);
    setStyle(style);
    tabBar()->setStyle(style);
}

void PageControl::makeWhenFirstEntered(QWidget* page, std::function<void()> make) {
    waitingPages_.push_back({page, std::move(make)});
}

void PageControl::makePage(QWidget* page) {
    const auto waiting = std::find_if(waitingPages_.begin(), waitingPages_.end(),
                                      [page](const WaitingPage& w) { return w.page == page; });
    if (waiting == waitingPages_.end()) {
        return;
    }
    const std::function<void()> make = std::move(waiting->make);
    waitingPages_.erase(waiting);
    make();
    if (!page->isVisible()) {
        return;
    }
    // Controls made inside a page already shown stay hidden until shown themselves; those the
    // maker hid on purpose stay hidden.
    for (QWidget* control : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!control->isWindow() && !control->testAttribute(Qt::WA_WState_ExplicitShowHide)) {
            control->show();
        }
    }
}

void PageControl::updateTabs() {
    for (int i = 0; i < count(); ++i) {
        const bool enterable =
            std::find(notEnterable_.begin(), notEnterable_.end(), widget(i)) == notEnterable_.end();
        setTabEnabled(i, i == currentIndex() || (leavingAllowed_ && enterable));
    }
}

void PageControl::onCurrentChanged(int index) {
    makePage(widget(index));
    const int left = previousIndex_;
    previousIndex_ = index;
    if (silent_ || left == index) {
        return;
    }
    emit Changing(widget(left));
    emit Change();
}

void takeEntryFocus(const QWidget& sheet, QWidget& control) {
    if (sheet.window()->focusWidget() == &sheet) {
        control.setFocus();
    }
}

}  // namespace glyphora
