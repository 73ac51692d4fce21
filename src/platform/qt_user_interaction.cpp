/*
 * Puts messages and yes-or-no questions to the user in modal Qt boxes over the active window, and
 * handles waiting events on request.
 */
#include "platform/qt_user_interaction.h"

#include <QApplication>
#include <QMessageBox>

namespace glyphora {
namespace {

QString title() { return QApplication::applicationDisplayName(); }

}  // namespace

void QtMessageBoxes::information(const QString& text) {
    QMessageBox::information(QApplication::activeWindow(), title(), text);
}

void QtMessageBoxes::warning(const QString& text) {
    QMessageBox::warning(QApplication::activeWindow(), title(), text);
}

void QtMessageBoxes::error(const QString& text) {
    QMessageBox::critical(QApplication::activeWindow(), title(), text);
}

bool QtMessageBoxes::confirm(const QString& text) {
    // Closing the box or pressing Escape gives false, as No does.
    return QMessageBox::question(QApplication::activeWindow(), title(), text,
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

// Returns once the waiting events are handled; these include user input, so slots can run inside
// this call.
void QtMessagePump::pump() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

}  // namespace glyphora
