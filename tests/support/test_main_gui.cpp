// Test main for windows and the platform layer: seals the environment before Qt or fontconfig
// look at fonts, then runs the tests inside a QApplication on the platform the test command
// chose (offscreen), drawing text as the program does.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/font_engine_match.h"
#include "platform/qfont_for_face.h"
#include "support/sealed_environment.h"

int main(int argc, char** argv) {
    glyphora::test::SealedEnvironment sealed;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    glyphora::synthesizeBoldAtEverySize();
    glyphora::matchFontEnginesByFile();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Glyphora"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
