#pragma once
// The print options group of the Main page (Panel3, "Print Options"): the style of the printed
// samples, the five printouts with the print size of the sample text and the comparison sheet,
// and the paragraph point sizes.
// It is made on the page at its design place; the print run reads its boxes through it.

#include <array>

#include "printing/print_options.h"

class QCheckBox;
class QFrame;
class QWidget;

namespace glyphora {

class SpinEdit;

class PrintOptionsPanel {
  public:
    // Makes the group and its controls on `page`, after the controls the page has so far in
    // the Tab order.
    explicit PrintOptionsPanel(QWidget& page);

    bool isChecked(PrintOption option) const;
    // spnSampleSize as a whole number.
    int sampleSize() const;
    bool paraSizeChecked(int entry) const;
    // The point size of paragraph entry `entry` (7 to 14).
    float paraPointSize(int entry) const;
    // Checks the boxes of the sizes a start offers: 9 to 14 points, whole sizes only.
    void checkStartParaSizes();

  private:
    struct ParaSizeBox {
        QCheckBox* box = nullptr;
        float pointSize = 0.0f;
    };

    QFrame* Panel3;
    QCheckBox* chkBold;
    QCheckBox* chkItalic;
    QCheckBox* chkSample;
    SpinEdit* spnSampleSize;
    QCheckBox* chkCompare;
    QCheckBox* chkCharChart;
    QCheckBox* chkFullPage;
    QCheckBox* chkPara;
    // chkPara7 to chkPara14 in the order of the paragraph sizes, 7 to 14.
    std::array<ParaSizeBox, kParaSizeCount> paraSizes;
};

}  // namespace glyphora
