#include "controls/gauge.h"

#include <QPainter>

namespace glyphora {

Gauge::Gauge(QWidget* parent) : QProgressBar(parent) {
    setRange(0, 100);
    setValue(0);
    setTextVisible(true);
    // The gauge paints every pixel itself: nothing under it needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Gauge::setProgress(int percent) {
    if (percent != value()) {
        // A progress bar paints itself at once when its value changes; a loop that sets it
        // between small items would wait for that paint each time. With updates held, the new
        // value is only marked for the next paint, which the loop's message pump brings.
        setUpdatesEnabled(false);
        setValue(percent);
        setUpdatesEnabled(true);
        update();
    }
}

void Gauge::setColours(const QColor& foreground, const QColor& background) {
    foreground_ = foreground;
    background_ = background;
    update();
}

void Gauge::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QRect all = rect();
    const int span = std::max(1, maximum() - minimum());
    QRect filled = all;
    filled.setWidth(all.width() * (value() - minimum()) / span);
    const QString text = QString::number(value()) + QLatin1Char('%');

    painter.fillRect(all, background_);
    painter.setPen(foreground_);
    painter.drawText(all, Qt::AlignCenter, text);
    painter.setClipRect(filled);
    painter.fillRect(filled, foreground_);
    painter.setPen(background_);
    painter.drawText(all, Qt::AlignCenter, text);
}

}  // namespace glyphora
