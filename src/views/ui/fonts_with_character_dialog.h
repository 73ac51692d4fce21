#pragma once
// The small dialog "Fonts with this character": the fonts of the Main page's list that have
// the character, by family name in the list's order. Double-clicking a font, or Enter on it,
// makes it the current font (the step the page gives) and closes the dialog.

#include <QDialog>
#include <QStringList>
#include <functional>

class QLabel;
class QListWidget;
class QPushButton;

namespace glyphora {

class FontsWithCharacterDialog : public QDialog {
    Q_OBJECT
public:
    FontsWithCharacterDialog(QWidget* parent, std::function<void(const QString&)> makeCurrent);

    // Shows the fonts with the character described by `character` ("U+0416 Ж").
    void showFonts(const QString& character, const QStringList& fonts);

    QLabel* lblFontsCaption;
    QListWidget* lstFontsWithChar;
    QPushButton* cmdClose;

private:
    void fontActivated(const QString& font);

    std::function<void(const QString&)> makeCurrent_;
};

}  // namespace glyphora
