#pragma once
// The memo that shows a sample of a font.
//
// Its text is laid out in its font only once the memo is first painted. Until then a font set
// on it is the memo's font at once (font() answers it) but reaches the text at the first paint,
// and nothing is measured for the scroll bars. Loading a face makes fontconfig match it against
// every installed face, so a memo built on a hidden page, or given a font that another replaces
// before it is ever seen, loads no face for that. From its first paint on it is a plain text
// edit.

#include <QPlainTextEdit>

namespace glyphora {

class SampleMemo : public QPlainTextEdit {
    Q_OBJECT
  public:
    explicit SampleMemo(QWidget* parent);

  protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    bool painted_ = false;
};

}  // namespace glyphora
