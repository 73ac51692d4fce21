// The sample memo lays out its text in its font only from its first paint on: what it then
// shows, and how far it scrolls, is what a plain text edit given the same font and text shows.
#include "controls/sample_memo.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFont>
#include <QImage>
#include <QScrollBar>

namespace glyphora {
namespace {

QFont largeSerif() {
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(30);
    font.setBold(true);
    return font;
}

QString longText() {
    QString text;
    for (int line = 0; line < 40; ++line) {
        text += QStringLiteral("Line %1 of the sample, long enough to be wrapped once or twice\n")
                    .arg(line);
    }
    return text;
}

// Sets the memo up as the windows do: size, wrapping, a font and a text, all before it is seen.
template <typename Edit>
void setUp(Edit& edit, const QFont& font) {
    edit.resize(300, 200);
    edit.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    edit.setFont(font);
    edit.setPlainText(longText());
}

// What the edit shows once it has been painted and has handled what that paint set off (a
// scroll bar that appears narrows the text).
QImage pictureOf(QPlainTextEdit& edit) {
    edit.viewport()->grab();
    QCoreApplication::processEvents();
    return edit.viewport()->grab().toImage();
}

// The same once scrolled as far down as it goes: the text's last lines.
QImage pictureAtTheEnd(QPlainTextEdit& edit) {
    QScrollBar* bar = edit.verticalScrollBar();
    for (int turn = 0; turn < 4; ++turn) {
        bar->setValue(bar->maximum());
        pictureOf(edit);
    }
    return pictureOf(edit);
}

TEST(SampleMemo, AFontSetBeforeTheFirstPaintIsTheMemosAndIsDrawn) {
    SampleMemo memo(nullptr);
    setUp(memo, largeSerif());
    EXPECT_EQ(memo.font(), largeSerif());
    QPlainTextEdit plain;
    setUp(plain, largeSerif());
    memo.show();
    plain.show();
    EXPECT_EQ(pictureOf(memo), pictureOf(plain));
    EXPECT_EQ(pictureAtTheEnd(memo), pictureAtTheEnd(plain));
}

TEST(SampleMemo, AFontSetAfterTheFirstPaintIsDrawnAtOnce) {
    SampleMemo memo(nullptr);
    setUp(memo, QFont());
    memo.show();
    pictureOf(memo);
    memo.setFont(largeSerif());
    QPlainTextEdit plain;
    setUp(plain, largeSerif());
    plain.show();
    EXPECT_EQ(pictureOf(memo), pictureOf(plain));
    EXPECT_EQ(pictureAtTheEnd(memo), pictureAtTheEnd(plain));
}

}  // namespace
}  // namespace glyphora
