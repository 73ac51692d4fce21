#pragma once
// The view's text canvas on a QPainter: faces are resolved as the drawing code does everywhere,
// and text is drawn with its top-left corner at the given point.

#include <QFont>
#include <QHash>

#include "system/font_services.h"
#include "views/selected_fonts_layout.h"

class QPainter;

namespace glyphora {

class PainterTextCanvas : public TextCanvas {
public:
    PainterTextCanvas(QPainter& painter, const FontServices& fonts);

    void setFont(const QString& faceName, int pointSize, bool bold, bool italic) override;
    void textOut(int x, int y, const QString& text) override;

private:
    QPainter& painter_;
    const FontServices& fonts_;
    // Faces resolved during this drawing, by face name, size and style.
    QHash<QString, QFont> resolved_;
};

}  // namespace glyphora
