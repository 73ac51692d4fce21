#pragma once
// The controls of the Large Sample, Font Map and Show All Selected pages, at their design
// places. What they show is done by the pages' handlers.

#include <QWidget>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace glyphora {

class PaintBox;
class ScrollBox;
class SpinEdit;

// Made on the page's sheet, which takes the page's font.
struct LargeSampleControls {
    explicit LargeSampleControls(QWidget& sheet);

    QLabel* lblLargeSample;
    QLabel* Label2;
    SpinEdit* spnLargeSample;
    QCheckBox* chkLargeBold;
    QCheckBox* chkLargeItalic;
    QFrame* Panel4;
    QPlainTextEdit* memLargeSample;
};

// Made on the page's sheet, which takes the page's font, in their Tab order: the grid, then the
// check boxes. The captions lead to the grid.
struct FontMapControls {
    explicit FontMapControls(QWidget& sheet);

    QLabel* lblGridHeading;
    QFrame* Panel5;
    QTableWidget* grdFontMap;
    // The two captions follow the accelerator rule: "&&" shows one "&".
    QLabel* lblCurrChar;
    QLabel* pnlCurrChar;
    QCheckBox* chkGridBold;
    QCheckBox* chkGridItalic;
    // After the check boxes: the character page box and the find field, each with its label
    // as its buddy, the button that lists the fonts with the found character, and the line
    // that says what the find field found.
    QLabel* lblCharPage;
    QComboBox* cboCharPage;
    QLabel* lblFindChar;
    QLineEdit* txtFindChar;
    QPushButton* cmdFontsWithChar;
    QLabel* lblFindResult;
};

// Made on the page's sheet, which takes the page's font.
struct ShowAllControls {
    explicit ShowAllControls(QWidget& sheet);

    QLabel* Label4;
    QLabel* Label3;
    SpinEdit* spnSelected;
    QFrame* Panel6;
    ScrollBox* ScrollBox1;
    PaintBox* pbxSelected;
};

}  // namespace glyphora
