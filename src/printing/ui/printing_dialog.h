#pragma once
// The progress dialog of a print run (frmPrinting in unit Printmsg): created hidden at program
// start, shown modeless by a run, which counts the fonts in its two labels. Its Cancel button
// asks the run to stop; closing the dialog only hides it, and printing goes on.

#include <QDialog>

#include "printing/printout_loop.h"

class QLabel;
class QPushButton;

namespace glyphora {

class TfrmPrinting : public QDialog, public PrintProgress {
    Q_OBJECT
  public:
    explicit TfrmPrinting(QWidget* parent = nullptr);

    QLabel* lblSelected;
    QLabel* lblPrinted;
    QPushButton* cmdCancel;

    // Asks the run to stop (CancelRequested) and does nothing else.
    void cmdCancelClick();

    void setSelectedCaption(const QString& text) override;
    void setPrintedCaption(const QString& text) override;
    bool progressShown() const override { return isVisible(); }
    void showProgress() override;
    void hideProgress() override { hide(); }

  signals:
    // The running print run is to stop before its next font.
    void CancelRequested();
};

}  // namespace glyphora
