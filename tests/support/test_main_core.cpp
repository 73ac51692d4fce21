// Test main for the logic: seals the environment, then runs the tests.
#include <gtest/gtest.h>

#include "support/sealed_environment.h"

int main(int argc, char** argv) {
    glyphora::test::SealedEnvironment sealed;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
