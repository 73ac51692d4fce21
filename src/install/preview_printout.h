#pragma once
// Print on the Preview/Install page: a sample page of every entry of the selected list, laid
// out as the sample text printout lays out its blocks (or, when asked, the comparison sheet of
// the entries), although none of the fonts is installed.
// Each entry's file is added to the fonts right before its block is drawn (a face that the font
// library cannot draw is not added, and its block shows why); the files stay added
// after the printout and are removed at the start of the next one, when the page is left and
// when the window closes.

#include <QString>
#include <map>
#include <optional>

#include "install/install_state.h"
#include "printing/print_state.h"
#include "printing/printout_loop.h"

namespace glyphora {

class FontServices;
class MessagePump;
class PreviewList;
class PrinterDevice;

// What the printout reads from the window when it starts.
struct PreviewPrintInputs {
    int pointSize = 0;    // spnPreviewPrintSize as a whole number
    QString sampleText;   // txtSample: the third sample line
    QString sampleTitle;  // txtTitle: the title of every page
    bool compare = false; // chkPreviewCompare: the comparison sheet instead of sample pages
};

// Where the printout draws and what it reports to.
struct PreviewPrintTarget {
    PrinterDevice& printer;
    PrintProgress& progress;
};

class PreviewPrintout {
  public:
    // `printing` is the print run's state, which the printout shares with Print.
    PreviewPrintout(InstallState& state, PrintState& printing, FontServices& fonts,
                    MessagePump& pump);

    // The printout over every entry of `selected`, in its order. Returns with no document open
    // and the progress dialog hidden; a printer error aborts the open document, hides the dialog
    // and is raised again (GlyphoraError), the files added so far staying recorded.
    void print(const PreviewPrintTarget& target, const PreviewList& selected,
               const PreviewPrintInputs& inputs);

    // Removes every file recorded in PrintAddedFonts, each followed by a font-change notice,
    // and empties the record. PrintAddedFolder keeps its value.
    void RemovePrintAddedFonts();

  private:
    // Adds the file of entry `index` and records it, unless the font library cannot draw the
    // entry's face with the sample lines: then the file is not added and its block says so.
    // `compare`: the face is also tried on the comparison sheet's line.
    void addEntryFont(const PreviewList& selected, int index, bool compare);
    // The comparison sheet's line of the entry: the sample text, or the face's own script's.
    ShownSample compareLine(const PreviewList& selected, int index) const;
    // The face and style an entry is drawn in, and the style boxes set for it; the message
    // instead of the sample for a face that cannot be drawn.
    struct EntryFace {
        QString face;
        FontStyles style;
        std::optional<QString> refused;
    };
    EntryFace entryFace(const PreviewList& selected, int index);

    InstallState& state_;
    PrintState& printing_;
    FontServices& fonts_;
    MessagePump& pump_;
    // The entries of this printout whose face cannot be drawn, with the message their block
    // shows instead of the sample.
    std::map<int, QString> undrawable_;
};

}  // namespace glyphora
