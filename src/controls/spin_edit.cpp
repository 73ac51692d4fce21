/*
 * Keeps a number field whose only state is its text: the value is read from the text anew at each
 * call, and setters write text. The line edit's change signal is passed on as Change, whoever made
 * the change. Typing is checked for its characters alone, and the range is enforced later, when
 * the arrows step or the focus leaves.
 */
#include "controls/spin_edit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

namespace glyphora {

int spinEditValue(const QString& text, int minValue) {
    bool ok = false;
    // " 12 " gives 12, while "12.5", an empty text or a number too large for an int fails to
    // convert and gives the minimum.
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? value : minValue;
}

std::optional<int> spinEditValueInRange(const QString& text, int minValue, int maxValue) {
    const int value = spinEditValue(text, minValue);
    if (value < minValue || value > maxValue) {
        return std::nullopt;
    }
    return value;
}

void setPointSizeFrom(const SpinEdit& sizeBox, QWidget& control) {
    const std::optional<int> size = sizeBox.valueInRange();
    if (!size) {
        return;
    }
    QFont font = control.font();
    font.setPointSize(*size);
    control.setFont(font);
}

SpinEdit::SpinEdit(int minValue, int maxValue, int value, QWidget* parent)
    : QAbstractSpinBox(parent), minValue_(minValue), maxValue_(maxValue) {
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    setKeyboardTracking(true);
    // Set before the signal is connected, so building the box raises no Change.
    lineEdit()->setText(QString::number(value));
    connect(lineEdit(), &QLineEdit::textChanged, this, &SpinEdit::Change);
}

int SpinEdit::Value() const { return spinEditValue(lineEdit()->text(), minValue_); }

std::optional<int> SpinEdit::valueInRange() const {
    return spinEditValueInRange(lineEdit()->text(), minValue_, maxValue_);
}

void SpinEdit::setValue(int value) { lineEdit()->setText(QString::number(value)); }

void SpinEdit::setValueInRange(int value) { setValue(std::clamp(value, minValue_, maxValue_)); }

QString SpinEdit::text() const { return lineEdit()->text(); }

void SpinEdit::setText(const QString& text) { lineEdit()->setText(text); }

QSize SpinEdit::sizeHint() const {
    QSize hint = QAbstractSpinBox::sizeHint();
    hint.setWidth(fontMetrics().horizontalAdvance(QString::number(maxValue_)) * 2 + 32);
    return hint;
}

QValidator::State SpinEdit::validate(QString& input, int& /*pos*/) const {
    // Digits, signs and the decimal separator may be typed; anything else is refused.
    const bool allowed = std::all_of(input.cbegin(), input.cend(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.' || c == u',';
    });
    // The characters are checked, not the number: "1-2" may stand in the box and reads as the
    // minimum. An empty text passes too, so the box can be cleared while typing.
    return allowed ? QValidator::Acceptable : QValidator::Invalid;
}

void SpinEdit::fixup(QString& /*input*/) const {}

void SpinEdit::stepBy(int steps) {
    // Steps start from the value as read. In a range of 1 to 100, "500" stepped down gives 499,
    // which is clamped to 100.
    const int next = std::clamp(Value() + steps * stepSize(), minValue_, maxValue_);
    // The second test catches text that differs from its value: "abc" at minimum 1, stepped down,
    // still has value 1 but is rewritten as "1".
    if (next != Value() || text() != QString::number(next)) {
        setValue(next);
    }
    lineEdit()->selectAll();
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const {
    const int value = Value();
    StepEnabled enabled = StepNone;
    if (value < maxValue_) {
        enabled |= StepUpEnabled;
    }
    if (value > minValue_) {
        enabled |= StepDownEnabled;
    }
    return enabled;
}

void SpinEdit::clampToRange() {
    const int value = Value();
    if (value < minValue_ || value > maxValue_) {
        setValue(std::clamp(value, minValue_, maxValue_));
    }
}

void SpinEdit::focusOutEvent(QFocusEvent* event) {
    // Done before the base class handles the event and reports the end of editing, so listeners
    // then find a value within the range.
    clampToRange();
    QAbstractSpinBox::focusOutEvent(event);
}

void SpinEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
        // The base class would step by ten; an ignored event travels on to the parent instead.
        event->ignore();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

}  // namespace glyphora
