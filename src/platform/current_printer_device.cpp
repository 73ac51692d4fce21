/*
 * Works out the current printer's target and hands out a device for it. device() asks for the
 * target anew at each call and compares it with that of the device it holds, so a changed printer
 * or setting is noticed at the next request without any signal.
 */
#include "platform/current_printer_device.h"

#include "system/printer_services.h"

namespace glyphora {

CurrentPrinterDevice::CurrentPrinterDevice(const FontServices& fonts,
                                           const PrinterServices& printers, QString printsFolder)
    : fonts_(fonts), printers_(printers), printsFolder_(std::move(printsFolder)) {}

CurrentPrinterDevice::~CurrentPrinterDevice() = default;

PrinterTarget CurrentPrinterDevice::targetOf(int index) const {
    if (printers_.isPdfPrinter(index)) {
        return PrinterTarget::pdf(printsFolder_.isEmpty() ? defaultPrintsFolder() : printsFolder_,
                                  printers_.printRunOneFile());
    }
    const QString queue = printers_.queueName(index);
    return PrinterTarget::queue(queue, printers_.queueSettings(queue));
}

QtPrinterDevice& CurrentPrinterDevice::device() {
    const PrinterTarget target = targetOf(printers_.printerIndex());
    const bool keep = device_ && (device_->Printing() || device_->target() == target);
    if (!keep) {
        // This destroys the old device, so a reference from an earlier call must not be kept.
        device_ = std::make_unique<QtPrinterDevice>(fonts_, target);
    }
    return *device_;
}

}  // namespace glyphora
