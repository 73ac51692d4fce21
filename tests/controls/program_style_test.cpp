// The program's style: a menu bar made under it loads no image plug-in, and its overflow icon,
// once drawn, is the platform style's own; group boxes look as the platform style draws them.
#include "controls/program_style.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QStyleFactory>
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

// The same box drawn by Fusion itself and by the program's style over Fusion.
TEST(ProgramStyleTest, GroupBoxesLookAsFusionDrawsThem) {
    struct Box {
        QString title;
        bool checkable;
    };
    QStyle* fusion = QStyleFactory::create(QStringLiteral("fusion"));
    ASSERT_NE(fusion, nullptr);
    ProgramStyle program;
    for (const Box& shape : {Box{QString(), false}, Box{QStringLiteral(" Paragraph Point Sizes "), false},
                             Box{QStringLiteral("Checked"), true}, Box{QString(), true}}) {
        const auto drawn = [&shape](QStyle* style) {
            QGroupBox box(shape.title);
            box.setCheckable(shape.checkable);
            box.setStyle(style);
            box.resize(180, 90);
            return box.grab().toImage();
        };
        EXPECT_EQ(drawn(&program), drawn(fusion)) << shape.title.toStdString() << shape.checkable;
    }
    delete fusion;
}

}  // namespace
}  // namespace glyphora
