/*
 * Builds a small fixed-size dialog in design coordinates: four centred lines of text above an OK
 * button that closes it. The constructor does all the work, and Qt's parent links own the
 * controls.
 */
#include "app/ui/about.h"

#include <QLabel>
#include <QPushButton>

#include "app/command_line.h"
#include "controls/control_factory.h"
#include "controls/design_geometry.h"
#include "controls/window_style.h"

namespace glyphora {
namespace {

// A label centred across the box, its top at design y.
QLabel* centredLine(QWidget* parent, const QString& text, int y, const QFont& font) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The width must match the box's 326 for the text to be centred. Labels at 88 and 107 are 24
    // high and overlap by 5, so top alignment keeps their text apart.
    placeAt(label, 0, y, 326, 24);
    return label;
}

}  // namespace

TfrmAbout::TfrmAbout(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Glyphora"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setBackground(this, kAqua);
    resizeTo(this, 326, 204);
    // Freezes the size just set, so it must follow resizeTo.
    setFixedSize(size());
    QLabel* name =
        centredLine(this, QStringLiteral("Glyphora"), 24, designFont(QStringLiteral("MS Sans Serif"), 20, true));
    setTextColour(name, kNavy);
    centredLine(this, QStringLiteral("Version ") + versionNumber(), 56, controlFont(true));
    centredLine(this, QStringLiteral("Written by the Glyphora developers"), 88, controlFont(true));
    centredLine(this, QStringLiteral("Questions and reports: see the README"), 107,
                controlFont(true));
    cmdOK = named(new QPushButton(QStringLiteral("OK"), this), "cmdOK");
    placeAt(cmdOK, 119, 144, 81, 41);
    // Enter then presses OK.
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &TfrmAbout::cmdOKClick);
    centreOnScreen(this);
}

// Ends the dialog with the Accepted result, which hides the box without deleting it by default.
void TfrmAbout::cmdOKClick() { accept(); }

}  // namespace glyphora
