#pragma once
// The sample text printout: one block per selected font (its name in the heading face, then the
// three sample lines in the font at the chosen size and style), flowing down sample pages that
// each begin with the title, the style and size label and a rule.

#include "printing/print_options.h"
#include "printing/printout_loop.h"

namespace glyphora {

// Called with a document open (the one the run began); returns with none open: the last page
// ended, or, on cancel, the page being filled aborted. Writes SampleLines entry 2 from
// txtSample.
void PrintSampleText(PrintRun& run, const PrintOptionControls& options);

}  // namespace glyphora
