/*
 * Fills pages with pairs of name line and sample line. PrintCompareFonts settles the sample text
 * and style and passes on a function that describes one row. PrintCompareSheet measures the layout
 * once, draws the first heading and hands takeRow and drawRow to PrintoutEntryLoop. The two share
 * rowsOnPage: takeRow turns a full page, drawRow places a row and counts it.
 */
#include "printing/compare_fonts.h"

#include <algorithm>

#include "printing/page_parts.h"
#include "printing/print_distances.h"
#include "system/printer_device.h"

namespace glyphora {
namespace {

constexpr int kNamePoints = 9;
constexpr int kPageNumberPoints = 8;
constexpr long double kNameLinePoints = 10.5L;
constexpr long double kSampleLineFactor = 1.3L;

void drawPageNumber(const PageSetup& page, PrinterCanvas& canvas, const CompareSheetLayout& at,
                    int number) {
    canvas.SetFontName(page.HeadingFontName);
    canvas.SetFontSize(PrintPointSize(page, canvas, kPageNumberPoints));
    canvas.SetFontStyle({});
    const QString text = comparePageNumber(number);
    const int w = canvas.TextWidth(text);
    // Four inches is the middle of an 8-inch width. At 600 dpi a text 301 pixels wide starts at
    // 2400 - 150.5 = 2249.5, which rounds to 2250.
    canvas.TextOut(
        roundHalfEven(static_cast<long double>(4 * page.PrinterDpiX) - 0.5L * w),
        at.pageNumberY, text);
}

}  // namespace

int CompareSheetLayout::rowsPerPage() const {
    const int height = rowHeight();
    // Guards the division below against a height of zero.
    if (height <= 0) {
        return 1;
    }
    // At 600 dpi and 24 points a row is 88 + 260 = 348 pixels, so (6060 - 480) / 348 gives 16
    // rows. A result of 0 for a very tall row would make takeRow turn the page before the first
    // row and then not again, as rowsOnPage would already be past it.
    return std::max(1, (rowsBottom - firstRowY) / height);
}

CompareSheetLayout compareSheetLayout(const PageSetup& page, float p) {
    CompareSheetLayout layout;
    layout.x = pixelsAcross(page, 0.6L);
    layout.firstRowY = pixelsDown(page, 0.8L);
    const long double dpiY = page.PrinterDpiY;
    layout.nameStep = roundHalfEven(dpiY * kNameLinePoints / 72.0L);
    layout.sampleStep = roundHalfEven(dpiY * kSampleLineFactor * static_cast<long double>(p) / 72.0L);
    layout.rowsBottom = pixelsDown(page, 10.1L);
    layout.pageNumberY = pixelsDown(page, 10.25L);
    return layout;
}

QString comparePageNumber(int page) {
    return QStringLiteral("Page ") + QString::number(page);
}

LoopEnd PrintCompareSheet(PrintRun& run, float p, FontLoopBounds bounds,
                          const std::function<void(int index)>& take,
                          const std::function<CompareRow(int index)>& rowOf) {
    const PageSetup& page = run.state.page;
    PrinterDevice& printer = run.printer;
    const QString title = QString::fromUtf16(kCompareFontsTitle);
    const CompareSheetLayout at = compareSheetLayout(page, p);
    const int sampleSize = SampleSizeOnCanvas(page, printer.Canvas(), p);
    printer.MarkOutline(0, QString::fromUtf16(kCompareFontsName));
    DrawSamplePageHeading(page, printer.Canvas(), title, p);
    int pageNumber = 1;
    int rowsOnPage = 0;

    const auto takeRow = [&](int index) {
        // The page is turned when a further entry arrives, not when the last row is drawn, so a
        // sheet that exactly fills its page leaves no empty page behind.
        if (rowsOnPage == at.rowsPerPage()) {
            // The number belongs to the page being left, so it is drawn before EndDoc and before
            // pageNumber goes up.
            drawPageNumber(page, printer.Canvas(), at, pageNumber);
            printer.EndDoc();
            printer.BeginDoc();
            DrawSamplePageHeading(page, printer.Canvas(), title, p);
            ++pageNumber;
            rowsOnPage = 0;
        }
        if (take) {
            take(index);
        }
    };
    const auto drawRow = [&](int index) {
        PrinterCanvas& canvas = printer.Canvas();
        // Counts from the rows already on this page: with 348-pixel rows from 480, the third
        // stands at 480 + 2 × 348 = 1176.
        const int y = at.firstRowY + rowsOnPage * at.rowHeight();
        canvas.SetFontName(page.HeadingFontName);
        canvas.SetFontSize(PrintPointSize(page, canvas, kNamePoints));
        canvas.SetFontStyle(fsBold);
        const CompareRow row = rowOf(index);
        canvas.TextOut(at.x, y, run.fontList.entryText(index) + row.mark);
        canvas.SetFontName(row.face);
        canvas.SetFontSize(sampleSize);
        canvas.SetFontStyle(row.style);
        canvas.TextOut(at.x, y + at.nameStep, row.sample);
        ++rowsOnPage;
    };
    const LoopEnd end =
        PrintoutEntryLoop(run, kFontsCompared, FontDocuments::Shared, bounds, {takeRow, drawRow});
    // The last page is still without its number here, since takeRow numbers a page only when
    // another follows. A cancelled run gets none.
    if (end == LoopEnd::Finished && printer.Printing()) {
        drawPageNumber(page, printer.Canvas(), at, pageNumber);
        printer.EndDoc();
    }
    return end;
}

void PrintCompareFonts(PrintRun& run, const PrintOptionControls& options) {
    // Starts the counter text at 0 before the first entry.
    run.progress.setPrintedCaption(printedCounterText(kFontsCompared, 0));
    const QString sample = options.sampleText();
    const FontStyles style = chosenStyle(options);
    // Sample, style and size are read once, so they stay the same down the sheet. The row function
    // refers to these locals and must not outlive this call.
    PrintCompareSheet(run, static_cast<float>(options.sampleSize()), run.fontListBounds, {},
                      [&](int index) {
                          const QString face = run.fontList.entryText(index);
                          const ShownSample shown = printedSample(run.state.page, face, sample);
                          return CompareRow{face, style, shown.text, shown.headingMark()};
                      });
}

}  // namespace glyphora
