#pragma once
// The font list of the Main page: built from the current printer's fonts, rebuilt when the
// printer changes, selected whole by Select All.

#include <Qt>

#include "catalogue/catalogue_state.h"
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
    FontCatalogue(CatalogueState& state, MainPageControls& page, PrinterServices& printers,
                  PrintSetupDialog& printSetup);

    // Refills lstFonts from the current printer, with the families that are turned off and
    // that the printer's fonts lack, drawn grey, sorted; selects entry 0. Does not refresh the
    // detail pane.
    void RebuildFontList();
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
    // "Fonts: " followed by FontCount in lblFonts.
    void showFontCount();

    CatalogueState& state_;
    MainPageControls& page_;
    PrinterServices& printers_;
    PrintSetupDialog& printSetup_;
};

// The names sorted as the list box keeps them: alphabetically without regard to case, names
// reported twice staying twice.
QStringList sortedFontNames(QStringList names);

}  // namespace glyphora
