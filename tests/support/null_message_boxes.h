#pragma once
// Message boxes that show nothing and answer every question No. The message boxes of the tests
// and benchmarks derive from them and answer only what they script.

#include "system/user_interaction.h"

namespace glyphora::test {

class NullMessageBoxes : public MessageBoxes {
public:
    void information(const QString&) override {}
    void warning(const QString&) override {}
    void error(const QString&) override {}
    bool confirm(const QString&) override { return false; }
};

}  // namespace glyphora::test
