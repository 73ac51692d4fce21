// A size box as assistive technology sees it, through Qt's accessibility bridge: its value, its
// range and its step, read and set.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QSignalSpy>

#include "controls/spin_edit.h"

namespace glyphora {
namespace {

QAccessibleValueInterface* valueInterfaceOf(SpinEdit& box) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&box);
    return accessible != nullptr ? accessible->valueInterface() : nullptr;
}

TEST(SpinEditAccessibility, TellsItsValueRangeAndStep) {
    SpinEdit box(4, 60, 24);
    QAccessibleValueInterface* value = valueInterfaceOf(box);
    ASSERT_TRUE(value);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&box)->role(), QAccessible::SpinBox);
    EXPECT_EQ(value->currentValue(), QVariant(24));
    EXPECT_EQ(value->minimumValue(), QVariant(4));
    EXPECT_EQ(value->maximumValue(), QVariant(60));
    EXPECT_EQ(value->minimumStepSize(), QVariant(1));
    // What the box reads is what is told: a typed value, and a text that is no number.
    box.setText(QStringLiteral("70"));
    EXPECT_EQ(value->currentValue(), QVariant(70));
    box.setText(QString());
    EXPECT_EQ(value->currentValue(), QVariant(4));
}

struct SetCase {
    int set;
    const char* text;  // the box's text afterwards
};

class SpinEditAccessibleSet : public testing::TestWithParam<SetCase> {};

TEST_P(SpinEditAccessibleSet, SetsTheValueWithinTheRangeAndRaisesChange) {
    SpinEdit box(4, 20, 12);
    QSignalSpy changes(&box, &SpinEdit::Change);
    valueInterfaceOf(box)->setCurrentValue(GetParam().set);
    EXPECT_EQ(box.text(), QString::fromUtf8(GetParam().text));
    EXPECT_EQ(changes.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Values, SpinEditAccessibleSet,
                         testing::Values(SetCase{15, "15"}, SetCase{4, "4"}, SetCase{20, "20"},
                                         SetCase{21, "20"}, SetCase{-3, "4"}));

}  // namespace
}  // namespace glyphora
