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
    // A line's text may reach beyond its step (tall faces, negative sizes): a row is drawn when
    // it comes within one row's height of the exposed band.
    const int reach = std::max(1, std::abs(rowHeight));
    const int firstRow =
        rowHeight > 0 ? std::clamp((exposed.top - reach - kTop) / rowHeight, 0, count) : 0;
    for (int row = firstRow; row < count; ++row) {
        const int y = kTop + row * rowHeight;
        if (rowHeight > 0 && y - reach >= exposed.bottom) {
            break;
        }
        const QString& name = picture.names[row];
        canvas.setFont(picture.headingFontName, kNamePointSize, true, false);
        canvas.textOut(kLeft, y, name);
        canvas.setFont(name, pointSize, picture.sampleBold, picture.sampleItalic);
        canvas.textOut(kLeft, y + steps.nameStep, picture.sampleText);
    }
    return selectedFontsHeight(count, steps);
}

}  // namespace glyphora
