// A size box as assistive technology sees it, through Qt's accessibility bridge: its value, its
// range and its step, read and set; and the value within its range that a sample's size takes.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QSignalSpy>
#include <optional>

#include "controls/spin_edit.h"

namespace glyphora {
namespace {

// Gives null when Qt has no accessible interface for the box, or when that interface has no value
// part, so a test can assert on the result. Qt's accessibility cache owns what is returned, so
// callers do not delete it.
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
    // The reading is not held to the range: 70 is told as it stands although the maximum is 60.
    // Empty text reads as the minimum, 4, and not as the starting 24.
    EXPECT_EQ(value->currentValue(), QVariant(70));
    box.setText(QString());
    EXPECT_EQ(value->currentValue(), QVariant(4));
}

struct SetCase {
    int set;
    const char* text;  // the box's text afterwards
};

class SpinEditAccessibleSet : public testing::TestWithParam<SetCase> {};

// The box starts at 12, which no case sets, so each set really alters the text. A value outside 4
// to 20 goes to the nearer end, 21 to 20 and -3 to 4, and still raises Change once.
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

struct InRangeCase {
    const char* text;
    std::optional<int> inRange;  // the value a sample takes, none when its size stays
};

// GoogleTest finds this by the argument's type when it prints a case; the quotes keep the empty
// and the padded texts readable.
void PrintTo(const InRangeCase& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

class SpinEditValueInRange : public testing::TestWithParam<InRangeCase> {};

TEST_P(SpinEditValueInRange, ReadsTheTextAndChecksItAgainstTheRange) {
    const QString text = QString::fromUtf8(GetParam().text);
    EXPECT_EQ(spinEditValueInRange(text, 4, 20), GetParam().inRange);
    SpinEdit box(4, 20, 12);
    box.setText(text);
    EXPECT_EQ(box.valueInRange(), GetParam().inRange);
}

TEST_P(SpinEditValueInRange, SetsTheSizeOfAControlsFontOrLeavesIt) {
    SpinEdit box(4, 20, 12);
    QWidget memo;
    // No case expects 9, so a size that stayed cannot be mistaken for one taken from the box. Bold
    // and italic are set to show that the rest of the font survives.
    QFont font(QStringLiteral("DejaVu Sans"), 9);
    font.setBold(true);
    font.setItalic(true);
    memo.setFont(font);
    box.setText(QString::fromUtf8(GetParam().text));
    setPointSizeFrom(box, memo);
    EXPECT_EQ(memo.font().pointSize(), GetParam().inRange.value_or(9));
    EXPECT_EQ(memo.font().family(), QStringLiteral("DejaVu Sans"));
    EXPECT_TRUE(memo.font().bold());
    EXPECT_TRUE(memo.font().italic());
}

// A whole number outside 4 to 20 gives none, so "-5" leaves the size alone. Text that does not
// read as a whole number gives the minimum instead, so "-" and "1.5" are 4.
INSTANTIATE_TEST_SUITE_P(
    Texts, SpinEditValueInRange,
    testing::Values(InRangeCase{"12", 12}, InRangeCase{"4", 4}, InRangeCase{"20", 20},
                    InRangeCase{"3", std::nullopt}, InRangeCase{"21", std::nullopt},
                    InRangeCase{"0", std::nullopt}, InRangeCase{"-5", std::nullopt},
                    InRangeCase{"70", std::nullopt}, InRangeCase{"", 4}, InRangeCase{"-", 4},
                    InRangeCase{"1.5", 4}, InRangeCase{" 7 ", 7}, InRangeCase{"+7", 7},
                    InRangeCase{"007", 7}));

// 60 is taken here, though a box of 4 to 20 would refuse it.
TEST(SpinEditRange, TheValueInRangeGoesByTheBoxsOwnRange) {
    SpinEdit wide(4, 60, 24);
    wide.setText(QStringLiteral("60"));
    EXPECT_EQ(wide.valueInRange(), 60);
    wide.setText(QStringLiteral("61"));
    EXPECT_EQ(wide.valueInRange(), std::nullopt);
    wide.setText(QString());
    EXPECT_EQ(wide.valueInRange(), 4);
}

}  // namespace
}  // namespace glyphora
