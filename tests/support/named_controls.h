#pragma once
// A window's control found by its object name, as a tool from outside finds it. A missing control
// fails the test that asked for it.

#include <gtest/gtest.h>

#include <QObject>
#include <QString>

namespace glyphora::test {

template <typename T>
T* control(const QObject& parent, const QString& name) {
    T* found = parent.findChild<T*>(name);
    EXPECT_NE(found, nullptr) << "no control named " << name.toStdString();
    return found;
}

}  // namespace glyphora::test
