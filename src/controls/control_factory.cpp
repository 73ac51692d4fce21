/*
 * Builds controls in one pattern: the widget is constructed with its parent, which as a Qt parent
 * also deletes it, then named, then positioned through the design geometry helpers. Coordinates
 * and sizes come in as design pixels and are scaled there, so callers must not scale them first.
 */
#include "controls/control_factory.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "controls/design_geometry.h"
#include "controls/sample_memo.h"
#include "controls/spin_edit.h"

namespace glyphora {

QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption, int x, int y) {
    auto* label = named(new QLabel(caption, parent), name);
    moveTo(label, x, y);
    // The size comes from the caption in the font the label has now; a later change of font or
    // text does not resize it.
    label->adjustSize();
    return label;
}

QLabel* makeRightAlignedLabel(QWidget* parent, const char* name, const QString& caption,
                              int right, int y, int width) {
    auto* label = named(new QLabel(caption, parent), name);
    // With right 200 and width 80 the label starts at 120. Since both edges are scaled, labels
    // sharing `right` end at the same screen pixel whatever their widths.
    placeAt(label, right - width, y, width, 20);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QLabel* makeProgressLine(QWidget* parent, const char* name, const QString& caption, int y) {
    auto* label = named(new QLabel(caption, parent), name);
    label->setFont(designFont(QStringLiteral("MS Sans Serif"), 17, false));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    placeAt(label, 8, y, 261, 20);
    return label;
}

QCheckBox* makeCheckBox(QWidget* parent, const char* name, const QString& caption, int x, int y,
                        int width) {
    auto* box = named(new QCheckBox(caption, parent), name);
    placeAt(box, x, y, width, 20);
    return box;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, int x, int y,
                        int width, int height) {
    auto* button = named(new QPushButton(caption, parent), name);
    placeAt(button, x, y, width, height);
    return button;
}

SpinEdit* makeSizeBox(QWidget* parent, const char* name, int minValue, int maxValue, int value,
                      int x, int y, int width, int height, const QString& accessibleName) {
    auto* box = named(new SpinEdit(minValue, maxValue, value, parent), name);
    placeAt(box, x, y, width, height);
    box->setAccessibleName(accessibleName);
    return box;
}

QPlainTextEdit* makeSampleMemo(QWidget* panel, const char* name, int panelWidth, int panelHeight) {
    auto* memo = named(new SampleMemo(panel), name);
    // The offset of 2 and the 4 taken off leave 2 design pixels on every side: a 300 × 100 panel
    // gets a 296 × 96 memo.
    placeAt(memo, 2, 2, panelWidth - 4, panelHeight - 4);
    memo->setFrameShape(QFrame::NoFrame);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setTabChangesFocus(true);
    return memo;
}

}  // namespace glyphora
