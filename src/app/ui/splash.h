#pragma once
// The splash window.

#include <QWidget>

namespace glyphora {

// A borderless window without a caption, centred on the screen, showing the program's picture
// while the main window is built.
class TfrmSplash : public QWidget {
    Q_OBJECT
  public:
    TfrmSplash();
};

}  // namespace glyphora
