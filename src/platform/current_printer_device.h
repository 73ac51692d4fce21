#pragma once
// The printer object of the current printer: the built-in PDF printer writing one file per run
// or per job (as Print Setup chose) into the prints folder, or the current CUPS queue. The same object serves every run while the
// current printer stays the same; when the user has chosen another, or other settings for the
// queue (Print Setup's page, copies and options), the next request gets a new one, unless a job
// is still open on the old one, which then stays in service.

#include <QString>
#include <memory>

#include "platform/print_file_namer.h"
#include "platform/qt_printer_device.h"

namespace glyphora {

class FontServices;
class PrinterServices;

class CurrentPrinterDevice {
  public:
    // An empty `printsFolder` is the user's prints folder (defaultPrintsFolder), found when the
    // built-in PDF printer is first asked for.
    CurrentPrinterDevice(const FontServices& fonts, const PrinterServices& printers,
                         QString printsFolder = {});
    ~CurrentPrinterDevice();

    // Where entry `index` of the printers prints, and for a queue with which settings.
    PrinterTarget targetOf(int index) const;
    // The printer object of the current printer.
    QtPrinterDevice& device();

  private:
    const FontServices& fonts_;
    const PrinterServices& printers_;
    QString printsFolder_;
    std::unique_ptr<QtPrinterDevice> device_;
};

}  // namespace glyphora
