#pragma once
// The text paragraphs page of one font: for each ticked paragraph size, a label such as
// "9.0 point" in the heading face, then the paragraph text in the font at that size, word-wrapped
// between 0.6 and 7.5 inches, then a gap of a sixth of an inch. Everything goes on the one page;
// what reaches below 10.5 inches is clipped.

#include <QLocale>
#include <QString>

#include "printing/print_state.h"
#include "system/printer_canvas.h"

namespace glyphora {

// The label of a paragraph size: the size with one decimal ("%.1f") and the locale's decimal
// separator, then " point" ("7.5 point", or "7,5 point" where the separator is a comma).
QString paragraphSizeLabel(float pointSize, const QLocale& locale = QLocale());

// Draws the page: the font page heading with `fontName` and the style suffix, then a label and
// `paragraphText` for every checked entry of `sizes`, in order. Labels and paragraphs
// are regular. The text rectangle's top moves down by the height DrawText gives for each label
// and each paragraph, and by the gap after each paragraph.
void DrawTextParagraphsPage(const PageSetup& page, const ParaPointSizeList& sizes,
                            PrinterCanvas& canvas, const QString& fontName,
                            const QString& paragraphText);

}  // namespace glyphora
