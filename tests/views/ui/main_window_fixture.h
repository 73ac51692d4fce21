#pragma once
// The main window on a font table of the test's own, with real faces of the installed font
// packages so that drawing uses real fonts, one symbol font, and one printer font that has no
// screen font.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QListWidget>
#include <QTabBar>
#include <QTest>
#include <QUuid>
#include <functional>
#include <memory>

#include "app/ui/mainform.h"
#include "catalogue/ui/main_page.h"
#include "controls/page_control.h"
#include "support/fake_font_services.h"
#include "support/fake_printer_device.h"
#include "support/fake_printer_services.h"
#include "support/named_controls.h"
#include "support/scripted_messages.h"
#include "support/scripted_print_setup_dialog.h"
#include "support/sealed_environment.h"

namespace glyphora::test {

inline const QString kPrinterOnlyFont = QStringLiteral("Printer Only Font");
inline const QString kSymbolFont = QStringLiteral("Standard Symbols PS");

class MainWindowTest : public ::testing::Test {
protected:
    // Builds the main window with the given extra families and shows it.
    void start(const QStringList& extraFamilies = {}) {
        for (const QString& family :
             QStringList{QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Serif"),
                         QStringLiteral("FreeMono")} +
                 extraFamilies) {
            fonts.addTrueTypeFamily(family, {QStringLiteral("Regular"), QStringLiteral("Bold")});
        }
        FaceInfo symbol;
        symbol.family = kSymbolFont;
        symbol.fullName = kSymbolFont;
        symbol.styleName = QStringLiteral("Regular");
        symbol.pitchAndFamily = TMPF_VECTOR;
        symbol.charSet = SYMBOL_CHARSET;
        fonts.addFace(symbol);
        printers = std::make_unique<FakePrinterServices>(std::vector<FakePrinter>{
            {QStringLiteral("Test Queue"), fonts.scalableFamilies() << kPrinterOnlyFont}});

        const QString folder = SealedEnvironment::instance().makeFolder(
            QStringLiteral("views-") + QUuid::createUuid().toString(QUuid::WithoutBraces));
        frm = std::make_unique<TfrmMain>(MainformServices{
            fonts, *printers, printSetup, messages, pump, folder + QLatin1Char('/'),
            folder + QStringLiteral("/registry.json"), [](const QString&) {}, [] { return 1280; },
            [this]() -> PrinterDevice& { return printer; }});
        beforeShow();
        frm->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frm.get()));
    }

    // Runs before the window is shown for the first time.
    virtual void beforeShow() {}

    // Makes the window the active one, so that focus and keys reach its controls.
    void activate() {
        frm->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frm.get()));
    }

    // Clicks the font `name` alone in the font list.
    void chooseFont(const QString& name) {
        QListWidget& list = *control<QListWidget>(*frm->tabMain, "lstFonts");
        const QList<QListWidgetItem*> found = list.findItems(name, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << name.toStdString();
        list.setCurrentItem(found.front(), QItemSelectionModel::ClearAndSelect);
    }

    // Clicks the tab of `page`, as the user does.
    void clickTab(QWidget* page) {
        PageControl& pages = *frm->PageControl1;
        QTabBar& bar = *pages.tabBar();
        QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.tabRect(pages.indexOf(page)).center());
        QCoreApplication::processEvents();
    }

    // Lets events run until `done` holds or two seconds pass.
    static bool waitUntil(const std::function<bool()>& done) { return QTest::qWaitFor(done, 2000); }

    FakeFontServices fonts;
    std::unique_ptr<FakePrinterServices> printers;
    ScriptedPrintSetupDialog printSetup;
    ScriptedMessageBoxes messages;
    ScriptedPump pump;
    FakePrinterDevice printer{300, 300};
    std::unique_ptr<TfrmMain> frm;
};

}  // namespace glyphora::test
