#pragma once
// The program's style: the platform's own, except that the menu bar's overflow icon is read
// only when it is first drawn.
//
// A menu bar asks for that icon when it is made, and the platform style reads the icon's files
// by asking every image plug-in whether it knows them, which loads all the plug-ins at start.
// The overflow button shows only when the menus do not fit, which in this program's window of
// a fixed size they do.

#include <QProxyStyle>

namespace glyphora {

class ProgramStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace glyphora
