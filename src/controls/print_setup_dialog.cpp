#include "controls/print_setup_dialog.h"

#include <QComboBox>
#include <QEvent>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/printer_selection.h"

namespace glyphora {
namespace {

// Qt's dialog opens at a queue even for a printer set to PDF output: building its printer list
// sets the printer to the default queue, and its PDF entry (the last of the list) only comes
// when the dialog shows. So when the dialog shows, this picks that entry.
class OpenAtPdfEntry : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            // The list of Qt's dialog (qprintwidget.ui); without it the dialog stays as Qt made it.
            if (auto* list = watched->findChild<QComboBox*>(QStringLiteral("printers"))) {
                list->setCurrentIndex(list->count() - 1);
            }
            watched->removeEventFilter(this);
        }
        return false;
    }
};

}  // namespace

QtPrintSetupDialog::QtPrintSetupDialog(QWidget* parent, QPrinter* printer)
    : parent_(parent),
      ownPrinter_(printer == nullptr ? std::make_unique<QPrinter>() : nullptr),
      printer_(printer == nullptr ? ownPrinter_.get() : printer) {}

QtPrintSetupDialog::~QtPrintSetupDialog() = default;

bool QtPrintSetupDialog::execute(PrinterServices& printers) {
    const int current = printers.printerIndex();
    selectPrinter(*printer_, printers, current);
    QPrintDialog dialog(printer_, parent_);
    dialog.setWindowTitle(QStringLiteral("Print Setup"));
    // The program decides what goes on the pages; the dialog is for the printer alone.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    OpenAtPdfEntry openAtPdf;
    if (printers.isPdfPrinter(current)) {
        dialog.installEventFilter(&openAtPdf);
    }
    const bool confirmed = dialog.exec() == QDialog::Accepted;
    if (confirmed) {
        const int chosen = printerIndexOf(*printer_, printers);
        if (chosen >= 0) {
            choosePrinter(printers, chosen);
        }
    }
    // Qt's dialog sets the printer while the user browses its list; after a cancel the printer
    // goes back to the current one.
    selectPrinter(*printer_, printers, printers.printerIndex());
    return confirmed;
}

}  // namespace glyphora
