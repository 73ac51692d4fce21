/*
 * Draws one font's sample page from top to bottom in a single pass. DrawFullPagePage draws the
 * heading, then the size lines at fixed heights, then carries one running y through the style
 * sections and the extended characters. The steps share the canvas font, and some rely on the
 * style that the step before them left, so their order matters.
 */
#include "printing/full_page_sample.h"

#include <array>

#include "printing/page_parts.h"
#include "printing/print_distances.h"

namespace glyphora {
namespace {

constexpr int kLabelPoints = 11;
constexpr int kSamplePoints = 12;

// A per-size line: its point size and how far down it stands.
struct SizeLine {
    int points;
    // Measured from the top of the page, not from the line above. The 60-point line at 4.4 inches
    // has 1.1 inches before the style sections begin at 5.5.
    long double inchesDown;
};

// In the order of the sample text fields, 8 points first.
constexpr std::array<SizeLine, kDefSampleIndex> kSizeLines = {{
    {8, 0.7L},
    {9, 0.87L},
    {10, 1.05L},
    {11, 1.25L},
    {12, 1.47L},
    {14, 1.7L},
    {16, 1.95L},
    {18, 2.25L},
    {24, 2.57L},
    {36, 3.0L},
    {48, 3.6L},
    {60, 4.4L},
}};

struct StyleSection {
    const char16_t* label;
    FontStyles style;
};

const std::array<StyleSection, 4>& styleSections() {
    static const std::array<StyleSection, 4> sections = {{
        {u"Normal", {}},
        {u"Bold", fsBold},
        {u"Italic", fsItalic},
        {u"Bold Italic", fsBold | fsItalic},
    }};
    return sections;
}

// The ranges join without gap or overlap: three lines of 32 codes and a last one of 33 make up the
// 129 codes from 127 to 255.
struct ExtendedLine {
    int firstCode;
    int lastCode;
    long double stepDownInches;  // before the line
};

constexpr std::array<ExtendedLine, kExtendedLineCount> kExtendedLines = {{
    {127, 158, 0.2L},
    {159, 190, 0.23L},
    {191, 222, 0.23L},
    {223, 255, 0.23L},
}};

// Sets face, size and style together, because the section drawn before leaves the canvas in the
// sample font and its own style.
void selectLabelFont(const PageSetup& page, PrinterCanvas& canvas, int labelSize) {
    canvas.SetFontName(page.HeadingFontName);
    canvas.SetFontSize(labelSize);
    canvas.SetFontStyle({});
}

void drawSizeLines(const PageSetup& page, PrinterCanvas& canvas, int x, const QString& fontName,
                   const SampleTextFields& fields) {
    // No style is set here: the lines are regular because DrawFontPageHeading has just cleared it.
    canvas.SetFontName(fontName);
    for (int i = 0; i < kDefSampleIndex; ++i) {
        const SizeLine& line = kSizeLines[i];
        canvas.SetFontSize(PrintPointSize(page, canvas, line.points));
        // Each text is matched to the face on its own, so one line may be replaced while its
        // neighbours are not. The mark is dropped here; the page heading carries the one for the
        // sample lines.
        canvas.TextOut(x, pixelsDown(page, line.inchesDown),
                       printedSample(page, fontName, fields.fieldText(i)).text);
    }
}

// One style section from `y` on; gives the y below it.
int drawStyleSection(const PageSetup& page, const SampleLineTexts& lines, PrinterCanvas& canvas,
                     int x, int y, const QString& fontName, const StyleSection& section,
                     int labelSize, int sampleSize) {
    selectLabelFont(page, canvas, labelSize);
    canvas.TextOut(x, y, QString::fromUtf16(section.label));
    y += pixelsDown(page, 0.17L);
    canvas.SetFontName(fontName);
    canvas.SetFontSize(sampleSize);
    canvas.SetFontStyle(section.style);
    for (const QString& line : lines) {
        canvas.TextOut(x, y, line);
        // An empty line moves y as well, so a section takes the same height whatever its texts. At
        // 600 dpi that is 102 + 3 × 120 + 60 = 522 pixels.
        y += pixelsDown(page, 0.2L);
    }
    return y + pixelsDown(page, 0.1L);
}

}  // namespace

QByteArray extendedLineCodes(int line) {
    // at() throws std::out_of_range for a line outside the table, a negative one included.
    const ExtendedLine& range = kExtendedLines.at(line);
    QByteArray codes;
    // The counter is an int because a signed char could not reach 255.
    for (int code = range.firstCode; code <= range.lastCode; ++code) {
        codes.append(static_cast<char>(code)).append(' ');
    }
    return codes;
}

void DrawFullPagePage(const PageSetup& page, const SampleLineTexts& lines, PrinterCanvas& canvas,
                      const QString& fontName, const SampleTextFields& fields) {
    const int x = pixelsAcross(page, 0.6L);
    const int labelSize = PrintPointSize(page, canvas, kLabelPoints);
    const int sampleSize = PrintPointSize(page, canvas, kSamplePoints);
    // Chosen before the heading is drawn, because the heading includes the mark.
    const PrintedSampleLines printed = printedSampleLines(page, lines, fontName);
    DrawFontPageHeading(page, canvas, fontName + printed.mark + page.StyleSuffix);
    drawSizeLines(page, canvas, x, fontName, fields);

    int y = pixelsDown(page, 5.5L);
    for (const StyleSection& section : styleSections()) {
        y = drawStyleSection(page, printed.lines, canvas, x, y, fontName, section, labelSize,
                             sampleSize);
    }
    // The last section was bold italic. This call makes the style regular again, and the code
    // lines below keep it, since they change only face and size.
    selectLabelFont(page, canvas, labelSize);
    canvas.TextOut(x, y, QStringLiteral("Extended Characters"));
    canvas.SetFontName(fontName);
    canvas.SetFontSize(sampleSize);
    for (int line = 0; line < kExtendedLineCount; ++line) {
        y += pixelsDown(page, kExtendedLines[line].stepDownInches);
        TextOutCodes(canvas, x, y, extendedLineCodes(line));
    }
}

}  // namespace glyphora
