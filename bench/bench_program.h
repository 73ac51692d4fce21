#pragma once
// The real services of the program as a benchmark starts it: fontconfig's fonts (the
// configuration Qt draws with), CUPS printers, no dialogs, the Qt message pump, a program
// folder of the benchmark's own and a screen 1280 pixels wide.

#include <QString>
#include <cstdio>

#include "app/ui/mainform_services.h"
#include "controls/qt_messages.h"
#include "platform/cups_printer_services.h"
#include "platform/current_printer_device.h"
#include "platform/fontconfig_font_services.h"
#include "support/null_message_boxes.h"

namespace glyphora::bench {

// Answers nothing; a benchmark shows no dialogs. Errors go to the error stream.
class SilentBoxes : public test::NullMessageBoxes {
public:
    void error(const QString& text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
};

class NoSetup : public PrintSetupDialog {
public:
    bool execute(PrinterServices&) override { return false; }
};

struct BenchProgram {
    explicit BenchProgram(const QString& folder) : programFolder(folder) {}

    MainformServices services() {
        return MainformServices{fonts,
                                printers,
                                setup,
                                messages,
                                pump,
                                programFolder,
                                programFolder + "registry.json",
                                [](const QString&) {},
                                [] { return 1280; },
                                [this]() -> PrinterDevice& { return currentPrinter.device(); }};
    }

    QString programFolder;
    FontconfigFontServices fonts{nullptr, FontconfigFontServices::FirstListing::SharedWithQt};
    CupsPrinterServices printers{fonts};
    NoSetup setup;
    SilentBoxes messages;
    QtMessagePump pump;
    CurrentPrinterDevice currentPrinter{fonts, printers};
};

}  // namespace glyphora::bench
