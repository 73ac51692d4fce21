#pragma once
// A printer of the test's own for building the main window: one queue whose font list the test
// sets, and a Print Setup dialog that confirms without a change.

#include <QStringList>

#include "platform/printer_services.h"

namespace glyphora::test {

class LocalPrinters : public PrinterServices {
public:
    QStringList printers() const override { return {QStringLiteral("Test Queue")}; }
    int printerIndex() const override { return 0; }
    void setPrinterIndex(int /*index*/) override {}
    QStringList fonts() override { return fontNames; }

    QStringList fontNames;
};

class LocalPrintSetup : public PrintSetupDialog {
public:
    bool execute(PrinterServices& /*printers*/) override { return true; }
};

}  // namespace glyphora::test
