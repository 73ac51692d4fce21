#pragma once
// Looks shared by the windows: the silver background, the lowered panels and the design fonts.

#include <QColor>
#include <QFont>

class QFrame;
class QWidget;

namespace glyphora {

inline const QColor kSilver(0xC0, 0xC0, 0xC0);
inline const QColor kPurple(0x80, 0x00, 0x80);
inline const QColor kNavy(0x00, 0x00, 0x80);
inline const QColor kAqua(0x00, 0xFF, 0xFF);

// "MS Sans Serif" at 13 design pixels, bold or not: the controls' fonts.
QFont controlFont(bool bold);
// A heading label's font: "MS Sans Serif" at 20 design pixels, bold.
QFont headingFont();

// Paints a widget's background in one colour.
void setBackground(QWidget* widget, const QColor& colour);
// Sets the colour of a control's text.
void setTextColour(QWidget* widget, const QColor& colour);
// Moves a window so that its frame is centred on the primary screen.
void centreOnScreen(QWidget* window);
// A panel with a lowered inner bevel.
QFrame* makeLoweredPanel(QWidget* parent, const char* objectName);

}  // namespace glyphora
