#pragma once
// A page control with the first platform's two events: Changing, raised before the user moves
// to another page (with the page being left), and Change, raised after it. A page that the
// program itself makes active raises neither. A page may have its controls made only when it
// is first entered.
//
// Access keys: on a page, a control of the page wins over a tab whose caption has the same
// key. The key presses a button or check box of the page (or gives the focus to a label's
// buddy), as when no tab shared it; several controls of the page with the key take the focus in
// turn. The tab is still entered by its key from the pages that have no control with it.

#include <QList>
#include <QPointer>
#include <QTabWidget>
#include <functional>
#include <vector>

class QKeyEvent;

namespace glyphora {

// The one rule a loop running on a page needs of the page control: whether the user may move
// to another page meanwhile.
class PageLeaving {
  public:
    virtual ~PageLeaving() = default;
    virtual void setLeavingAllowed(bool allowed) = 0;
};

class PageControl : public QTabWidget, public PageLeaving {
    Q_OBJECT
public:
    explicit PageControl(QWidget* parent = nullptr);

    QWidget* ActivePage() const { return currentWidget(); }
    // Makes `page` active without raising Changing or Change.
    void setActivePage(QWidget* page);
    // Allows or refuses moving to another page: while refused, every page but the active one
    // is disabled, for the mouse, the keyboard and the access keys alike.
    void setLeavingAllowed(bool allowed) override;
    // Allows or refuses entering `page` from another page: while refused, its tab is disabled
    // unless it is the active page.
    void setEnteringAllowed(QWidget* page, bool allowed);
    // The pages fill the area under the tabs, with no frame around them, and every tab is at
    // least `minimumTabWidth` pixels wide with the given padding. Only the control and its tab
    // bar are styled for it: the pages keep the application's style.
    void setBorderlessPages(int minimumTabWidth, int verticalPadding, int horizontalPadding);
    // Leaves `page` without the controls that `make` makes until it is first made active (by
    // the user or the program) or makePage asks for them; `make` then runs, once, before
    // anything else happens on entering the page, and before it is painted.
    void makeWhenFirstEntered(QWidget* page, std::function<void()> make);
    // Makes `page`'s controls now if they are still waiting to be made.
    void makePage(QWidget* page);

signals:
    void Changing(QWidget* pageLeft);
    void Change();

protected:
    // Takes the window's Alt+key presses whose key both a tab and a control of the active page
    // have, before the shortcuts, which would find them ambiguous and only move the focus.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The visible, enabled controls of the active page whose access key is the key of `event`,
    // when an enabled tab's caption has that key too; none otherwise.
    QList<QWidget*> controlsSharingATabKey(const QKeyEvent& event) const;
    void onCurrentChanged(int index);
    // Enables each tab as the two rules above say.
    void updateTabs();

    struct WaitingPage {
        QPointer<QWidget> page;
        std::function<void()> make;
    };
    std::vector<WaitingPage> waitingPages_;
    bool leavingAllowed_ = true;
    std::vector<QPointer<QWidget>> notEnterable_;
    int previousIndex_ = -1;
    bool silent_ = false;
};

// A page made as it is entered has no controls yet while the switch to it runs, and a switch
// from a control of another page leaves the focus on the sheet itself; `control` takes it then.
void takeEntryFocus(const QWidget& sheet, QWidget& control);

}  // namespace glyphora
