#pragma once
// What a print run keeps while it lasts: what every printed page's parts read, the sample
// lines, the paragraph sizes and whether Cancel was pressed.

#include <QString>
#include <array>

#include "system/script_samples.h"

namespace glyphora {

// What the heading, the name lines and the distances of a printed page read: the heading face,
// the style suffix that the headings end with, and the printer's resolution.
struct PageSetup {
    QString HeadingFontName;
    QString StyleSuffix;
    int PrinterDpiX = 0;
    int PrinterDpiY = 0;
    // Where a face lacks the letters of the texts printed in it, the line of its own script
    // (marked after its name); none: every text as it is.
    const OwnScriptSamples* OwnScript = nullptr;
};

// `text` as printed in the face `faceName` under `page`'s rule.
inline ShownSample printedSample(const PageSetup& page, const QString& faceName,
                                 const QString& text) {
    return page.OwnScript != nullptr ? page.OwnScript->shownIn(faceName, text)
                                     : ShownSample{text, {}};
}
// The same for the face `faceIndex` of the font file `path`.
inline ShownSample printedSampleInFile(const PageSetup& page, const QString& path, int faceIndex,
                                       const QString& text) {
    return page.OwnScript != nullptr ? page.OwnScript->shownInFile(path, faceIndex, text)
                                     : ShownSample{text, {}};
}

// The three lines of a sample block: two fixed lines and the sample text.
using SampleLineTexts = std::array<QString, 3>;

struct ParaPointSize {
    bool Checked = false;
    float PointSize = 0.0f;
};

// The paragraph point sizes 7 to 14, in their order.
using ParaPointSizeList = std::array<ParaPointSize, 13>;

struct PrintState {
    PageSetup page;
    SampleLineTexts SampleLines;
    ParaPointSizeList ParaPointSizes;
    bool PrintCancelRequested = false;
};

}  // namespace glyphora
