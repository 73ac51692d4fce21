/*
 * Builds the sample label and text box at fixed design positions, as children that the page
 * deletes with itself.
 */
#include "install/install_page.h"

#include <QLabel>
#include <QPlainTextEdit>

#include "app/control_factory.h"
#include "app/window_style.h"
#include "platform/design_geometry.h"

namespace glyphora {

InstallPage::InstallPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("tabInstall"));
    // Child widgets inherit this font where they set none of their own.
    setFont(controlFont(true));
    lblPreviewSample = makeLabel(this, "lblPreviewSample", QStringLiteral("Sample"), 288, 290);
    memDispPreview = named(new QPlainTextEdit(this), "memDispPreview");
    placeAt(memDispPreview, 284, 310, 477, 100);
    // Long samples wrap at the box's width.
    memDispPreview->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memDispPreview->setAccessibleName(QStringLiteral("Sample of the previewed font"));
}

}  // namespace glyphora
