#pragma once
// The character chart page of one font: the codes 33 to 255 in 16 rows of 14 columns. Each row
// is a line of code numbers in the heading face at 7 points over a line of the characters in
// the font itself at 16 points.

#include <QByteArray>
#include <QString>

#include "printing/print_state.h"
#include "system/printer_canvas.h"

namespace glyphora {

inline constexpr int kChartFirstCode = 33;
inline constexpr int kChartLastCode = 255;
inline constexpr int kChartRows = 16;
inline constexpr int kChartColumns = 14;

// The number label of a code as 8-bit codes: for 33 to 126 the number, a blank and the code's
// own character ("65 A"); for 127 to 255 the number alone.
QByteArray chartLabelCodes(int code);

// Draws the page: the font page heading with `fontName` and the style suffix, then the grid.
// The labels are regular; the characters are drawn in `glyphStyle`. Every code is drawn as the
// font's own character for it (see TextOutCodes); the place of code 256 stays empty.
void DrawCharacterChartPage(const PageSetup& page, PrinterCanvas& canvas, const QString& fontName,
                            FontStyles glyphStyle);

}  // namespace glyphora
