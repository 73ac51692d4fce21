/*
 * Sets up a print run whose course a test can read back from a journal, and keeps the font list's
 * counts in step with its entries and selection. Selecting goes through select, which replaces the
 * earlier selection.
 */
#include "support/fake_print_run.h"

namespace glyphora::test {

QStringList fontNames(int count) {
    QStringList names;
    for (int i = 0; i < count; ++i) {
        // Padded to two digits: 7 gives "Font 07", 100 gives "Font 100".
        names << QStringLiteral("Font %1").arg(i, 2, 10, QLatin1Char('0'));
    }
    return names;
}

FontPagePrintout notingPrintout(const QString& name, QStringList& journal) {
    // Both lambdas hold the journal by reference, so it must outlive the printout.
    return [name, &journal] {
        journal << QStringLiteral("prepare ") + name;
        return [name, &journal](PrinterCanvas& canvas, const QString& fontName) {
            journal << name + QStringLiteral(": ") + fontName;
            canvas.TextOut(100, 100, fontName);
        };
    };
}

PrintRunFakes::PrintRunFakes(QStringList entries) {
    fontList.entries = std::move(entries);
    // Counted from the list, as the parameter has been moved from by now.
    fontListBounds.entryCount = static_cast<int>(fontList.entries.size());
    state.page.HeadingFontName = QStringLiteral("Arial");
    state.SampleLines = {QStringLiteral("ABC"), QStringLiteral("abc 123"), QString()};
    // These refer to this object's own journal, so a copy's printouts would write to the
    // original's.
    printouts = {notingPrintout(QStringLiteral("chart"), journal),
                 notingPrintout(QStringLiteral("full page"), journal),
                 notingPrintout(QStringLiteral("paragraphs"), journal)};
}

void PrintRunFakes::select(std::set<int> indexes) {
    fontList.selected = std::move(indexes);
    fontListBounds.selectedCount = static_cast<int>(fontList.selected.size());
}

void PrintRunFakes::selectAll() {
    std::set<int> all;
    for (int i = 0; i < fontListBounds.entryCount; ++i) {
        all.insert(i);
    }
    select(std::move(all));
}

PrintRun PrintRunFakes::runOn(PrinterDevice& printer) {
    return {state, printer, progress, fontList, fontListBounds, pump};
}

void PrintRunFakes::print(PrinterDevice& printer) {
    PrintRun run = runOn(printer);
    cmdPrintClick(run, options, messages, printouts);
}

}  // namespace glyphora::test
