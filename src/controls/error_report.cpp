/*
 * Turns exceptions that leave a handler into message boxes, and ties the wait cursor to a scope so
 * that it is also restored when an exception unwinds.
 */
#include "controls/error_report.h"

#include <QCursor>
#include <QGuiApplication>
#include <exception>

#include "system/glyphora_error.h"

namespace glyphora {

void runGuarded(MessageBoxes& messages, const std::function<void()>& handler) {
    try {
        handler();
    } catch (const GlyphoraError& e) {
        messages.error(e.text());
    } catch (const std::exception& e) {
        messages.error(QString::fromLocal8Bit(e.what()));
    }
}

// Qt keeps override cursors on a stack, so nested WaitCursors each remove their own.
WaitCursor::WaitCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }

WaitCursor::~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }

}  // namespace glyphora
