#pragma once
// The controls of the Large Sample, Font Map and Show All Selected pages, at their design
// places. What they show is done by the pages' handlers.

#include <QWidget>

class QCheckBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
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

class FontMapPage : public QWidget {
    Q_OBJECT
public:
    explicit FontMapPage(QWidget* parent = nullptr);

    // Makes the character grid in its panel; until then both are null.
    void makeGrid();

    QLabel* lblGridHeading;
    QFrame* Panel5 = nullptr;
    QTableWidget* grdFontMap = nullptr;
    // The two captions follow the accelerator rule: "&&" shows one "&".
    QLabel* lblCurrChar;
    QLabel* pnlCurrChar;
    QCheckBox* chkGridBold;
    QCheckBox* chkGridItalic;
};

class ShowAllPage : public QWidget {
    Q_OBJECT
public:
    explicit ShowAllPage(QWidget* parent = nullptr);

    QLabel* Label4;
    QLabel* Label3;
    SpinEdit* spnSelected;
    QFrame* Panel6;
    ScrollBox* ScrollBox1;
    PaintBox* pbxSelected;
};

}  // namespace glyphora
