#include "controls/design_geometry.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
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
    return static_cast<int>(std::lround(designPixels * screenScale()));
}

void placeAt(QWidget* control, int x, int y, int width, int height) {
    // Both edges are scaled, so that controls that meet in the design meet on the screen.
    const int left = designToScreen(x);
    const int top = designToScreen(y);
    control->setGeometry(left, top, designToScreen(x + width) - left,
                         designToScreen(y + height) - top);
}

void moveTo(QWidget* control, int x, int y) {
    control->move(designToScreen(x), designToScreen(y));
}

void resizeTo(QWidget* control, int width, int height) {
    control->resize(designToScreen(width), designToScreen(height));
}

namespace {

const QStringList& similarFaces() {
    static const QStringList similar{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                     QStringLiteral("FreeSans"), QStringLiteral("DejaVu Sans")};
    return similar;
}

// Whether the machine has a family of that name, in any case. QFontDatabase::hasFamily would
// first run the name through fontconfig's whole configuration, which costs as much as a font
// match for each name asked for; the family's styles are looked up in Qt's own table.
bool machineHasFamily(const QString& family) {
    return !QFontDatabase::styles(family).isEmpty();
}

}  // namespace

void substituteDesignFaces() {
    for (const char* face : {"MS Sans Serif", "System"}) {
        QFont::insertSubstitutions(QString::fromLatin1(face), similarFaces());
    }
}

QString drawableDesignFace(const QString& face) {
    // Asking Qt for a family the machine lacks makes it search fontconfig's fallbacks for
    // every font made with it, which costs much with thousands of fonts; so the face is
    // resolved once.
    static QHash<QString, QString> resolved;
    const auto it = resolved.constFind(face);
    if (it != resolved.constEnd()) {
        return it.value();
    }
    QString drawable = face;
    if (!machineHasFamily(face)) {
        for (const QString& similar : similarFaces()) {
            if (machineHasFamily(similar)) {
                drawable = similar;
                break;
            }
        }
    }
    resolved.insert(face, drawable);
    return drawable;
}

QFont designFont(const QString& face, int designPixelHeight, bool bold) {
    QFont font(drawableDesignFace(face));
    font.setPixelSize(std::max(1, designToScreen(designPixelHeight)));
    font.setBold(bold);
    return font;
}

}  // namespace glyphora
