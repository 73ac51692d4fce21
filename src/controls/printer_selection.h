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

// The entry of `printers` that `printer` prints on: the built-in PDF printer for Qt's PDF
// output, else the entry of its queue; -1 when it is none of them.
int printerIndexOf(const QPrinter& printer, const PrinterServices& printers);

}  // namespace glyphora
