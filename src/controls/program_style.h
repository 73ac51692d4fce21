#pragma once
// The program's style: the platform's own, with two pictures read as the program reads its own.
//
// - The menu bar's overflow icon is read only when it is first drawn. A menu bar asks for it
//   when it is made, and the platform style reads the icon's files by asking every image
//   plug-in whether it knows them, which loads all the plug-ins at start. The overflow button
//   shows only when the menus do not fit, which in this program's window of a fixed size they
//   do.
// - The Fusion style draws a group box's frame from a PNG picture that it reads by asking the
//   image plug-ins' descriptions whether one of them knows it, which reads every plug-in file
//   at the first paint. The frame is drawn here as Fusion draws it, from the same picture read
//   as PNG.

#include <QPixmap>
#include <QProxyStyle>
#include <optional>

namespace glyphora {

class ProgramStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    // Fusion's group box frame, read when a frame is first drawn.
    const QPixmap& fusionGroupBoxPicture() const;

    mutable std::optional<QPixmap> groupBoxPicture_;
};

}  // namespace glyphora
