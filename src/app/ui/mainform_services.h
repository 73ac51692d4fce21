#pragma once
// What the main window is given from outside: the platform's services and the folders.

#include <QString>
#include <functional>

#include "system/font_services.h"
#include "system/printer_device.h"
#include "system/printer_services.h"
#include "system/user_interaction.h"

namespace glyphora {

struct MainformServices {
    FontServices& fonts;
    PrinterServices& printers;
    PrintSetupDialog& printSetup;
    MessageBoxes& messages;
    MessagePump& pump;
    // Folder of the program file, ending with a separator.
    QString programFolder;
    // The registry store file.
    QString registryStorePath;
    // Shows a help document at its contents.
    std::function<void(const QString& helpFile)> showHelp;
    // Width of the screen the window opens on, in pixels.
    std::function<int()> screenWidth;
    // The printer object of the current printer (the one chosen in Print Setup), asked for at
    // the start of every print run.
    std::function<PrinterDevice&()> currentPrinter;
};

}  // namespace glyphora
