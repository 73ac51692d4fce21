/*
 * Builds a borderless window in its constructor: 470 by 121 on blue, with the splash picture
 * scaled into a label that leaves a margin of 9 at the left, top and right.
 */
#include "app/ui/splash.h"

#include <QLabel>
#include <QPixmap>

#include "controls/design_geometry.h"
#include "controls/png_pictures.h"
#include "controls/window_style.h"

namespace glyphora {

TfrmSplash::TfrmSplash() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmSplash"));
    resizeTo(this, 470, 121);
    setBackground(this, Qt::blue);
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    placeAt(picture, 9, 9, 452, 104);
    picture->setScaledContents(true);
    picture->setPixmap(readPng(QStringLiteral(":/splash/splash.png")));
    centreOnScreen(this);
}

}  // namespace glyphora
