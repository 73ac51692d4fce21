#pragma once
// The About box.

#include <QDialog>

class QPushButton;

namespace glyphora {

class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget* parent = nullptr);
    QPushButton* cmdOK;
    void cmdOKClick();
};

}  // namespace glyphora
