#pragma once
// The picture of the Show All Selected view: one name line and one sample line per shown font,
// one under the other, with its steps and height in pixels. The steps are reckoned in 80-bit
// extended precision and rounded to the nearest whole number, halves to even, so that the
// figures are the same as those of the first platform at every resolution.

#include <QString>
#include <QStringList>

#include "system/script_samples.h"
#include "system/text_canvas.h"

namespace glyphora {

struct SelectedFontsSteps {
    int nameStep = 0;
    int sampleStep = 0;
};

// The steps at `ppi` pixels per inch for samples of `pointSize` points.
SelectedFontsSteps selectedFontsSteps(int ppi, int pointSize);

// The height that `shownCount` fonts need: 5 + n × (nameStep + sampleStep) + nameStep.
int selectedFontsHeight(int shownCount, const SelectedFontsSteps& steps);

// The scroll range that a paint sets for a picture of `height` pixels: height + 1.01 with the
// fraction dropped.
int scrollRangeAfterPaint(int height);
// The scroll range that a change of the size sets: height × 1.01 with the fraction dropped.
int scrollRangeAfterChange(int height);

// What one drawing of the view reads.
struct SelectedFontsPicture {
    QStringList names;  // the selected fonts that have a screen font, in list order
    QString headingFontName;
    QString sampleText;
    bool sampleBold = false;
    bool sampleItalic = false;
    int ppi = 96;
    // Each font's sample as the surfaces show it; none: the sample text in every font.
    const OwnScriptSamples* ownScript = nullptr;
};

// A band of the picture, from `top` up to but not including `bottom`.
struct PixelBand {
    int top = 0;
    int bottom = 0;
};

// Draws the picture at `pointSize` points, each font's name in the heading font at 9 points bold
// and the sample text in the font itself (or the line of its own script, marked after the name),
// and returns the height the whole picture needs. Only the rows that can reach into `exposed` are
// drawn; the others are the same, unseen.
int drawSelectedFonts(TextCanvas& canvas, const SelectedFontsPicture& picture, int pointSize,
                      PixelBand exposed);

}  // namespace glyphora
