#pragma once
// The controls of the Main page, laid out at their design places: the font list, the detail
// pane, the print options and the command buttons. Handlers live with their subsystems.

#include <QWidget>
#include <array>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace glyphora {

class SpinEdit;

// One check box of the paragraph point sizes with its size.
struct ParaSizeBox {
    QCheckBox* box = nullptr;
    float pointSize = 0.0f;
};

class MainPage : public QWidget {
    Q_OBJECT
public:
    explicit MainPage(QWidget* parent = nullptr);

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

    QFrame* Panel3;
    QCheckBox* chkBold;
    QCheckBox* chkItalic;
    QCheckBox* chkSample;
    SpinEdit* spnSampleSize;
    QCheckBox* chkCharChart;
    QCheckBox* chkFullPage;
    QCheckBox* chkPara;
    QGroupBox* GroupBox3;
    // chkPara7 to chkPara14 in the order of the paragraph sizes, 7 to 14.
    std::array<ParaSizeBox, 13> paraSizes;

    QGroupBox* GroupBox5;
    QPushButton* cmdHeadingFont;
    QPushButton* cmdSelectAll;
    QPushButton* cmdPrintSetup;
    QPushButton* cmdPrint;

private:
    void buildFontList();
    void buildDetailPane();
    void buildPrintOptions();
    void buildCommandButtons();
};

}  // namespace glyphora
