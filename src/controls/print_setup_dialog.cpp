#include "controls/print_setup_dialog.h"

#include <algorithm>

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QChildEvent>
#include <QDialogButtonBox>
#include <QEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include "controls/printer_selection.h"

namespace glyphora {
namespace {

// The widgets of Qt's dialog (qprintwidget.ui, qprintdialog_unix.cpp) that this adapter
// changes; without one of them, that part of the dialog stays as Qt made it.
QComboBox* printerList(QWidget& dialog) {
    return dialog.findChild<QComboBox*>(QStringLiteral("printers"));
}

void setShown(QWidget& dialog, const char* name, bool shown) {
    if (auto* widget = dialog.findChild<QWidget*>(QString::fromLatin1(name))) {
        widget->setVisible(shown);
    }
}

// The parts of Qt's dialog that choose or order the pages of a document: its print range and
// page set, reverse order and collating, and, in the queue's properties, pages per sheet. Every
// page the program prints is a job of its own, so none of them would do what it says.
constexpr const char* kPageChoices[] = {"gbPrintRange", "reverse", "collate"};

// Qt's dialog is made for printing a document; here it sets up the printer alone, and shows
// nothing whose value would be ignored. The PDF printer writes every page into the prints
// folder, on the page it always uses, so its entry shows no output file, no properties and no
// options; instead it offers "One file for the whole print run". The output file field is also
// kept disabled (Qt enables it whenever the PDF entry
// is chosen), so that Qt's checks of a file that is never written do not run. OK accepts the
// setup.
class SetupOnlyDialog : public QObject {
public:
    // `openAtPdf`: the dialog is to open at the PDF entry. Qt's dialog opens at a queue even
    // for a printer set to PDF output: building its printer list sets the printer to the
    // default queue, and its PDF entry (the last of the list) only comes when the dialog shows.
    SetupOnlyDialog(QPrintDialog& dialog, bool openAtPdf, bool oneFile)
        : dialog_(dialog), openAtPdf_(openAtPdf), oneFile_(oneFile) {
        dialog.installEventFilter(this);
    }

    // The state of "One file for the whole print run" as the user left it.
    bool oneFile() const { return oneFileBox_ != nullptr ? oneFileBox_->isChecked() : oneFile_; }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &dialog_ && event->type() == QEvent::Show && !adapted_) {
            adapted_ = true;
            adapt();
        } else if (event->type() == QEvent::ChildPolished) {
            // The queue's properties, a dialog that Qt makes when they are first asked for.
            if (auto* properties = qobject_cast<QDialog*>(
                    static_cast<QChildEvent*>(event)->child())) {
                setShown(*properties, "pagesPerSheetButtonGroup", false);
            }
        }
        return false;
    }

private:
    void adapt() {
        if (auto* buttons = dialog_.findChild<QDialogButtonBox*>()) {
            if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) {
                ok->setText(QStringLiteral("OK"));
            }
        }
        // The properties dialog is made on the print widget, or on the dialog itself.
        if (auto* printWidget = dialog_.findChild<QWidget*>(QStringLiteral("QPrintWidget"))) {
            printWidget->installEventFilter(this);
        }
        setShown(dialog_, "lOutput", false);
        setShown(dialog_, "fileBrowser", false);
        for (const char* name : kPageChoices) {
            setShown(dialog_, name, false);
        }
        addOneFileBox();
        QComboBox* list = printerList(dialog_);
        if (list == nullptr) {
            return;
        }
        connect(list, &QComboBox::currentIndexChanged, this, &SetupOnlyDialog::showEntry);
        if (openAtPdf_) {
            list->setCurrentIndex(list->count() - 1);
        }
        showEntry(list->currentIndex());
    }

    // Above the dialog's buttons.
    void addOneFileBox() {
        auto* layout = qobject_cast<QBoxLayout*>(dialog_.layout());
        if (layout == nullptr) {
            return;
        }
        oneFileBox_ = new QCheckBox(QStringLiteral("One file for the &whole print run"), &dialog_);
        oneFileBox_->setObjectName(QStringLiteral("chkPrintRunOneFile"));
        oneFileBox_->setChecked(oneFile_);
        layout->insertWidget(std::max(0, layout->count() - 1), oneFileBox_);
    }

    // Runs after Qt's own handling of the entry chosen in the list.
    void showEntry(int entry) {
        const bool pdf = entry == printerList(dialog_)->count() - 1;
        if (oneFileBox_ != nullptr) {
            oneFileBox_->setVisible(pdf);
        }
        if (auto* file = dialog_.findChild<QWidget*>(QStringLiteral("filename"))) {
            file->setVisible(false);
            file->setEnabled(false);
        }
        setShown(dialog_, "properties", !pdf);
        for (QPushButton* button : dialog_.findChildren<QPushButton*>()) {
            const bool expanded = button->text() == QPrintDialog::tr("&Options <<");
            if (expanded || button->text() == QPrintDialog::tr("&Options >>")) {
                if (pdf && expanded) {
                    button->click();  // folds the options away
                }
                button->setVisible(!pdf);
            }
        }
    }

    QPrintDialog& dialog_;
    bool openAtPdf_;
    bool oneFile_;
    QCheckBox* oneFileBox_ = nullptr;
    bool adapted_ = false;
};

// The settings confirmed for a queue go with its printer object to every job on it.
void keepQueueSettings(const QPrinter& printer, PrinterServices& printers, int index) {
    if (!printers.isPdfPrinter(index)) {
        printers.setQueueSettings(queueSettingsOf(printer, printers.queueName(index)));
    }
}

}  // namespace

QtPrintSetupDialog::QtPrintSetupDialog(QWidget* parent, QPrinter* printer)
    : parent_(parent), printer_(printer) {}

QtPrintSetupDialog::~QtPrintSetupDialog() = default;

QPrinter& QtPrintSetupDialog::printer() {
    if (printer_ == nullptr) {
        ownPrinter_ = std::make_unique<QPrinter>();
        printer_ = ownPrinter_.get();
    }
    return *printer_;
}

bool QtPrintSetupDialog::execute(PrinterServices& printers) {
    QPrinter& setupPrinter = printer();
    const int current = printers.printerIndex();
    selectPrinter(setupPrinter, printers, current);
    QPrintDialog dialog(&setupPrinter, parent_);
    dialog.setWindowTitle(QStringLiteral("Print Setup"));
    // The program decides what goes on the pages; the dialog is for the printer alone.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    SetupOnlyDialog setupOnly(dialog, printers.isPdfPrinter(current), printers.printRunOneFile());
    const bool confirmed = dialog.exec() == QDialog::Accepted;
    if (confirmed) {
        const int chosen = printerIndexOf(setupPrinter, printers);
        if (chosen >= 0) {
            choosePrinter(printers, chosen);
            keepQueueSettings(setupPrinter, printers, chosen);
            if (printers.isPdfPrinter(chosen)) {
                printers.setPrintRunOneFile(setupOnly.oneFile());
            }
        }
    }
    // Qt's dialog sets the printer while the user browses its list; after a cancel the printer
    // goes back to the current one.
    selectPrinter(setupPrinter, printers, printers.printerIndex());
    return confirmed;
}

}  // namespace glyphora
