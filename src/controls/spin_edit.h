#pragma once
// A size box: a number field with up and down arrows whose value is its text read as a whole
// number, or the minimum when the text is no whole number. A typed value outside the range
// stays in the box, and raises Change, until the box loses the focus; it is then brought to the
// nearest bound, which changes the text and raises Change again. The up and down arrows step
// the value; the page keys do not, and go on to the box's parents.
//
// Assistive technology reads the value, the range and the step, and sets the value, through
// Qt's accessible spin box, whose value interface goes by the properties below; a value set
// there is brought into the range, as the arrows would.
//
// A sample that takes its size from a box follows the value while it lies within the range
// (an empty text reads as the minimum, so it is taken too) and keeps its size while a typed
// value outside the range waits in the box.

#include <QAbstractSpinBox>
#include <optional>

namespace glyphora {

class SpinEdit : public QAbstractSpinBox {
    Q_OBJECT
    Q_PROPERTY(int value READ Value WRITE setValueInRange)
    Q_PROPERTY(int minimum READ MinValue CONSTANT)
    Q_PROPERTY(int maximum READ MaxValue CONSTANT)
    Q_PROPERTY(int stepSize READ stepSize CONSTANT)
public:
    SpinEdit(int minValue, int maxValue, int value, QWidget* parent = nullptr);

    int MinValue() const { return minValue_; }
    int MaxValue() const { return maxValue_; }
    // What one press of an arrow adds or takes away.
    static int stepSize() { return 1; }
    // The text as a whole number, or MinValue when it is none; not limited to the range.
    int Value() const;
    // Value while it lies within the range; none while it lies outside.
    std::optional<int> valueInRange() const;
    void setValue(int value);
    // Sets the value brought to the nearest bound when it lies outside the range.
    void setValueInRange(int value);
    QString text() const;
    void setText(const QString& text);

    QSize sizeHint() const override;

signals:
    // Raised at every change of the text, by typing, by the arrows or by the program.
    void Change();

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    void stepBy(int steps) override;
    StepEnabled stepEnabled() const override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Brings a value outside the range to the nearest bound.
    void clampToRange();

    int minValue_;
    int maxValue_;
};

// The text of a size box read as a whole number, or `minValue` when it is none.
int spinEditValue(const QString& text, int minValue);
// The same value when it lies within `minValue`–`maxValue`; none when it lies outside.
std::optional<int> spinEditValueInRange(const QString& text, int minValue, int maxValue);

// Sets the point size of the control's font to the box's value while that lies within the
// box's range; outside it the size stays as it was. The rest of the font stays.
void setPointSizeFrom(const SpinEdit& sizeBox, QWidget& control);

}  // namespace glyphora
