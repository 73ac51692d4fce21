// The program's message boxes: a carriage return in a message breaks the line, and the text is
// shown as it is, never as markup.
#include "controls/qt_messages.h"

#include <gtest/gtest.h>

#include "support/qt_print.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace glyphora {
namespace {

TEST(MessageBoxTextTest, CarriageReturnsBreakTheLine) {
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"You have not selected any point\rsizes for the text paragraphs.",
         "You have not selected any point\nsizes for the text paragraphs."},
        {"one\r\ntwo", "one\ntwo"},
        {"one\ntwo", "one\ntwo"},
        {"\r\r", "\n\n"},
        {"no break", "no break"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(messageBoxText(QString::fromUtf8(c.text)), QString::fromUtf8(c.shown)) << c.text;
    }
}

// Closes the next message box with `button` once it shows, noting its text and format.
struct BoxAnswer {
    explicit BoxAnswer(QMessageBox::StandardButton button) {
        QTimer::singleShot(0, [this, button] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible()) {
                    text = box->text();
                    format = box->textFormat();
                    box->button(button)->click();
                    return;
                }
            }
        });
    }
    QString text;
    Qt::TextFormat format = Qt::AutoText;
};

TEST(QtMessageBoxesTest, ErrorShowsTheTextWithItsLineBreakAsPlainText) {
    QtMessageBoxes boxes;
    BoxAnswer answer(QMessageBox::Ok);
    boxes.error(QStringLiteral("The current heading font is <b>Arial</b>.\rChange it?"));
    EXPECT_EQ(answer.text, QStringLiteral("The current heading font is <b>Arial</b>.\nChange it?"));
    EXPECT_EQ(answer.format, Qt::PlainText);
}

TEST(QtMessageBoxesTest, ConfirmIsTrueForYesOnly) {
    QtMessageBoxes boxes;
    {
        BoxAnswer answer(QMessageBox::Yes);
        EXPECT_TRUE(boxes.confirm(QStringLiteral("Change it?")));
    }
    BoxAnswer answer(QMessageBox::No);
    EXPECT_FALSE(boxes.confirm(QStringLiteral("Change it?")));
}

}  // namespace
}  // namespace glyphora
