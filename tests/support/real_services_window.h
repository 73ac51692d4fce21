#pragma once
// The main window on the machine's real font and printer services in the sealed home, shown;
// prints go to a fake printer, and the messages and Print Setup are the test's.

#include <QString>

#include "app/ui/mainform.h"
#include "platform/cups_printer_services.h"
#include "platform/fontconfig_font_services.h"
#include "support/fake_printer_device.h"
#include "support/scripted_messages.h"
#include "support/scripted_print_setup_dialog.h"
#include "system/registry_store.h"

namespace glyphora::test {

struct RealServicesWindow {
    explicit RealServicesWindow(const QString& programFolder)
        : window(MainformServices{fonts, printers, setup, messages, pump, programFolder,
                                  RegistryStore::defaultPath(), [](const QString&) {},
                                  [] { return 1280; },
                                  [this]() -> PrinterDevice& { return printer; }}) {
        window.show();
    }

    FontconfigFontServices fonts;
    CupsPrinterServices printers{fonts};
    ScriptedPrintSetupDialog setup;
    ScriptedMessageBoxes messages;
    ScriptedPump pump;
    FakePrinterDevice printer{300, 300};
    TfrmMain window;
};

}  // namespace glyphora::test
