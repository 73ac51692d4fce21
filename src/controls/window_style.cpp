/*
 * Builds the shared fonts and gives widgets their colours, position and frame. The colour helpers
 * edit a copy of the widget's palette and set it back, so roles they don't name keep their
 * colours.
 */
#include "controls/window_style.h"

#include <QFrame>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>

#include "controls/design_geometry.h"

namespace glyphora {

QFont controlFont(bool bold) { return designFont(QStringLiteral("MS Sans Serif"), 13, bold); }

QFont headingFont() { return designFont(QStringLiteral("MS Sans Serif"), 20, true); }

void setBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // A plain child widget would otherwise leave the Window colour unpainted.
    widget->setAutoFillBackground(true);
}

void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

void centreOnScreen(QWidget* window) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The frame includes title bar and borders, and move() places that same frame. With no
        // screen the window stays put.
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}

QFrame* makeLoweredPanel(QWidget* parent, const char* objectName) {
    // A non-null parent deletes the panel.
    auto* panel = new QFrame(parent);
    panel->setObjectName(QString::fromLatin1(objectName));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(1);
    return panel;
}

}  // namespace glyphora
