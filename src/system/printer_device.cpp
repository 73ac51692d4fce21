/*
 * Keeps the one-job state around the job steps that derived printers supply.
 */
#include "system/printer_device.h"

#include "system/glyphora_error.h"

namespace glyphora {

void PrinterDevice::BeginDoc() {
    if (printing_) {
        throw GlyphoraError(QStringLiteral("A print job is already in progress."));
    }
    // If startJob throws, printing_ is still false and the old resolution stays.
    resolution_ = startJob();
    printing_ = true;
}

void PrinterDevice::EndDoc() {
    if (!printing_) {
        throw GlyphoraError(QStringLiteral("No print job is in progress."));
    }
    // Cleared first, so a throwing finishJob still leaves no document open.
    printing_ = false;
    finishJob();
}

void PrinterDevice::Abort() {
    if (!printing_) {
        return;
    }
    printing_ = false;
    discardJob();
}

}  // namespace glyphora
