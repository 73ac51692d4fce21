#pragma once
// The Print Setup dialog on Qt's print dialog: the user chooses one of the printers (the
// queues, or "Print to File (PDF)" for the built-in PDF printer) and its settings.

#include <QPointer>
#include <QWidget>
#include <memory>

#include "system/printer_services.h"

class QPrinter;

namespace glyphora {

class QtPrintSetupDialog : public PrintSetupDialog {
  public:
    // Runs over `printer` when given, so the settings chosen stay with it; else over a printer
    // of its own, made when the dialog is first run, that keeps them from one run to the next.
    explicit QtPrintSetupDialog(QWidget* parent = nullptr, QPrinter* printer = nullptr);
    ~QtPrintSetupDialog() override;

    // Shows the dialog at the current printer. When the user confirms another printer, makes
    // it current; confirming the current printer, or cancelling, leaves the printer index and
    // its font list alone. With the PDF printer chosen it offers "One file for the whole print
    // run" (PrinterServices::printRunOneFile), which OK on that printer keeps.
    bool execute(PrinterServices& printers) override;

    QPrinter& printer();

  private:
    QPointer<QWidget> parent_;
    std::unique_ptr<QPrinter> ownPrinter_;
    QPrinter* printer_;  // the given one, or ownPrinter_ once made
};

}  // namespace glyphora
