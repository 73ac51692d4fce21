/*
 * Converts positions, sizes and font heights from design pixels, at 120 per inch, to pixels of the
 * primary screen. The placing functions and designFont share designToScreen, which reads the
 * screen's resolution at each call.
 */
#include "platform/design_geometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace glyphora {
namespace {

constexpr double kDesignPixelsPerInch = 120.0;

double screenScale() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen != nullptr ? screen->logicalDotsPerInchY() : 96.0;
    return dpi / kDesignPixelsPerInch;
}

}  // namespace

int designToScreen(int designPixels) {
    // At 96 dots per inch the scale is 0.8, so 101 design pixels give 80.8 and are rounded to 81.
    return static_cast<int>(std::lround(designPixels * screenScale()));
}

void placeAt(QWidget* control, int x, int y, int width, int height) {
    control->setGeometry(designToScreen(x), designToScreen(y), designToScreen(width),
                         designToScreen(height));
}

void moveTo(QWidget* control, int x, int y) {
    control->move(designToScreen(x), designToScreen(y));
}

void resizeTo(QWidget* control, int width, int height) {
    control->resize(designToScreen(width), designToScreen(height));
}

void substituteDesignFaces() {
    const QStringList similar{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                              QStringLiteral("FreeSans"), QStringLiteral("DejaVu Sans")};
    // Qt turns to these substitutes when the named face is not installed.
    for (const char* face : {"MS Sans Serif", "System"}) {
        QFont::insertSubstitutions(QString::fromLatin1(face), similar);
    }
}

QFont designFont(const QString& face, int designPixelHeight, bool bold) {
    QFont font(face);
    // Qt does not accept a pixel size of 0, which a small height could round to.
    font.setPixelSize(std::max(1, designToScreen(designPixelHeight)));
    font.setBold(bold);
    return font;
}

}  // namespace glyphora
