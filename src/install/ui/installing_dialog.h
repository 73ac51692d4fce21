#pragma once
// The progress dialog of an installation: how many fonts are selected, how many are installed so
// far, and Cancel. Shown without blocking the main window; created hidden at start and shown
// again for every installation.

#include <QDialog>

#include "app/mainform_state.h"
#include "install/font_installation.h"

class QLabel;
class QPushButton;

namespace glyphora {

class TfrmInstalling : public QDialog, public InstallProgress {
    Q_OBJECT
  public:
    explicit TfrmInstalling(MainformState& state, QWidget* parent = nullptr);

    QLabel* lblSelected;
    QLabel* lblInstalled;
    QPushButton* cmdCancel;

    // Sets InstallCancelRequested: the running installation stops after the font it handles.
    void cmdCancelClick();

    void begin(int selectedCount) override;
    void showInstalled(int installedCount) override;
    void end() override;

  private:
    MainformState& state_;
};

}  // namespace glyphora
