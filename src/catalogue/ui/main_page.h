#pragma once
// The controls of the Main page, laid out at their design places: the font list, the detail
// pane, the print options (made by the print run's side) and the command buttons.

#include <QWidget>
#include <functional>

#include "system/printer_canvas.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace glyphora {

class SpinEdit;

class MainPage : public QWidget {
    Q_OBJECT
  public:
    // `makePrintOptions` makes the print options group on the page, in the Tab order after the
    // detail pane and before the command buttons.
    explicit MainPage(const std::function<void(QWidget& page)>& makePrintOptions = {},
                      QWidget* parent = nullptr);

    // The style that the sample's Bold and Italic boxes ask for.
    FontStyles sampleStyle() const;

    QLabel* lblFonts;
    QLabel* lblSelected;
    QLabel* lblSample;
    QFrame* Panel1;
    QListWidget* lstFonts;
    QFrame* Panel2;
    QPlainTextEdit* memDispFont;
    QLabel* lblFontType;
    QLabel* lblStyles;
    QGroupBox* GroupBox4;
    SpinEdit* spnPointSize;
    QCheckBox* chkSampleBold;
    QCheckBox* chkSampleItalic;

    QGroupBox* GroupBox5;
    QPushButton* cmdHeadingFont;
    QPushButton* cmdSelectAll;
    QPushButton* cmdPrintSetup;
    QPushButton* cmdPrint;

  private:
    void buildFontList();
    void buildDetailPane();
    void buildCommandButtons();
};

}  // namespace glyphora
