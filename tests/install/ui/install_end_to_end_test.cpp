// A user's installation from start to end, on the machine's real services in a sealed home:
// preview a folder, select a font, install it, leave the page; the font is then in the fonts
// folder, in the registry store, in what a program started afterwards lists, and in the main
// font list as a screen font.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QToolButton>

#include "app/ui/main_page.h"
#include "app/ui/mainform.h"
#include "controls/file_controls.h"
#include "controls/page_control.h"
#include "install/font_installation.h"
#include "install/ui/install_page.h"
#include "install/ui/preview_list_box.h"
#include "platform/cups_printer_services.h"
#include "platform/fontconfig_font_services.h"
#include "support/fake_printer_device.h"
#include "support/private_cupsd.h"
#include "support/scripted_messages.h"
#include "support/scripted_print_setup_dialog.h"
#include "support/sealed_environment.h"
#include "support/test_fonts.h"
#include "system/registry_store.h"

namespace glyphora::test {
namespace {

QString fcListFamilies() {
    QProcess process;
    process.start(QStringLiteral("fc-list"), {QStringLiteral(":"), QStringLiteral("family")});
    EXPECT_TRUE(process.waitForFinished(60000));
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST(InstallEndToEnd, AnInstalledFontIsEverywhereAfterThePageIsLeft) {
    const NoCupsServer noCups;  // the built-in PDF printer is the current printer
    SealedEnvironment& sealed = SealedEnvironment::instance();
    const QString previewFolder = sealed.makeFolder(QStringLiteral("e2e-preview"));
    const QString programFolder = sealed.makeFolder(QStringLiteral("e2e-program")) + "/";
    writeTestFont(previewFolder + "/glyendtoend.ttf",
                  {QStringLiteral("Glyt EndToEnd"), QStringLiteral("Regular")});
    ASSERT_FALSE(fcListFamilies().contains(QStringLiteral("Glyt EndToEnd")));

    FontconfigFontServices fonts;
    CupsPrinterServices printers(fonts);
    ScriptedPrintSetupDialog setup;
    ScriptedMessageBoxes messages;
    ScriptedPump pump;
    FakePrinterDevice printer(300, 300);
    TfrmMain window(MainformServices{fonts, printers, setup, messages, pump, programFolder,
                                     RegistryStore::defaultPath(), [](const QString&) {},
                                     [] { return 1280; },
                                     [&printer]() -> PrinterDevice& { return printer; }});
    window.show();
    ASSERT_TRUE(messages.shown().empty()) << messages.texts().join("|").toStdString();
    ASSERT_TRUE(window.tabMain->lstFonts->findItems("Glyt EndToEnd", Qt::MatchExactly).isEmpty());

    InstallPage& page = *window.tabInstall;
    window.PageControl1->setCurrentWidget(&page);
    page.Dir1->setDirectory(previewFolder);
    page.cmdPreview->click();
    ASSERT_EQ(page.lstPreview->entries().count(), 1);
    page.cmdAddAll->click();
    page.cmdInstall->click();

    EXPECT_EQ(messages.texts(), QStringList{installedFontsMessage(1)});
    const QString installed = RegistryStore::userFontsFolder() + "/glyendtoend.ttf";
    EXPECT_TRUE(QFile::exists(installed));
    const RegistryStore registry(RegistryStore::defaultPath());
    EXPECT_EQ(registry.readString(kHkeyLocalMachine, kNtFontsKey,
                                  installedFontValueName(QStringLiteral("Glyt EndToEnd Regular"))),
              QStringLiteral("glyendtoend.ttf"));
    EXPECT_TRUE(fcListFamilies().contains(QStringLiteral("Glyt EndToEnd")));

    window.PageControl1->setCurrentWidget(window.tabMain);
    QListWidget& list = *window.tabMain->lstFonts;
    const QList<QListWidgetItem*> found = list.findItems("Glyt EndToEnd", Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    EXPECT_TRUE(window.state().ScreenFonts.contains(QStringLiteral("Glyt EndToEnd")));
    list.setCurrentItem(found.front());
    EXPECT_FALSE(window.state().NoScreenFont);
    EXPECT_EQ(window.tabMain->lblFontType->text(), QStringLiteral("Font Type: TrueType"));
    QFile::remove(installed);
}

}  // namespace
}  // namespace glyphora::test
