#pragma once
// Between the entries of PrinterServices and a QPrinter: setting a QPrinter to an entry, and
// finding the entry a QPrinter prints on (after the user chose one in Qt's print dialog).

#include "system/printer_services.h"

class QPrinter;

namespace glyphora {

// Sets `printer` to entry `index` of `printers`: Qt's PDF output for the built-in PDF printer,
// else the queue in the native format (not into a file). Returns whether the printer now
// prints there; false when Qt does not know the queue.
bool selectPrinter(QPrinter& printer, const PrinterServices& printers, int index);

// What `printer`, set to the print queue `queue` in Qt's print dialog, holds of the settings
// each job on that queue can take: its page (size, orientation, margins), its copies and the
// queue's options that Qt's dialog keeps for CUPS (PPD choices, job options). Left out are the
// options that choose or order pages (page range, page set, reverse order, pages per sheet):
// every printed page is a job of its own, so over a run they would not do what they say.
QueueSettings queueSettingsOf(const QPrinter& printer, const QString& queue);

// The entry of `printers` that `printer` prints on: the built-in PDF printer for Qt's PDF
// output, else the entry of its queue; -1 when it is none of them.
int printerIndexOf(const QPrinter& printer, const PrinterServices& printers);

}  // namespace glyphora
