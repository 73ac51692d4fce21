/*
 * Builds the dialog's caption, list and Close button, and passes the name of an activated font to
 * the callback given at construction. The constructor makes the controls and connects them;
 * showFonts then replaces the caption and the entries but does not open the dialog. An activated
 * entry goes through fontActivated and ends in accept, while Close ends in reject and leaves the
 * callback uncalled.
 */
#include "views/ui/fonts_with_character_dialog.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/control_factory.h"

namespace glyphora {

FontsWithCharacterDialog::FontsWithCharacterDialog(
    QWidget* parent, std::function<void(const QString&)> makeCurrent)
    : QDialog(parent), makeCurrent_(std::move(makeCurrent)) {
    setObjectName(QStringLiteral("dlgFontsWithChar"));
    setWindowTitle(QStringLiteral("Fonts with this character"));
    auto* layout = new QVBoxLayout(this);
    lblFontsCaption = named(new QLabel(this), "lblFontsCaption");
    lstFontsWithChar = named(new QListWidget(this), "lstFontsWithChar");
    lstFontsWithChar->setAccessibleName(QStringLiteral("Fonts with this character"));
    // With the buddy set, the "&F" in the non-empty caption lets Alt+F move the focus to the list.
    lblFontsCaption->setBuddy(lstFontsWithChar);
    cmdClose = named(new QPushButton(QStringLiteral("Close"), this), "cmdClose");
    layout->addWidget(lblFontsCaption);
    layout->addWidget(lstFontsWithChar);
    layout->addWidget(cmdClose, 0, Qt::AlignRight);
    resize(360, 320);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    // Double-click and Enter both activate an entry.
    connect(lstFontsWithChar, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { fontActivated(item->text()); });
}

void FontsWithCharacterDialog::showFonts(const QString& character, const QStringList& fonts) {
    QString caption = fonts.isEmpty()
                          ? QStringLiteral("No font of the list has %1.").arg(character)
                          : QStringLiteral("&Fonts of the list that have %1 (%2); double-click "
                                           "one to make it the current font:")
                                .arg(character)
                                .arg(fonts.size());
    lblFontsCaption->setText(caption);
    lstFontsWithChar->clear();
    lstFontsWithChar->addItems(fonts);
    // Row -1 means no current row, for an empty list; otherwise the first font is current, so
    // Enter works on it at once.
    lstFontsWithChar->setCurrentRow(fonts.isEmpty() ? -1 : 0);
    lstFontsWithChar->setFocus();
}

void FontsWithCharacterDialog::fontActivated(const QString& font) {
    // The dialog is already closed as accepted when the callback starts its work.
    accept();
    makeCurrent_(font);
}

}  // namespace glyphora
