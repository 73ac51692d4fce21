#include "controls/sample_memo.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>

namespace glyphora {

SampleMemo::SampleMemo(QWidget* parent) : QPlainTextEdit(parent) {
    // The layout's news (its size, the parts to repaint) would make the text edit measure its
    // font for the scroll bars; until the first paint nobody needs it.
    document()->documentLayout()->blockSignals(true);
}

void SampleMemo::changeEvent(QEvent* event) {
    const bool fontChange =
        event->type() == QEvent::FontChange || event->type() == QEvent::ApplicationFontChange;
    if (fontChange && !painted_) {
        // What the text edit does on a font change, but for laying out its text again.
        QAbstractScrollArea::changeEvent(event);
        return;
    }
    QPlainTextEdit::changeEvent(event);
}

void SampleMemo::paintEvent(QPaintEvent* event) {
    if (!painted_) {
        painted_ = true;
        document()->documentLayout()->blockSignals(false);
        // Lays the text out again in the memo's font, as a font change does once it is painted.
        document()->setDefaultFont(font());
    }
    QPlainTextEdit::paintEvent(event);
}

}  // namespace glyphora
