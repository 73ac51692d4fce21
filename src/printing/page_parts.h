#pragma once
// What the printouts share: the layout arithmetic that turns inches and points into printer
// pixels, the headings of the two kinds of page, the per-font sample block with its page break,
// and the Heading Font command.
//
// Every position is evaluated in 80-bit extended precision in the order written, each printed
// distance rounded on its own, half to the even neighbour.

#include <QString>
#include <functional>

#include "printing/print_state.h"
#include "system/printer_canvas.h"

namespace glyphora {

class MessageBoxes;
class PrinterDevice;

// Nearest integer, a half going to the even neighbour (37.5 → 38, 22.5 → 22), whatever the
// floating-point environment says.
int roundHalfEven(long double value);

// Whole points for N points on the canvas: Round(PrinterDpiY / PixelsPerInch × N). On the
// printer canvas the quotient is 1.
int PrintPointSize(const PageSetup& page, const PrinterCanvas& canvas, int n);

// The whole-point size of sample lines at P points: Round(P × (PrinterDpiY / PixelsPerInch)),
// P itself on the printer canvas.
int SampleSizeOnCanvas(const PageSetup& page, const PrinterCanvas& canvas, float p);

// The centred heading of a chart, paragraphs or full page page, with its rule. Leaves the
// canvas in the heading face at 12 points, regular.
void DrawFontPageHeading(const PageSetup& page, PrinterCanvas& canvas, const QString& text);

// Position of a sample block, the top-left corner of its name line.
struct SamplePosition {
    int x = 0;
    int y = 0;
    bool operator==(const SamplePosition&) const = default;
};

// The title, the style and size label and the rule of a sample page; gives the position of the
// page's first block. `title` is the sample title field's text, `p` the sample point size.
SamplePosition DrawSamplePageHeading(const PageSetup& page, PrinterCanvas& canvas,
                                     const QString& title, float p);

// Pixels between sample lines: Round((P + 3.5) × (1/72) × PrinterDpiY).
int SampleLineAdvance(const PageSetup& page, float p);

// The lowest y at which a sample block may begin: 10.5 inches less three line steps and the
// name-line step.
int SampleBottomLimit(const PageSetup& page, float p);

// The three sample lines as printed in `face`: the lines themselves, or, where the face lacks
// their letters, its own script's line in place of the first and the other two empty (so the
// block keeps its height), with the mark that follows the font's name.
struct PrintedSampleLines {
    SampleLineTexts lines;
    QString mark;
};
PrintedSampleLines printedSampleLines(const PageSetup& page, const SampleLineTexts& lines,
                                      const QString& face);
// The same for the face `faceIndex` of the font file `path`.
PrintedSampleLines printedSampleLinesInFile(const PageSetup& page, const SampleLineTexts& lines,
                                            const QString& path, int faceIndex);

// One font's block at `pos`: the name line in the heading face, then the three sample `lines` in
// `face` at `sampleSize` points and `style` (as printedSampleLines gives them). Moves `pos` below
// the block; when that is past the bottom limit, ends the document, begins the next and draws its
// heading (with `title`), `pos` then holding the new page's first block position.
void DrawSampleBlock(const PageSetup& page, const SampleLineTexts& lines, PrinterDevice& printer,
                     const QString& title, SamplePosition& pos, const QString& nameText,
                     const QString& face, FontStyles style, int sampleSize, float p);
// The same with the lines as printed already chosen.
void DrawSampleBlock(const PageSetup& page, const PrintedSampleLines& printed,
                     PrinterDevice& printer, const QString& title, SamplePosition& pos,
                     const QString& nameText, const QString& face, FontStyles style, int sampleSize,
                     float p);

// Writes one key of the settings file; false when the file cannot be written.
using SettingsKeyWriter =
    std::function<bool(const QString& section, const QString& key, const QString& value)>;

// The Heading Font button: asks whether the heading font should become the font list's current
// item and, on Yes, takes it and writes it at once as the settings file's HeadingFont. The
// current item's text is read through `currentItemText` (twice: for the question and after the
// answer). Raises GlyphoraError "Unable to write to <file>" when the write fails; the new face
// is in use all the same.
void cmdHeadingFontClick(QString& headingFontName, const QString& programFolder,
                         MessageBoxes& boxes, const std::function<QString()>& currentItemText,
                         const SettingsKeyWriter& writeKey);

}  // namespace glyphora
