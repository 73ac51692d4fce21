/*
 * Builds a small progress window and shows the captions a print run hands it. Cancelling goes the
 * other way, as a signal: the click only emits CancelRequested, and the window stays up until it
 * is hidden.
 */
#include "printing/ui/printing_dialog.h"

#include <QLabel>
#include <QPushButton>

#include "controls/control_factory.h"
#include "controls/design_geometry.h"
#include "controls/window_style.h"

namespace glyphora {

TfrmPrinting::TfrmPrinting(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmPrinting"));
    setWindowTitle(QStringLiteral("Printing"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // Modeless, so the main window still takes input during a run.
    setModal(false);
    setFont(controlFont(true));
    setBackground(this, kSilver);
    resizeTo(this, 284, 136);
    // Freezes the size that is current at this moment, so it has to follow resizeTo.
    setFixedSize(size());
    lblSelected = makeProgressLine(this, "lblSelected", QStringLiteral("Fonts Selected:"), 16);
    lblPrinted = makeProgressLine(this, "lblPrinted", QStringLiteral("Printed:"), 44);
    cmdCancel = named(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
    placeAt(cmdCancel, 100, 88, 89, 33);
    connect(cmdCancel, &QPushButton::clicked, this, &TfrmPrinting::cmdCancelClick);
}

void TfrmPrinting::cmdCancelClick() {
    emit CancelRequested();
}

void TfrmPrinting::setSelectedCaption(const QString& text) {
    lblSelected->setText(text);
}

void TfrmPrinting::setPrintedCaption(const QString& text) {
    lblPrinted->setText(text);
}

void TfrmPrinting::showProgress() {
    // Placed anew on each showing and before it becomes visible, so it does not jump on screen.
    centreOnScreen(this);
    show();
}

}  // namespace glyphora
