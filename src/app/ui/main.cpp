// Program entry: the splash window, the application's title, the windows in their order and
// the message loop.

#include <QScreen>

#include "app/ui/about.h"
#include "app/ui/glyphora_application.h"
#include "app/ui/mainform.h"
#include "controls/print_setup_dialog.h"
#include "controls/user_interaction.h"
#include "install/ui/installing_dialog.h"
#include "platform/cups_printer_services.h"
#include "platform/current_printer_device.h"
#include "platform/fontconfig_font_services.h"
#include "platform/help_viewer.h"
#include "platform/qfont_for_face.h"
#include "printing/ui/printing_dialog.h"
#include "system/registry_store.h"

using namespace glyphora;

int main(int argc, char** argv) {
    synthesizeBoldAtEverySize();
    QtMessageBoxes messages;
    GlyphoraApplication app(argc, argv, messages);

    auto* frmSplash = new TfrmSplash;
    frmSplash->show();
    frmSplash->repaint();
    QApplication::processEvents();

    FontconfigFontServices fonts(nullptr, FontconfigFontServices::FirstListing::SharedWithQt);
    CupsPrinterServices printers(fonts);
    QtPrintSetupDialog printSetup;
    QtMessagePump pump;
    CurrentPrinterDevice currentPrinter(fonts, printers);
    MainformServices services{
        fonts,
        printers,
        printSetup,
        messages,
        pump,
        QCoreApplication::applicationDirPath() + QLatin1Char('/'),
        RegistryStore::defaultPath(),
        [&messages](const QString& helpFile) { showHelpDocument(helpFile, messages); },
        [] {
            const QScreen* screen = QGuiApplication::primaryScreen();
            return screen != nullptr ? screen->geometry().width() : 0;
        },
        [&currentPrinter]() -> PrinterDevice& { return currentPrinter.device(); },
    };

    TfrmMain frmMain(services);
    TfrmPrinting frmPrinting(frmMain.state(), &frmMain);
    frmMain.setPrintingDialog(&frmPrinting);
    TfrmAbout frmAbout;
    frmMain.setAboutBox(&frmAbout);
    TfrmInstalling frmInstalling(frmMain.state(), &frmMain);
    frmMain.setInstallingDialog(&frmInstalling);
    QObject::connect(&frmMain, &TfrmMain::splashNoLongerNeeded, frmSplash, [frmSplash] {
        frmSplash->hide();
        frmSplash->deleteLater();
    });
    frmMain.show();
    return QApplication::exec();
}
