#pragma once
// What every printout works with while a print run lasts, and the font loop they share: it walks
// the main font list, lets pending events run once per entry (that is where a Cancel click is
// handled), counts the selected fonts in the progress dialog, draws each of them, and stops
// after the last selected font or when Cancel was pressed.

#include <QString>
#include <QStringView>
#include <functional>

#include "printing/print_state.h"
#include "system/printer_canvas.h"

namespace glyphora {

class MessagePump;
class PrinterDevice;

// The progress dialog of a print run (frmPrinting).
class PrintProgress {
  public:
    virtual ~PrintProgress() = default;
    // The captions of lblSelected and lblPrinted.
    virtual void setSelectedCaption(const QString& text) = 0;
    virtual void setPrintedCaption(const QString& text) = 0;
    virtual bool progressShown() const = 0;
    // Shows the dialog modeless; the main window stays usable.
    virtual void showProgress() = 0;
    virtual void hideProgress() = 0;
};

// The entries of the main font list (lstFonts) as the printouts read them.
class FontListEntries {
  public:
    virtual ~FontListEntries() = default;
    virtual QString entryText(int index) const = 0;
    virtual bool entrySelected(int index) const = 0;
};

// How far a font loop goes: the entries it walks, and the count of drawn entries after which it
// stops.
struct FontLoopBounds {
    int entryCount = 0;
    int selectedCount = 0;
};

// What a running print run works with. The font list's entry count (FontCount) bounds the
// loops; its selected count (SelectedCount) ends them. The run's lock keeps both while it lasts.
struct PrintRun {
    PrintState& state;
    PrinterDevice& printer;
    PrintProgress& progress;
    const FontListEntries& fontList;
    FontLoopBounds fontListBounds;
    MessagePump& pump;
};

// The counters of the five printouts, shown as "<counter>: <count>".
inline constexpr char16_t kSamplesPrinted[] = u"Samples Printed";
inline constexpr char16_t kCharacterChartsPrinted[] = u"Character Charts Printed";
inline constexpr char16_t kFullPagesPrinted[] = u"Full Pages Printed";
inline constexpr char16_t kTextParagraphsPrinted[] = u"Text Paragraphs Printed";
inline constexpr char16_t kFontsCompared[] = u"Fonts Compared";

// The printouts' names, as the run's title and outline give them.
inline constexpr char16_t kSampleTextName[] = u"Sample Text";
inline constexpr char16_t kCharacterChartName[] = u"Character Chart";
inline constexpr char16_t kFullPageName[] = u"Full Page Sample";
inline constexpr char16_t kTextParagraphsName[] = u"Text Paragraphs";
inline constexpr char16_t kCompareFontsName[] = u"Compare Fonts";

// "Samples Printed: 3" and the like.
QString printedCounterText(QStringView counter, int count);

// How a printout uses documents: the sample text printout fills pages of one document after
// another (the block breaks the page); the others give every selected font a document, begun
// when none is open and ended after its page.
enum class FontDocuments { Shared, OnePerFont };

enum class LoopEnd {
    Finished,   // the last selected font was drawn, or the list ran out
    Cancelled,  // Cancel was pressed; the open document, if any, has been aborted
};

// What a font loop does with a selected entry, by its index: `take` before the entry is counted
// (none when empty), `draw` after.
struct FontLoopSteps {
    std::function<void(int index)> take;
    std::function<void(int index)> draw;
};

// The printout font loop. For every entry up to `bounds.entryCount`: pump events once; for a
// selected entry (with OnePerFont, begin a document unless one is open) take it, mark the outline
// with its text (level 1), count it, show "<counter>: <count>" and draw it (with OnePerFont, then
// end the document). After every entry, selected or not: leave when the count has reached
// `bounds.selectedCount`, else, when Cancel was pressed, abort the open document and leave. The "0" text is the caller's to show.
LoopEnd PrintoutEntryLoop(PrintRun& run, QStringView counter, FontDocuments documents,
                          FontLoopBounds bounds, const FontLoopSteps& steps);

// The loop over the main font list: FontCount entries, ending at SelectedCount, each drawn by
// `drawFont` with the entry's text.
LoopEnd PrintoutFontLoop(PrintRun& run, QStringView counter, FontDocuments documents,
                         const std::function<void(const QString& entryText)>& drawFont);

// Draws one selected font's page on the open document: `fontName` is the font list entry.
using FontPageDrawer = std::function<void(PrinterCanvas& canvas, const QString& fontName)>;
// A printout that gives each selected font a page (character chart, full page sample, text
// paragraphs). It is called once when the printout starts, so it can fix what it keeps for the
// whole printout, and gives the drawer of its pages.
using FontPagePrintout = std::function<FontPageDrawer()>;

// Runs the printout called `name`: shows "<counter>: 0", marks the outline with its name,
// prepares it and walks the font list with one document per font. On cancel the pages already
// ended have printed.
void PrintFontPages(PrintRun& run, QStringView name, QStringView counter,
                    const FontPagePrintout& printout);

}  // namespace glyphora
