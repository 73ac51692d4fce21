#pragma once
// Changing one property of a control's font while the rest of the font stays.

class QWidget;

namespace glyphora {

// Adds or removes bold, or italic, in a control's font.
void setBoldOf(QWidget& control, bool bold);
void setItalicOf(QWidget& control, bool italic);

}  // namespace glyphora
