#pragma once
// The comparison sheet: every selected font's name and the same one-line sample in that font,
// one under the other as the Show All Selected page shows them (the name in the heading face at
// 9 points bold, the sample text in the font at the chosen size and style), as many as fit on a
// page. Each page begins with the title "Compare Fonts", the style and size label and a rule, and
// ends with its number, "Page 1", centred at the foot.

#include <QString>
#include <functional>

#include "printing/print_options.h"
#include "printing/printout_loop.h"

namespace glyphora {

inline constexpr char16_t kCompareFontsTitle[] = u"Compare Fonts";

// Where the rows and the page number stand, in printer pixels.
struct CompareSheetLayout {
    int x = 0;           // the left edge of every row, 0.6 inches
    int firstRowY = 0;   // the first row's name line, 0.8 inches
    int nameStep = 0;    // Round(PrinterDpiY × 10.5 / 72)
    int sampleStep = 0;  // Round(PrinterDpiY × 1.3 × P / 72)
    int rowsBottom = 0;  // no row reaches below 10.1 inches
    int pageNumberY = 0; // 10.25 inches

    int rowHeight() const { return nameStep + sampleStep; }
    // How many rows a page holds (at least one).
    int rowsPerPage() const;
};

CompareSheetLayout compareSheetLayout(const PageSetup& page, float p);

// "Page 3".
QString comparePageNumber(int page);

// How one entry's sample line is drawn: its face, its style and its text (as printedSample
// gives it), and the mark after the entry's name when that text is the face's own script's line.
struct CompareRow {
    QString face;
    FontStyles style;
    QString sample;
    QString mark;
};

// Called with a document open; returns with none open (the last page ended, or on cancel the
// page being filled aborted). Walks the entries as PrintoutEntryLoop does within `bounds`; a
// selected entry's row is drawn under its entry text as `rowOf` gives it, after `take` (none
// when empty). A row that no longer fits begins the next page before the entry is taken.
LoopEnd PrintCompareSheet(PrintRun& run, float p, FontLoopBounds bounds,
                          const std::function<void(int index)>& take,
                          const std::function<CompareRow(int index)>& rowOf);

// The Compare Fonts printout of the Main page: the selected fonts of the font list.
void PrintCompareFonts(PrintRun& run, const PrintOptionControls& options);

}  // namespace glyphora
