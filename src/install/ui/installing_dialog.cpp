/*
 * Shows the progress of an installation through the InstallProgress calls: `begin` resets both
 * lines and opens the dialog, `showInstalled` updates the second line, and `end` hides the dialog
 * for reuse. Cancel travels the other way, as a flag in the shared InstallState that nothing in
 * this class clears.
 */
#include "install/ui/installing_dialog.h"

#include <QLabel>
#include <QPushButton>

#include "controls/control_factory.h"
#include "controls/design_geometry.h"
#include "controls/window_style.h"

namespace glyphora {
TfrmInstalling::TfrmInstalling(InstallState& state, QWidget* parent)
    : QDialog(parent), state_(state) {
    setObjectName(QStringLiteral("frmInstalling"));
    setWindowTitle(QStringLiteral("Installing Fonts"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setModal(false);
    setFont(controlFont(false));
    resizeTo(this, 292, 167);
    // Comes after resizeTo, because size() must already be the design size when it is fixed.
    setFixedSize(size());
    lblSelected = makeProgressLine(this, "lblSelected", QStringLiteral("Fonts Selected:"), 16);
    lblInstalled = makeProgressLine(this, "lblInstalled", QStringLiteral("Installed:"), 44);
    cmdCancel = named(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
    cmdCancel->setFont(controlFont(true));
    placeAt(cmdCancel, 100, 88, 89, 33);
    connect(cmdCancel, &QPushButton::clicked, this, &TfrmInstalling::cmdCancelClick);
    centreOnScreen(this);
}

void TfrmInstalling::cmdCancelClick() {
    // Only asks for the stop; the dialog stays open until `end` is called.
    state_.InstallCancelRequested = true;
}

void TfrmInstalling::begin(int selectedCount) {
    lblSelected->setText(fontsSelectedCaption(selectedCount));
    // The dialog is reused, so without this the last count of the previous installation would
    // show.
    lblInstalled->setText(installedCaption(0));
    show();
    raise();
}

void TfrmInstalling::showInstalled(int installedCount) {
    lblInstalled->setText(installedCaption(installedCount));
}

void TfrmInstalling::end() {
    hide();
}

}  // namespace glyphora
