#pragma once
// The progress dialog of an installation: how many fonts are selected, how many are installed so
// far, and Cancel. Shown without blocking the main window; created hidden at start and shown
// again for every installation.

#include <QDialog>

#include "install/font_installation.h"
#include "install/install_state.h"

class QLabel;
class QPushButton;

namespace glyphora {

class TfrmInstalling : public QDialog, public InstallProgress {
    Q_OBJECT
  public:
    explicit TfrmInstalling(InstallState& state, QWidget* parent = nullptr);

    QLabel* lblSelected;
    QLabel* lblInstalled;
    QPushButton* cmdCancel;

    // Sets InstallCancelRequested: the running installation stops after the font it handles.
    void cmdCancelClick();

    void begin(int selectedCount) override;
    void showInstalled(int installedCount) override;
    void end() override;

  private:
    InstallState& state_;
};

}  // namespace glyphora
