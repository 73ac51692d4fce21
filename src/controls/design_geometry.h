#pragma once
// Windows are designed at 120 pixels per inch; every position, size and pixel font height of
// a design is scaled to the screen's logical resolution.

#include <QFont>
#include <QString>

class QWidget;

namespace glyphora {

// Screen pixels for a length of the design.
int designToScreen(int designPixels);

// Places a control at its design position and size inside its parent.
void placeAt(QWidget* control, int x, int y, int width, int height);
// Places a control at its design position, keeping the size it has.
void moveTo(QWidget* control, int x, int y);
// Sets a control's client size from its design size.
void resizeTo(QWidget* control, int width, int height);

// The design's faces ("MS Sans Serif", "System") are asked for by name; where the machine lacks
// them they are drawn in a sans-serif face of similar width rather than the default face.
void substituteDesignFaces();
// The face to draw for a face of the design: the face itself when the machine has it, else the
// similar face.
QString drawableDesignFace(const QString& face);

// A font of the design: face, height in design pixels, bold. The face is asked for by name;
// where the screen lacks it, fontconfig's substitute is drawn.
QFont designFont(const QString& face, int designPixelHeight, bool bold);

}  // namespace glyphora
