#pragma once
// The print options of the Main page and the texts of the Edit Sample Text page, as the print
// run and the printouts read them: each value is read from its control at the moment it is
// needed, never copied at the start of the run.

#include <QString>

#include "system/printer_canvas.h"

namespace glyphora {

// The check boxes of the print options.
enum class PrintOption {
    Sample,     // chkSample, "&Sample Text"
    CharChart,  // chkCharChart, "&Character Chart"
    FullPage,   // chkFullPage, "F&ull Page Sample"
    Para,       // chkPara, "&Text Paragraphs"
    Compare,    // chkCompare, "Co&mpare Fonts"
    Bold,       // chkBold
    Italic,     // chkItalic
};

// Entries of the paragraph point sizes, chkPara7 (7 points) to chkPara14 (14 points).
inline constexpr int kParaSizeCount = 13;

class PrintOptionControls {
  public:
    virtual ~PrintOptionControls() = default;
    virtual bool isChecked(PrintOption option) const = 0;
    // spnSampleSize as a whole number (a text that is no number reads as the box's minimum).
    virtual int sampleSize() const = 0;
    // The size box of paragraph entry `entry`, 0 to kParaSizeCount - 1.
    virtual bool paraSizeChecked(int entry) const = 0;
    // The texts of txtSample and txtTitle.
    virtual QString sampleText() const = 0;
    virtual QString sampleTitle() const = 0;
};

// The style the Bold and Italic options ask for: no style, plus fsBold, plus fsItalic.
FontStyles chosenStyle(const PrintOptionControls& options);

}  // namespace glyphora
