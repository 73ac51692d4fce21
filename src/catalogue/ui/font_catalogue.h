#pragma once
// The font list of the Main page: built from the current printer's fonts, rebuilt when the
// printer changes, selected whole by Select All.

#include <Qt>
#include <functional>

#include "catalogue/catalogue_state.h"
#include "catalogue/font_filter.h"
#include "system/printer_services.h"

class QListWidgetItem;

namespace glyphora {

struct MainPageControls;

// The role of lstFonts' entries that marks a family that is turned off (system/turned_off_fonts.h):
// fontconfig lists none of its files, so it is added to the list from the file of turned-off
// fonts, drawn grey.
inline constexpr int kTurnedOffRole = Qt::UserRole + 1;

// Whether the entry is a family that is turned off.
bool isTurnedOffEntry(const QListWidgetItem& item);

class FontCatalogue {
  public:
    // `finder` gives the matcher, made when a query first filters the list.
    FontCatalogue(CatalogueState& state, MainPageControls& page, PrinterServices& printers,
                  PrintSetupDialog& printSetup, std::function<FontFinder&()> finder);

    // Refills lstFonts from the current printer, with the families that are turned off and that
    // the printer's fonts lack, drawn grey, sorted, with the entries that meet the find query;
    // selects entry 0. Does not refresh the detail pane.
    void RebuildFontList();
    // Shows the entries that meet the query, in their order. Entries hidden are no longer
    // selected; the others keep their marks. The current entry stays current while it is
    // shown, else the first entry shown becomes current and selected; returns whether the
    // current entry changed (the caller then shows it). FontCount becomes the entries shown.
    bool filter(const FontQuery& query);
    const FontQuery& query() const { return query_; }
    // The families drawn grey, which `off` matches.
    const QStringList& turnedOffNames() const { return turnedOff_; }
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
    // Adds the entries to lstFonts, the turned-off ones grey and marked.
    void addEntries(const QStringList& names);

    std::function<FontFinder&()> finder_;
    FontQuery query_;
    QStringList allNames_;   // the printer's fonts and the turned-off families, sorted
    QStringList turnedOff_;  // the turned-off families that the printer's fonts lack
};

// The names sorted as the list box keeps them: alphabetically without regard to case, names
// reported twice staying twice.
QStringList sortedFontNames(QStringList names);

}  // namespace glyphora
