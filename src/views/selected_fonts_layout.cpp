#include "views/selected_fonts_layout.h"

#include <algorithm>
#include <cmath>

namespace glyphora {
namespace {

constexpr int kLeft = 5;
constexpr int kTop = 5;
constexpr int kNamePointSize = 9;

// Extended precision, as the first platform reckons; the constants are formed in it too.
using Extended = long double;
constexpr Extended kNameLinePoints = 10.5L;
constexpr Extended kSampleLineFactor = 1.3L;
constexpr Extended kPointsToInches = 1.0L / 72.0L;
constexpr Extended kRangeSlack = 1.01L;

// Nearest whole number, halves to even (the default rounding mode).
int roundToEven(Extended value) {
    return static_cast<int>(std::nearbyintl(value));
}

int dropFraction(Extended value) {
    return static_cast<int>(std::truncl(value));
}

}  // namespace

SelectedFontsSteps selectedFontsSteps(int ppi, int pointSize) {
    const Extended resolution = ppi;
    const Extended sampleLinePoints = pointSize * kSampleLineFactor;
    return {roundToEven(resolution * kNameLinePoints * kPointsToInches),
            roundToEven(resolution * sampleLinePoints * kPointsToInches)};
}

int selectedFontsHeight(int shownCount, const SelectedFontsSteps& steps) {
    return kTop + shownCount * (steps.nameStep + steps.sampleStep) + steps.nameStep;
}

int scrollRangeAfterPaint(int height) {
    return dropFraction(height + kRangeSlack);
}

int scrollRangeAfterChange(int height) {
    return dropFraction(height * kRangeSlack);
}

int drawSelectedFonts(TextCanvas& canvas, const SelectedFontsPicture& picture, int pointSize,
                      PixelBand exposed) {
    const SelectedFontsSteps steps = selectedFontsSteps(picture.ppi, pointSize);
    const int rowHeight = steps.nameStep + steps.sampleStep;
    const int count = static_cast<int>(picture.names.size());
    // A sample in a tall face may reach below its row by up to a sample step, and a little
    // ink may stand above a line's top: a row is drawn when it comes that near the band.
    const int reachBelow = std::max(0, steps.sampleStep);
    const int reachAbove = steps.nameStep;
    const int firstRow =
        rowHeight > 0 ? std::clamp((exposed.top - reachBelow - kTop) / rowHeight - 1, 0, count) : 0;
    for (int row = firstRow; row < count; ++row) {
        const int y = kTop + row * rowHeight;
        if (y + rowHeight + reachBelow <= exposed.top) {
            continue;
        }
        if (rowHeight > 0 && y - reachAbove >= exposed.bottom) {
            break;
        }
        const QString& name = picture.names[row];
        const ShownSample shown = picture.ownScript != nullptr
                                      ? picture.ownScript->shownIn(name, picture.sampleText)
                                      : ShownSample{picture.sampleText, {}};
        canvas.setFont(picture.headingFontName, kNamePointSize, true, false);
        canvas.textOut(kLeft, y, name + shown.headingMark());
        canvas.setFont(name, pointSize, picture.sampleBold, picture.sampleItalic);
        canvas.textOut(kLeft, y + steps.nameStep, shown.text);
    }
    return selectedFontsHeight(count, steps);
}

}  // namespace glyphora
