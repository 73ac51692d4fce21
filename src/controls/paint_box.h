#pragma once
// A paint box: a plain surface whose picture is drawn by its Paint handler. While Paint runs,
// Canvas() is the painter on the surface and paintRect() the part the platform asked for;
// outside a paint request there is no canvas.

#include <QRect>
#include <QWidget>

class QPainter;

namespace glyphora {

class PaintBox : public QWidget {
    Q_OBJECT
public:
    explicit PaintBox(QWidget* parent = nullptr);

    QPainter* Canvas() const { return canvas_; }
    QRect paintRect() const { return paintRect_; }

signals:
    // Raised whenever the surface, or a part of it, is to be drawn; the surface is erased first.
    void Paint();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPainter* canvas_ = nullptr;
    QRect paintRect_;
};

}  // namespace glyphora
