#pragma once
// The windows' side of a print run: the Main page's print options read from their panel and the
// sample texts, the entries of lstFonts, and the lock that keeps another run from starting, and
// the font list from changing, while a run lasts.

#include <QPointer>
#include <vector>

#include "controls/control_hold.h"
#include "printing/print_options.h"
#include "printing/printout_loop.h"

class QListWidget;
class QWidget;

namespace glyphora {

class SampleTexts;
class PageControl;
class PrintOptionsPanel;

class MainPagePrintOptions : public PrintOptionControls {
  public:
    MainPagePrintOptions(const PrintOptionsPanel& panel, const SampleTexts& texts)
        : panel_(panel), texts_(texts) {}

    bool isChecked(PrintOption option) const override;
    int sampleSize() const override;
    bool paraSizeChecked(int entry) const override;
    QString sampleText() const override;
    QString sampleTitle() const override;

  private:
    const PrintOptionsPanel& panel_;
    const SampleTexts& texts_;
};

class ListWidgetFontEntries : public FontListEntries {
  public:
    explicit ListWidgetFontEntries(const QListWidget& list) : list_(list) {}

    // An index outside the list reads as an unselected, empty entry.
    QString entryText(int index) const override;
    bool entrySelected(int index) const override;

  private:
    const QListWidget& list_;
};

// While it lives: the `held` controls (Print, the font list, Select All and Print Setup of the
// Main page) are held (see ControlHold), and `lockedPage` (the Preview/Install page, whose leaving
// rebuilds the font list and whose own Print uses the printer) cannot be entered. The rest of the
// window stays usable, the progress dialog's Cancel among it.
class PrintRunLock {
  public:
    PrintRunLock(const std::vector<QWidget*>& held, PageControl& pages, QWidget& lockedPage);
    ~PrintRunLock();
    PrintRunLock(const PrintRunLock&) = delete;
    PrintRunLock& operator=(const PrintRunLock&) = delete;

  private:
    ControlHold hold_;
    QPointer<PageControl> pages_;
    QPointer<QWidget> lockedPage_;
};

}  // namespace glyphora
