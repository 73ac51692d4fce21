#pragma once
// The Print button of the Main page: checks the chosen options, fills the shared print state,
// shows the progress dialog, begins the first document and runs the chosen printouts in their
// fixed order (sample text, compare fonts, character chart, full page sample, text paragraphs),
// then ends the last document and hides the dialog. The run is titled after the printouts and
// the count of fonts (printRunTitle).
//
// A printer error (no printer, a job that cannot start, a queue that refuses or fails a job)
// ends the run: the document the run has open is aborted, the dialog is hidden and the error
// reaches the caller, so that the next Print starts afresh. A job that was already in progress
// when the run began is not the run's and is left alone.

#include <QString>

#include "printing/print_options.h"
#include "printing/printout_loop.h"
#include "system/user_interaction.h"

namespace glyphora {

inline constexpr char16_t kNoPrintOptionsMessage[] = u"You have not selected any print options.";
inline constexpr char16_t kNoParaSizesMessage[] =
    u"You have not selected any point\rsizes for the text paragraphs.";

// " - Bold Italic", " - Bold", " - Italic" or empty.
QString StyleSuffix(bool bold, bool italic);

// The printouts that give each selected font a page of its own, in the order they run after
// the sample text printout. Each must be set.
struct FontPagePrintouts {
    FontPagePrintout characterChart;  // PrintCharacterChart
    FontPagePrintout fullPage;        // PrintFullPage
    FontPagePrintout textParagraphs;  // PrintTextParagraphs
};

// The run. Raises GlyphoraError for a printer error, after the cleanup above.
void cmdPrintClick(PrintRun& run, const PrintOptionControls& options, MessageBoxes& messages,
                   const FontPagePrintouts& printouts);

}  // namespace glyphora
