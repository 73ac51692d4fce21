/*
 * Draws one page charting a font's character codes in rows, each row a line of small labels in the
 * heading font above a line of the glyphs in the charted font. Both lines go through one routine
 * that takes the function turning a code into bytes, so labels and glyphs share the same column
 * steps.
 */
#include "printing/character_chart.h"

#include "printing/page_parts.h"
#include "printing/print_distances.h"

namespace glyphora {
namespace {

constexpr int kLabelPoints = 7;
constexpr int kGlyphPoints = 16;
constexpr int kLastCharacterLabel = 126;

QByteArray glyphCodes(int code) {
    return QByteArray(1, static_cast<char>(code));
}

// One line of a row: column k (from 1) at `start` + k column steps, for the codes of the row up
// to the chart's last code.
void drawRowLine(const PageSetup& page, PrinterCanvas& canvas, long double startInches, int y,
                 int firstCode, QByteArray (*codesOf)(int)) {
    const int step = pixelsAcross(page, 0.5L);
    int x = pixelsAcross(page, startInches);
    for (int code = firstCode; code < firstCode + kChartColumns; ++code) {
        x += step;
        // Codes past the last one leave their cells empty, so a final row may be partly filled.
        if (code <= kChartLastCode) {
            TextOutCodes(canvas, x, y, codesOf(code));
        }
    }
}

}  // namespace

QByteArray chartLabelCodes(int code) {
    QByteArray label = QByteArray::number(code);
    // 65 gives "65 A", while 200 gives just "200".
    if (code <= kLastCharacterLabel) {
        label.append(' ').append(static_cast<char>(code));
    }
    return label;
}

void DrawCharacterChartPage(const PageSetup& page, PrinterCanvas& canvas, const QString& fontName,
                            FontStyles glyphStyle) {
    DrawFontPageHeading(page, canvas, fontName + page.StyleSuffix);
    int rowY = pixelsDown(page, 0.6L);
    for (int row = 0; row < kChartRows; ++row) {
        const int firstCode = kChartFirstCode + kChartColumns * row;
        // The first row's labels stand about 1.0 inch down and its glyphs at 1.15; each further
        // row adds 0.55.
        rowY += pixelsDown(page, 0.4L);
        canvas.SetFontName(page.HeadingFontName);
        // Clears the glyph style left on the canvas by the row before.
        canvas.SetFontStyle({});
        canvas.SetFontSize(PrintPointSize(page, canvas, kLabelPoints));
        drawRowLine(page, canvas, 0.25L, rowY, firstCode, chartLabelCodes);

        canvas.SetFontName(fontName);
        canvas.SetFontSize(PrintPointSize(page, canvas, kGlyphPoints));
        canvas.SetFontStyle(glyphStyle);
        rowY += pixelsDown(page, 0.15L);
        drawRowLine(page, canvas, 0.28L, rowY, firstCode, glyphCodes);
    }
}

}  // namespace glyphora
