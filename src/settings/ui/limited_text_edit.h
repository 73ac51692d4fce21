#pragma once
// A multi-line field that refuses typing and pasting beyond a number of characters; a longer
// text set by the program is shown whole.

#include <QPlainTextEdit>

namespace glyphora {

class LimitedTextEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    LimitedTextEdit(int maxLength, QWidget* parent = nullptr);
    int maxLength() const { return maxLength_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // How many more characters the field takes in place of the selection.
    int room() const;

    int maxLength_;
};

}  // namespace glyphora
