/*
 * Keeps the font list filled from allNames_, the printer's fonts together with the turned-off
 * families, through the find query in query_, which outlasts a rebuild. Signals of the list are
 * blocked while its entries or marks are changed here, so the detail pane hears nothing; filter
 * and cmdPrintSetupClick return whether the caller has to show a new current entry. FontCount in
 * the shared state is the number of entries shown, not of all names.
 */
#include "catalogue/ui/font_catalogue.h"

#include <QLabel>
#include <QListWidget>
#include <QSet>
#include <QSignalBlocker>
#include <algorithm>

#include "catalogue/ui/main_page.h"
#include "system/glyphora_error.h"
#include "system/text_order.h"
#include "system/turned_off_fonts.h"

namespace glyphora {

QStringList sortedFontNames(QStringList names) {
    sortWithoutCase(names);
    return names;
}

bool isTurnedOffEntry(const QListWidgetItem& item) {
    return item.data(kTurnedOffRole).toBool();
}

FontCatalogue::FontCatalogue(CatalogueState& state, MainPageControls& page,
                             PrinterServices& printers, PrintSetupDialog& printSetup,
                             std::function<FontFinder&()> finder)
    : state_(state),
      page_(page),
      printers_(printers),
      printSetup_(printSetup),
      finder_(std::move(finder)) {}

// An empty query does not call finder_, so the matcher is not made until a term really filters.
QStringList FontCatalogue::shownNames() {
    return query_.isEmpty() ? allNames_ : finder_().filter(query_, allNames_);
}

void FontCatalogue::addEntries(const QStringList& names) {
    QListWidget& list = *page_.lstFonts;
    list.addItems(names);
    if (turnedOff_.isEmpty()) {
        return;
    }
    // The palette's own disabled text colour, so the grey follows the colour scheme.
    const QBrush grey = list.palette().brush(QPalette::Disabled, QPalette::Text);
    // Goes through the whole list from row 0, which fits because both callers clear it first.
    for (int i = 0; i < list.count(); ++i) {
        QListWidgetItem& item = *list.item(i);
        if (turnedOff_.contains(item.text())) {
            item.setData(kTurnedOffRole, true);
            item.setForeground(grey);
        }
    }
}

void FontCatalogue::RebuildFontList() {
    QListWidget& list = *page_.lstFonts;
    const QSignalBlocker blocker(list);
    list.clear();
    const QStringList listed = printers_.fonts();
    // Has to be set before shownNames and addEntries: a query with `off` matches these names, and
    // addEntries greys by them.
    turnedOff_ = turnedOffFamilies(readTurnedOffFonts(), listed);
    allNames_ = sortedFontNames(listed + turnedOff_);
    addEntries(shownNames());
    state_.FontCount = list.count();
    if (state_.FontCount > 0) {
        list.setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    }
    showFontCount();
}

void FontCatalogue::markFirstFont() {
    QListWidget& list = *page_.lstFonts;
    if (list.count() > 0) {
        const QSignalBlocker blocker(list);
        list.item(0)->setSelected(true);
    }
    state_.FontCount = list.count();
    showFontCount();
    page_.lblFonts->repaint();
}

bool FontCatalogue::filter(const FontQuery& query) {
    query_ = query;
    QListWidget& list = *page_.lstFonts;
    // Names are remembered, not items, because clear() deletes the items. With Alpha, Beta and
    // Gamma listed and Beta current, the query "be" leaves Beta current at row 0 and returns
    // false; "gam" hides it, makes Gamma current and selected, and returns true.
    const QListWidgetItem* currentItem = list.currentItem();
    const QString current = currentItem != nullptr ? currentItem->text() : QString();
    QSet<QString> selected;
    for (const QListWidgetItem* item : list.selectedItems()) {
        selected.insert(item->text());
    }
    int currentRow = -1;
    {
        const QSignalBlocker blocker(list);
        list.setUpdatesEnabled(false);
        list.clear();
        addEntries(shownNames());
        for (int i = 0; i < list.count(); ++i) {
            QListWidgetItem* item = list.item(i);
            if (selected.contains(item->text())) {
                item->setSelected(true);
            }
            // currentItem is deleted by now and is only compared with null. The first of two equal
            // names wins.
            if (currentRow < 0 && currentItem != nullptr && item->text() == current) {
                currentRow = i;
            }
        }
        if (currentRow >= 0) {
            // NoUpdate makes the entry current without selecting it, so one the user had unmarked
            // stays unmarked.
            list.setCurrentRow(currentRow, QItemSelectionModel::NoUpdate);
        } else if (list.count() > 0) {
            list.setCurrentRow(0, QItemSelectionModel::Select);
        }
        list.setUpdatesEnabled(true);
    }
    state_.FontCount = list.count();
    showFontCount();
    // Also true when nothing was current before or nothing is shown now.
    return currentRow < 0;
}

// With a query the label reads like "Fonts: 12 of 340", without one "Fonts: 340".
void FontCatalogue::showFontCount() {
    QString count = QStringLiteral("Fonts: ") + QString::number(state_.FontCount);
    if (!query_.isEmpty()) {
        count += QStringLiteral(" of ") + QString::number(allNames_.size());
    }
    page_.lblFonts->setText(count);
    page_.lblFonts->adjustSize();
}

void FontCatalogue::addListedNamesToScreenFonts() {
    // Takes all names, not just those shown, so a query in force keeps none out of ScreenFonts.
    for (const QString& name : allNames_) {
        state_.ScreenFonts.add(name);
    }
}

void FontCatalogue::rebuildFromPrinter() {
    // Setting the printer index again, to the same printer, makes its font list read afresh.
    printers_.setPrinterIndex(printers_.printerIndex());
    RebuildFontList();
    addListedNamesToScreenFonts();
}

void FontCatalogue::cmdSelectAllClick() {
    QListWidget& list = *page_.lstFonts;
    {
        const QSignalBlocker blocker(list);
        list.setUpdatesEnabled(false);
        list.selectAll();
        list.setUpdatesEnabled(true);
    }
    // The blocked signal would have led to the count, so it is set here; every entry shown is
    // selected, hence FontCount.
    state_.SelectedCount = state_.FontCount;
    page_.lblSelected->setText(QStringLiteral("Selected: ") +
                               QString::number(state_.SelectedCount));
    page_.lblSelected->adjustSize();
}

bool FontCatalogue::cmdPrintSetupClick() {
    const int before = printers_.printerIndex();
    printSetup_.execute(printers_);
    // Only another printer index counts as a change; other settings altered in the dialog leave
    // the list as it is.
    if (printers_.printerIndex() == before) {
        return false;
    }
    RebuildFontList();
    return true;
}

}  // namespace glyphora
