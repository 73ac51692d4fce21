#pragma once
// A main window on fakes: a font table, printers, Print Setup answers and message boxes of the
// test's own, in a program folder and a registry store of its own.

#include <QString>
#include <memory>

#include "app/ui/mainform.h"
#include "printing/ui/printing_dialog.h"
#include "support/fake_font_services.h"
#include "support/fake_printer_device.h"
#include "support/fake_printer_services.h"
#include "support/scripted_messages.h"
#include "support/scripted_print_setup_dialog.h"

namespace glyphora::test {

struct MainformFixture {
    // Two printers: a queue with the families of the font table plus "Printer Only", and the
    // built-in PDF printer with the families alone.
    MainformFixture();
    ~MainformFixture();

    // Makes the window (running its creation) and shows it (running its first showing), then
    // the print progress dialog, hidden.
    TfrmMain& start();
    // Before start(): adds the family "Twin", its Regular style from each of the files, and lists
    // the font table's families on the queue, the current printer.
    void addTwin(const QStringList& files);
    // The services a window of the fixture is made with.
    MainformServices services();

    FakeFontServices fonts;
    std::unique_ptr<FakePrinterServices> printers;
    ScriptedPrintSetupDialog printSetup;
    ScriptedMessageBoxes messages;
    ScriptedPump pump;
    // The current printer of every print run; a test may put another in before start().
    std::unique_ptr<FakePrinterDevice> printer = std::make_unique<FakePrinterDevice>(300, 300);
    QString programFolder;  // ends with a separator
    QString registryStorePath;
    int screenWidth = 1280;
    QStringList helpShown;
    std::unique_ptr<TfrmMain> window;
    TfrmPrinting* printing = nullptr;  // the window's own
};

}  // namespace glyphora::test
