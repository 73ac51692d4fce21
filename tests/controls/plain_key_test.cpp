// A step for a key pressed without modifiers: run for the key alone (or from the keypad), not
// with Shift, Ctrl or Alt nor for another key; a key the step leaves goes on to the control.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <memory>

#include "controls/plain_key.h"

namespace glyphora {
namespace {

TEST(PlainKey, RunsTheStepForTheKeyWithoutModifiersAndPassesOnWhatItLeaves) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool takes;        // what the step answers
        int runs;          // how often the step ran
        const char* text;  // the field's text afterwards: "ab" when it never saw the key
    };
    const Case cases[] = {
        {Qt::Key_Delete, Qt::NoModifier, true, 1, "ab"},
        {Qt::Key_Delete, Qt::KeypadModifier, true, 1, "ab"},
        {Qt::Key_Delete, Qt::NoModifier, false, 1, "b"},
        {Qt::Key_Delete, Qt::ControlModifier, true, 0, ""},
        {Qt::Key_Delete, Qt::AltModifier, true, 0, "ab"},
        {Qt::Key_Delete, Qt::ShiftModifier | Qt::KeypadModifier, true, 0, nullptr},
        {Qt::Key_Right, Qt::NoModifier, true, 0, "ab"},
    };
    for (const Case& c : cases) {
        const auto field = std::make_unique<QLineEdit>(QStringLiteral("ab"));
        field->setCursorPosition(0);
        int runs = 0;
        onPlainKey(*field, Qt::Key_Delete, [&runs, &c] {
            ++runs;
            return c.takes;
        });
        QTest::keyClick(field.get(), c.key, c.modifiers);
        EXPECT_EQ(runs, c.runs) << c.key << " " << c.modifiers.toInt();
        if (c.text != nullptr) {
            EXPECT_EQ(field->text().toStdString(), c.text) << c.key << " " << c.modifiers.toInt();
        }
    }
}

}  // namespace
}  // namespace glyphora
