#pragma once
// Small helpers that make a named control at its design place.

#include <QString>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace glyphora {

class SpinEdit;

template <typename T>
T* named(T* control, const char* name) {
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

// A label at its design place, sized to its caption.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption, int x, int y);
// A label right-aligned to end at design x `right`.
QLabel* makeRightAlignedLabel(QWidget* parent, const char* name, const QString& caption,
                              int right, int y, int width);
// A line of a progress dialog: 17-pixel text centred in a 261-pixel line at design y.
QLabel* makeProgressLine(QWidget* parent, const char* name, const QString& caption, int y);
QCheckBox* makeCheckBox(QWidget* parent, const char* name, const QString& caption, int x, int y,
                        int width);
// A push button at its design place and size.
QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, int x, int y,
                        int width, int height);
// A size box of the range `minValue`–`maxValue` showing `value`, at its design place and size,
// with the name assistive technology reads.
SpinEdit* makeSizeBox(QWidget* parent, const char* name, int minValue, int maxValue, int value,
                      int x, int y, int width, int height, const QString& accessibleName);
// A sample memo filling its panel of design size `panelWidth` × `panelHeight` within the panel's
// 2-pixel border: no frame of its own, lines wrapped at its width, Tab going on to the next
// control, and its text laid out in a font only from its first paint on (sample_memo.h).
QPlainTextEdit* makeSampleMemo(QWidget* panel, const char* name, int panelWidth, int panelHeight);

}  // namespace glyphora
