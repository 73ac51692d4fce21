#pragma once
// The pieces of a print run for tests: a progress dialog that notes what it was told, a font
// list and print options the test sets, and printouts that note their calls. PrintRunFakes
// holds them with the shared state, message boxes and a scripted pump; runOn() puts them
// together around a printer of the test's choice.

#include <QStringList>
#include <array>
#include <set>

#include "printing/print_run.h"
#include "support/scripted_messages.h"

namespace glyphora::test {

class FakePrintProgress : public PrintProgress {
  public:
    void setSelectedCaption(const QString& text) override {
        selected = text;
        events << QStringLiteral("lblSelected := ") + text;
    }
    void setPrintedCaption(const QString& text) override {
        printed = text;
        events << QStringLiteral("lblPrinted := ") + text;
    }
    bool progressShown() const override { return shown; }
    void showProgress() override {
        shown = true;
        events << QStringLiteral("Show");
    }
    void hideProgress() override {
        shown = false;
        events << QStringLiteral("Hide");
    }

    bool shown = false;
    QString selected;
    QString printed;
    QStringList events;
};

class FakeFontList : public FontListEntries {
  public:
    QString entryText(int index) const override { return entries.value(index); }
    bool entrySelected(int index) const override { return selected.count(index) != 0; }

    QStringList entries;
    std::set<int> selected;
};

class FakePrintOptions : public PrintOptionControls {
  public:
    bool isChecked(PrintOption option) const override { return checked.count(option) != 0; }
    int sampleSize() const override { return size; }
    bool paraSizeChecked(int entry) const override {
        return paraSizes.at(static_cast<std::size_t>(entry));
    }
    QString sampleText() const override { return text; }
    QString sampleTitle() const override { return title; }

    std::set<PrintOption> checked;
    int size = 11;
    std::array<bool, kParaSizeCount> paraSizes{};
    QString text = QStringLiteral("Sample");
    QString title = QStringLiteral("Title");
};

// "Font 00", "Font 01", ... up to `count` names.
QStringList fontNames(int count);

// A page printout that notes "prepare <name>" when it starts and "<name>: <font>" for every
// page, which it marks with the font's name at (100, 100).
FontPagePrintout notingPrintout(const QString& name, QStringList& journal);

struct PrintRunFakes {
    // A font list of `entries`; the state as the main window leaves it (heading face "Arial",
    // short sample lines), the entry count set and nothing selected.
    explicit PrintRunFakes(QStringList entries);
    PrintRunFakes(const PrintRunFakes&) = delete;
    PrintRunFakes& operator=(const PrintRunFakes&) = delete;

    // Selects these entries of the list and sets the selected count.
    void select(std::set<int> indexes);
    void selectAll();
    // The print run around `printer`.
    PrintRun runOn(PrinterDevice& printer);
    // cmdPrintClick on `printer` with `printouts` (at first, printouts noting their calls in
    // `journal`).
    void print(PrinterDevice& printer);

    PrintState state;
    FontLoopBounds fontListBounds;
    FakePrintProgress progress;
    FakeFontList fontList;
    FakePrintOptions options;
    ScriptedMessageBoxes messages;
    ScriptedPump pump;
    QStringList journal;
    FontPagePrintouts printouts;
};

}  // namespace glyphora::test
