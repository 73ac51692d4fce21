#pragma once
// A list box of preview entries: shows a PreviewList, which it owns, and shares its selection.
// Click is raised when the user picks an entry, by the mouse or by the keyboard; a selection
// made by the program raises nothing.

#include <QListView>

#include "install/preview_list.h"

namespace glyphora {

class PreviewListBox : public QListView {
    Q_OBJECT
  public:
    PreviewListBox(PreviewList::Order order, QWidget* parent = nullptr);

    PreviewList& entries() { return *list_; }
    const PreviewList& entries() const { return *list_; }

  signals:
    void Click();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    PreviewList* list_;
};

}  // namespace glyphora
