#pragma once
// A horizontal gauge: a bar that fills from the left in the foreground colour over the
// background colour, without a border, with its percentage in the middle, drawn in the
// background colour over the filled part and in the foreground colour over the rest.

#include <QColor>
#include <QProgressBar>

namespace glyphora {

class Gauge : public QProgressBar {
    Q_OBJECT
  public:
    explicit Gauge(QWidget* parent = nullptr);

    int Progress() const { return value(); }
    // Sets the progress (0 to 100); the gauge is painted again at the next chance.
    void setProgress(int percent);

    void setColours(const QColor& foreground, const QColor& background);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor foreground_ = Qt::black;
    QColor background_ = Qt::white;
};

}  // namespace glyphora
