#pragma once
// The frame that every print job of a run shares: the document is begun, the printer's
// resolution is read into the shared state, the pages are drawn, and the document is ended when
// it is still open; then the progress dialog is hidden.
//
// A printer error (any exception the drawing or the printer raises) aborts the document when it
// was begun, hides the dialog and reaches the caller, so that the next run starts afresh. A job
// that was already in progress before the frame began is not its own and is left alone.

#include <QString>
#include <QStringList>
#include <functional>

#include "printing/printout_loop.h"

namespace glyphora {

// Shows the progress dialog (unless it is shown) with "Fonts Selected: <selectedCount>", and
// forgets an earlier Cancel.
void ShowPrintProgress(PrintRun& run, int selectedCount);

// The title of a run of `printouts` (their names, in order) over `fontCount` fonts:
// "Glyphora: Sample Text, Character Chart — 12 fonts".
QString printRunTitle(const QStringList& printouts, int fontCount);

// Runs `draw` as the run titled `title` (see PrinterDevice::BeginRun): a run that Cancel ended,
// or a printer error, keeps nothing of a run into one file.
void RunPrintJob(PrintRun& run, const QString& title, const std::function<void()>& draw);

}  // namespace glyphora
