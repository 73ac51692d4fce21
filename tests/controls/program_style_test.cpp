// The program's style: a menu bar made under it loads no image plug-in, and its overflow icon,
// once drawn, is the platform style's own.
#include "controls/program_style.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QMenuBar>

namespace glyphora {
namespace {

bool anImagePluginIsLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    EXPECT_TRUE(maps.open(QIODevice::ReadOnly));
    return maps.readAll().contains("/imageformats/");
}

// One test, in this order: drawing the icon loads the plug-ins.
TEST(ProgramStyleTest, TheMenuBarsOverflowIconIsReadWhenItIsFirstDrawn) {
    ASSERT_FALSE(anImagePluginIsLoaded()) << "loaded before the test began";
    QApplication::setStyle(new ProgramStyle);
    QMenuBar bar;
    bar.addMenu(QStringLiteral("&File"));
    bar.show();
    EXPECT_FALSE(anImagePluginIsLoaded());

    const auto* program = qobject_cast<QProxyStyle*>(QApplication::style());
    ASSERT_NE(program, nullptr);
    const QStyle* platform = program->baseStyle();
    for (QStyle::StandardPixmap which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QIcon deferred = QApplication::style()->standardIcon(which);
        const QIcon direct = platform->standardIcon(which);
        EXPECT_EQ(deferred.availableSizes(), direct.availableSizes());
        for (int size : {8, 16, 32}) {
            EXPECT_EQ(deferred.pixmap(size).toImage(), direct.pixmap(size).toImage()) << size;
            EXPECT_EQ(deferred.actualSize(QSize(size, size)), direct.actualSize(QSize(size, size)));
        }
    }
    // Other icons are the platform style's, as they were.
    EXPECT_EQ(QApplication::style()->standardIcon(QStyle::SP_DirIcon).pixmap(16).toImage(),
              platform->standardIcon(QStyle::SP_DirIcon).pixmap(16).toImage());
}

}  // namespace
}  // namespace glyphora
