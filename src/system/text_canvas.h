#pragma once
// The drawing surface of the Show All Selected view: a current font and text drawn with its
// top-left corner at (x, y). The platform draws it on a QPainter (platform/painter_text_canvas).

#include <QString>

namespace glyphora {

class TextCanvas {
public:
    virtual ~TextCanvas() = default;
    virtual void setFont(const QString& faceName, int pointSize, bool bold, bool italic) = 0;
    virtual void textOut(int x, int y, const QString& text) = 0;
};

}  // namespace glyphora
