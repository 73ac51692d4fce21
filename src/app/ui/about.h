#pragma once
// The About box and the splash window.

#include <QDialog>
#include <QWidget>

class QPushButton;

namespace glyphora {

class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget* parent = nullptr);
    QPushButton* cmdOK;
    void cmdOKClick();
};

// A borderless window without a caption, centred on the screen, showing the program's picture
// while the main window is built.
class TfrmSplash : public QWidget {
    Q_OBJECT
public:
    TfrmSplash();
};

}  // namespace glyphora
