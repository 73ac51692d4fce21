/*
 * Holds the measuring and drawing steps that several printouts build on. Positions are worked out
 * as long double values and pass through roundHalfEven to become pixels. The sample pages keep a
 * SamplePosition: DrawSamplePageHeading supplies the first, and DrawSampleBlock moves it down and
 * replaces it when it turns the page. The choice between the given lines and a face's own line is
 * made first, in printedAs, so that the drawing code treats both alike.
 */
#include "printing/page_parts.h"

#include <cmath>

#include "system/glyphora_error.h"
#include "system/printer_device.h"
#include "system/user_interaction.h"

namespace glyphora {
namespace {

using Real = long double;  // 80-bit extended precision on this platform

constexpr Real kPerPoint = 1.0L / 72.0L;

// Round(PrinterDpiX × inches) and Round(PrinterDpiY × inches).
int pixelsX(const PageSetup& page, Real inches) {
    return roundHalfEven(static_cast<Real>(page.PrinterDpiX) * inches);
}
int pixelsY(const PageSetup& page, Real inches) {
    return roundHalfEven(static_cast<Real>(page.PrinterDpiY) * inches);
}

// Leaves the style alone, so callers set it themselves, before they measure or draw text.
void selectHeadingFont(const PageSetup& page, PrinterCanvas& canvas, int points) {
    canvas.SetFontName(page.HeadingFontName);
    canvas.SetFontSize(PrintPointSize(page, canvas, points));
}

// The rule under a heading, from 0.6 to 7.5 inches at the given height.
void drawHeadingRule(const PageSetup& page, PrinterCanvas& canvas, Real inchesDown) {
    // Whole-number division: 600 dpi gives a width of 6, and anything below 100 dpi gives 0.
    canvas.SetPenWidth(page.PrinterDpiY / 100);
    canvas.MoveTo(pixelsX(page, 0.6L), pixelsY(page, inchesDown));
    canvas.LineTo(pixelsX(page, 7.5L), pixelsY(page, inchesDown));
}

QString sampleSizeLabel(const PageSetup& page, float p) {
    // mid(3) drops the leading " - " of the suffix, so " - Bold" at 24 points reads "Bold   Size:
    // 24 points". An empty suffix leaves only the size part, with its blanks in front.
    return page.StyleSuffix.mid(3) +
           QString::asprintf("   Size: %.0f points", static_cast<double>(p));
}

}  // namespace

// Works from the floor, so negative values follow the same rule: -2.5 has floor -3 and fraction
// 0.5, and as -3 is odd the result is -2. The value must fit an int, or the final cast is
// undefined.
int roundHalfEven(long double value) {
    const Real below = std::floor(value);
    const Real fraction = value - below;
    Real result = below;
    if (fraction > 0.5L || (fraction == 0.5L && std::fmod(below, 2.0L) != 0.0L)) {
        result = below + 1.0L;
    }
    return static_cast<int>(result);
}

// On a canvas of 96 pixels per inch and a 600 dpi printer the quotient is 6.25, so 12 points
// become 75. PixelsPerInch must not be 0, as the quotient would then be infinite and not fit an
// int.
int PrintPointSize(const PageSetup& page, const PrinterCanvas& canvas, int n) {
    const Real quotient =
        static_cast<Real>(page.PrinterDpiY) / static_cast<Real>(canvas.PixelsPerInch());
    return roundHalfEven(quotient * static_cast<Real>(n));
}

int SampleSizeOnCanvas(const PageSetup& page, const PrinterCanvas& canvas, float p) {
    const Real quotient =
        static_cast<Real>(page.PrinterDpiY) / static_cast<Real>(canvas.PixelsPerInch());
    // A fractional size is rounded too: 10.5 points with a quotient of 1 become 10, the even
    // neighbour.
    return roundHalfEven(static_cast<Real>(p) * quotient);
}

void DrawFontPageHeading(const PageSetup& page, PrinterCanvas& canvas, const QString& text) {
    canvas.SetFontStyle({});
    selectHeadingFont(page, canvas, 12);
    // Measured only after style, face and size are set, since the width depends on them.
    const int w = canvas.TextWidth(text);
    // Centres on 4 inches. A text wider than 8 inches gets a negative x and starts left of the
    // canvas origin.
    const int x =
        roundHalfEven(static_cast<Real>(4 * page.PrinterDpiX) - 0.5L * static_cast<Real>(w));
    const int y = pixelsY(page, 0.3L);
    canvas.TextOut(x, y, text);
    drawHeadingRule(page, canvas, 0.6L);
}

SamplePosition DrawSamplePageHeading(const PageSetup& page, PrinterCanvas& canvas,
                                     const QString& title, float p) {
    const int x = pixelsX(page, 0.6L);
    const int y = pixelsY(page, 0.45L);
    selectHeadingFont(page, canvas, 10);
    canvas.SetFontStyle({});
    canvas.TextOut(x, y, title);
    const QString label = sampleSizeLabel(page, p);
    // Right-aligned: the label ends at 7.5 inches, where the rule below it ends.
    canvas.TextOut(pixelsX(page, 7.5L) - canvas.TextWidth(label), y, label);
    drawHeadingRule(page, canvas, 0.7L);
    return {pixelsX(page, 0.6L), pixelsY(page, 0.8L)};
}

int SampleLineAdvance(const PageSetup& page, float p) {
    // The 3.5 points are the extra space between lines. At 300 dpi and 24 points the step is 27.5
    // / 72 × 300 = 114.58, so 115 pixels.
    const Real step = (static_cast<Real>(p) + 3.5L) * kPerPoint;
    return roundHalfEven(step * static_cast<Real>(page.PrinterDpiY));
}

int SampleBottomLimit(const PageSetup& page, float p) {
    const Real dpiY = static_cast<Real>(page.PrinterDpiY);
    const Real a = dpiY * 10.5L;
    // Kept unrounded until the end, unlike the steps DrawSampleBlock adds up. At 300 dpi and 24
    // points: 3150 - 343.75 - 51 = 2755.25, so 2755.
    const Real b = (((static_cast<Real>(p) + 3.5L) * 3.0L) * kPerPoint) * dpiY;
    const Real c = a - b;
    const Real d = dpiY * 0.17L;
    return roundHalfEven(c - d);
}

namespace {

// The three lines are judged as one text, so they are replaced together or not at all.
QString joinedLines(const SampleLineTexts& lines) {
    return lines[0] + QLatin1Char(' ') + lines[1] + QLatin1Char(' ') + lines[2];
}

PrintedSampleLines printedAs(const SampleLineTexts& lines, const ShownSample& shown) {
    if (!shown.switched()) {
        return {lines, {}};
    }
    return {{shown.text, QString(), QString()}, shown.headingMark()};
}

}  // namespace

PrintedSampleLines printedSampleLines(const PageSetup& page, const SampleLineTexts& lines,
                                      const QString& face) {
    return printedAs(lines, printedSample(page, face, joinedLines(lines)));
}

PrintedSampleLines printedSampleLinesInFile(const PageSetup& page, const SampleLineTexts& lines,
                                            const QString& path, int faceIndex) {
    return printedAs(lines, printedSampleInFile(page, path, faceIndex, joinedLines(lines)));
}

void DrawSampleBlock(const PageSetup& page, const SampleLineTexts& lines, PrinterDevice& printer,
                     const QString& title, SamplePosition& pos, const QString& nameText,
                     const QString& face, FontStyles style, int sampleSize, float p) {
    DrawSampleBlock(page, printedSampleLines(page, lines, face), printer, title, pos, nameText,
                    face, style, sampleSize, p);
}

void DrawSampleBlock(const PageSetup& page, const PrintedSampleLines& printed,
                     PrinterDevice& printer, const QString& title, SamplePosition& pos,
                     const QString& nameText, const QString& face, FontStyles style, int sampleSize,
                     float p) {
    // Used only until the page break below; after BeginDoc the canvas is asked for again.
    PrinterCanvas& canvas = printer.Canvas();
    selectHeadingFont(page, canvas, 10);
    canvas.SetFontStyle({});
    canvas.TextOut(pos.x, pos.y, nameText + printed.mark);
    pos.y += pixelsY(page, 0.17L);
    canvas.SetFontName(face);
    canvas.SetFontSize(sampleSize);
    canvas.SetFontStyle(style);
    for (const QString& line : printed.lines) {
        canvas.TextOut(pos.x, pos.y, line);
        pos.y += SampleLineAdvance(page, p);
    }
    pos.y += pixelsY(page, 0.1L);
    // Tested after the block, on behalf of the next one. A position exactly on the limit still
    // counts as fitting, and after a break the new page is open with its heading drawn.
    if (pos.y > SampleBottomLimit(page, p)) {
        printer.EndDoc();
        printer.BeginDoc();
        pos = DrawSamplePageHeading(page, printer.Canvas(), title, p);
    }
}

void cmdHeadingFontClick(QString& headingFontName, const QString& programFolder,
                         MessageBoxes& boxes, const std::function<QString()>& currentItemText,
                         const SettingsKeyWriter& writeKey) {
    const QString name = currentItemText();
    const QString question = QStringLiteral("The current heading font is ") + headingFontName +
                             QStringLiteral(".") + QChar(u'\r') + QStringLiteral("Change it to ") +
                             name + QStringLiteral("?");
    if (!boxes.confirm(question)) {
        return;
    }
    // Read again rather than taken from name, so what is stored is the item current after the
    // answer, even if the question named another.
    headingFontName = currentItemText();
    if (!writeKey(QStringLiteral("Glyphora"), QStringLiteral("HeadingFont"), headingFontName)) {
        // The folder and file name are joined as they are, so programFolder must end with a
        // separator for the message to show a proper path.
        throw GlyphoraError(QStringLiteral("Unable to write to ") + programFolder +
                            QStringLiteral("GLYPHORA.INI"));
    }
}

}  // namespace glyphora
