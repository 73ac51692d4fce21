#pragma once
// A scroll box whose vertical range is set by the program, not computed from its contents.
// The range is the scrollable height in pixels; the position is held between 0 and the range
// less the visible height (0 when that is negative), and the contents move to match. There is
// no horizontal scrolling. The box takes no keyboard focus and so scrolls by no key itself.

#include <QAbstractScrollArea>

namespace glyphora {

class ScrollBox : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit ScrollBox(QWidget* parent = nullptr);

    // The contents, placed at the box's left edge.
    void setWidget(QWidget* contents);
    QWidget* widget() const { return contents_; }

    int VertRange() const { return range_; }
    void setVertRange(int range);
    int VertPosition() const;
    void setVertPosition(int position);
    // The height of the visible part.
    int visibleHeight() const;

protected:
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateBar();

    QWidget* contents_ = nullptr;
    int range_ = 0;
};

}  // namespace glyphora
