/*
 * Shows modal message boxes and lets the event loop run on request. The notices and the yes-or-no
 * question share one helper that sets the title, parent and plain-text format; the box with free
 * answers is built apart, because the clicked button must be turned back into an index. The pump
 * restarts a timer that the due test reads, so a long loop can ask first and pump when a slice has
 * passed.
 */
#include "controls/qt_messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <vector>

namespace glyphora {
namespace {

QMessageBox::StandardButton showBox(QMessageBox::Icon icon, const QString& text,
                                    QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, QApplication::applicationDisplayName(), messageBoxText(text), buttons,
                    QApplication::activeWindow());
    // Without this Qt would guess the format, and a message that holds tags could be drawn as
    // markup.
    box.setTextFormat(Qt::PlainText);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

QString messageBoxText(const QString& text) {
    QString shown = text;
    // The pair goes first; otherwise "a\r\nb" would end up with two line breaks.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

void QtMessageBoxes::information(const QString& text) {
    showBox(QMessageBox::Information, text, QMessageBox::Ok);
}

void QtMessageBoxes::warning(const QString& text) {
    showBox(QMessageBox::Warning, text, QMessageBox::Ok);
}

void QtMessageBoxes::error(const QString& text) {
    showBox(QMessageBox::Critical, text, QMessageBox::Ok);
}

bool QtMessageBoxes::confirm(const QString& text) {
    return showBox(QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

int QtMessageBoxes::choose(const QString& text, const QStringList& answers) {
    QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(),
                    messageBoxText(text), QMessageBox::NoButton, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    std::vector<QAbstractButton*> buttons;
    for (const QString& answer : answers) {
        buttons.push_back(box.addButton(answer, QMessageBox::AcceptRole));
    }
    if (!buttons.empty()) {
        box.setDefaultButton(static_cast<QPushButton*>(buttons.front()));
        // Escape or closing the box counts as the last answer, so callers should put the harmless
        // one there.
        box.setEscapeButton(buttons.back());
    }
    box.exec();
    const auto chosen = std::find(buttons.begin(), buttons.end(), box.clickedButton());
    // With no answers given, the button Qt adds itself is not in the list, and the result is -1.
    return chosen == buttons.end() ? -1 : static_cast<int>(chosen - buttons.begin());
}

void QtMessagePump::pump() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // Started after the events are handled, so their own running time does not use up the next
    // slice.
    sinceLastRun_.start();
}

bool QtMessagePump::isDue() const {
    return !sinceLastRun_.isValid() || sinceLastRun_.elapsed() >= kSliceMilliseconds;
}

}  // namespace glyphora
