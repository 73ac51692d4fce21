/*
 * Enforces the length limit where the user's input enters, by key or by paste, so setPlainText is
 * not affected.
 */
#include "settings/ui/limited_text_edit.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

namespace glyphora {

LimitedTextEdit::LimitedTextEdit(int maxLength, QWidget* parent)
    : QPlainTextEdit(parent), maxLength_(maxLength) {}

int LimitedTextEdit::room() const {
    const int length = static_cast<int>(toPlainText().size());
    const QTextCursor cursor = textCursor();
    const int selected = cursor.selectionEnd() - cursor.selectionStart();
    // With a limit of 600, 598 characters and 5 of them selected, 7 fit. A longer text set by the
    // program can make this negative.
    return maxLength_ - length + selected;
}

void LimitedTextEdit::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    // Backspace and similar keys may carry a control character as text; not being printable, they
    // pass, so a full field can still be edited.
    const bool insertsText = !typed.isEmpty() && (typed.at(0).isPrint() ||
                                                  event->key() == Qt::Key_Return ||
                                                  event->key() == Qt::Key_Enter);
    if (insertsText && room() < static_cast<int>(typed.size())) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void LimitedTextEdit::insertFromMimeData(const QMimeData* source) {
    const int space = room();
    if (space <= 0 || !source->hasText()) {
        return;
    }
    // A paste that is too long is cut to the room left, not refused.
    textCursor().insertText(source->text().left(space));
}

}  // namespace glyphora
