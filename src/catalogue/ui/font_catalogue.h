#pragma once
// The font list of the Main page: built from the current printer's fonts, rebuilt when the
// printer changes, selected whole by Select All.

#include <functional>

#include "catalogue/catalogue_state.h"
#include "catalogue/font_filter.h"
#include "system/printer_services.h"

namespace glyphora {

struct MainPageControls;

class FontCatalogue {
  public:
    // `finder` gives the matcher, made when a query first filters the list.
    FontCatalogue(CatalogueState& state, MainPageControls& page, PrinterServices& printers,
                  PrintSetupDialog& printSetup, std::function<FontFinder&()> finder);

    // Refills lstFonts from the current printer, sorted, with the entries that meet the find
    // query; selects entry 0. Does not refresh the detail pane.
    void RebuildFontList();
    // Shows the entries that meet the query, in their order. Entries hidden are no longer
    // selected; the others keep their marks. The current entry stays current while it is
    // shown, else the first entry shown becomes current and selected; returns whether the
    // current entry changed (the caller then shows it). FontCount becomes the entries shown.
    bool filter(const FontQuery& query);
    const FontQuery& query() const { return query_; }
    // After an installation: marks the first entry selected as well (the others keep their
    // marks, and the detail pane is not refreshed), sets FontCount to the entries and shows it.
    void markFirstFont();
    // Adds every name of the font list that ScreenFonts lacks.
    void addListedNamesToScreenFonts();
    // After fonts were added or removed: reads the current printer's fonts afresh, refills
    // lstFonts and counts its names as screen fonts.
    void rebuildFromPrinter();
    void cmdSelectAllClick();
    // Runs Print Setup; returns whether the printer changed (the caller then shows the new
    // first entry).
    bool cmdPrintSetupClick();

  private:
    // "Fonts: " followed by FontCount in lblFonts, and " of " the entries in all while a
    // query filters the list.
    void showFontCount();

    CatalogueState& state_;
    MainPageControls& page_;
    PrinterServices& printers_;
    PrintSetupDialog& printSetup_;
    // The entries that meet the query.
    QStringList shownNames();

    std::function<FontFinder&()> finder_;
    FontQuery query_;
    QStringList allNames_;  // the printer's fonts, sorted
};

// The names sorted as the list box keeps them: alphabetically without regard to case, names
// reported twice staying twice.
QStringList sortedFontNames(QStringList names);

}  // namespace glyphora
