#pragma once
// The full sample page of one font: twelve lines of the per-size sample texts from 8 to 60
// points, each at its own fixed height; the three sample lines in each of the styles Normal,
// Bold, Italic and Bold Italic; and the codes 127 to 255 under "Extended Characters".

#include <QByteArray>
#include <QString>

#include "printing/print_state.h"
#include "system/printer_canvas.h"
#include "settings/sample_text_settings.h"

namespace glyphora {

inline constexpr int kExtendedLineCount = 4;

// Extended line `line` (0 to 3) as 8-bit codes: the codes 127-158, 159-190, 191-222 or 223-255,
// each followed by one blank.
QByteArray extendedLineCodes(int line);

// Draws the page: the font page heading with `fontName` and the style suffix, the per-size
// lines with the texts of `fields` 0 to 11 (8 to 60 points), the style sections with the three
// sample `lines` (entry 2 being the sample text, which the printout copies when it
// starts), and the extended characters. The per-size lines and the extended characters are
// regular whatever style was chosen.
void DrawFullPagePage(const PageSetup& page, const SampleLineTexts& lines, PrinterCanvas& canvas,
                      const QString& fontName, const SampleTextFields& fields);

}  // namespace glyphora
