#pragma once
// A page control with the first platform's two events: Changing, raised before the user moves
// to another page (with the page being left), and Change, raised after it. A page that the
// program itself makes active raises neither.

#include <QTabWidget>

namespace glyphora {

class PageControl : public QTabWidget {
    Q_OBJECT
public:
    explicit PageControl(QWidget* parent = nullptr);

    QWidget* ActivePage() const { return currentWidget(); }
    // Makes `page` active without raising Changing or Change.
    void setActivePage(QWidget* page);
    // Allows or refuses moving to another page: while refused, every page but the active one
    // is disabled, for the mouse, the keyboard and the access keys alike.
    void setLeavingAllowed(bool allowed);

signals:
    void Changing(QWidget* pageLeft);
    void Change();

private:
    void onCurrentChanged(int index);

    int previousIndex_ = -1;
    bool silent_ = false;
};

}  // namespace glyphora
