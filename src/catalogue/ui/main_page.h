#pragma once
// The Main page: the font list, the detail pane with the current font's sample, the print
// options (made by the print run's side) and the command buttons. It is made on its tab's sheet
// when the window is made, and owns its controls and the handlers of the font list and the
// detail pane; the buttons that belong to the print run call the commands it is given.

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

#include "catalogue/catalogue_state.h"
#include "catalogue/font_filter.h"
#include "catalogue/ui/detail_pane.h"
#include "catalogue/ui/font_catalogue.h"
#include "system/printer_canvas.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace glyphora {

class MessageBoxes;
class SampleTexts;
class SpinEdit;

// The design height of the row that the page adds below the controls of the design, for
// lstDuplicates; the window's pages are that much taller.
inline constexpr int kDuplicatesRowHeight = 100;

// The page's controls at their design places, made on the sheet, which takes the page's font.
// `makePrintOptions` makes the print options group on the sheet, in the Tab order after the
// detail pane and before the command buttons.
struct MainPageControls {
    MainPageControls(QWidget& sheet, const std::function<void(QWidget& sheet)>& makePrintOptions);

    // The find field above the font list, first in the Tab order, and beside it what the
    // filter did not understand.
    QLineEdit* edtFind;
    QLabel* lblFindNote;
    QLabel* lblFonts;
    QLabel* lblSelected;
    QLabel* lblSample;
    QFrame* Panel1;
    QListWidget* lstFonts;
    QFrame* Panel2;
    QPlainTextEdit* memDispFont;
    QLabel* lblFontType;
    QLabel* lblStyles;
    QGroupBox* GroupBox4;
    SpinEdit* spnPointSize;
    QCheckBox* chkSampleBold;
    QCheckBox* chkSampleItalic;

    QGroupBox* GroupBox5;
    QPushButton* cmdHeadingFont;
    QPushButton* cmdSelectAll;
    QPushButton* cmdPrintSetup;
    QPushButton* cmdPrint;
    // The styles of the current family that come from more than one file, with their files and
    // versions, in the row below the print options and the buttons, as wide as the sample; a
    // line too long for it is cut in its middle (its whole text is its tip); hidden when there
    // are none. Its selected files are what Remove Installed Fonts
    // and Turn Fonts Off act on, when any is selected.
    QListWidget* lstDuplicates;

  private:
    void buildFindField(QWidget& sheet);
    void buildFontList(QWidget& sheet);
    void buildDetailPane(QWidget& sheet);
    void buildCommandButtons(QWidget& sheet);
};

// What the page works with from outside.
struct MainPageServices {
    PrinterServices& printers;
    PrintSetupDialog& printSetup;
    const FontServices& fonts;
    MessageBoxes& messages;  // the default error report of the page's handlers
    // The fonts the registry records as installed by the program, for `mine`.
    std::function<InstalledFonts()> installedFonts = {};
};

// The commands of the page's buttons that belong to the print run.
struct MainPageCommands {
    std::function<void()> print;        // cmdPrint
    std::function<void()> headingFont;  // cmdHeadingFont
    // Print Setup changed the choice of one file for a whole print run (oneFile the new one).
    std::function<void(bool oneFile)> printRunOneFileChosen;
    std::function<void()> removeFonts;  // the Delete key in lstFonts
};

class MainPage {
  public:
    // `sampleTexts` gives the detail pane's sample text.
    MainPage(QWidget& sheet, CatalogueState& state, MainPageServices services,
             const SampleTexts& sampleTexts,
             const std::function<void(QWidget& sheet)>& makePrintOptions,
             MainPageCommands commands);

    // When the window is made: the font list from the current printer, the names the screen
    // offers, and the sample at 12 points, regular.
    void fillFontList();
    // Refills the font list from the current printer, sorted, and selects entry 0; the detail
    // pane is not refreshed.
    void rebuildFontList();
    // After fonts were added or removed for the run: the current printer's fonts read afresh,
    // the list refilled, its names counted as screen fonts, and its current font shown.
    void rebuildFromPrinter();
    // After an installation: the first entry marked selected as well.
    void markFirstFont();
    // The detail pane shows the current entry (lstFontsClick).
    void showCurrentFont();
    // The font list, which the other pages read and which has the focus on this page.
    QListWidget& fontList() const { return *controls_.lstFonts; }
    // The current entry's text; raises GlyphoraError "List index out of bounds (-1)" when
    // there is none.
    QString currentEntryText() const;
    // The texts of the selected entries, in the list's order.
    QStringList selectedFontNames() const;
    // The files selected in the list of a style's duplicates, when it shows; none else.
    QStringList selectedDuplicateFiles() const;
    // The controls a print run holds: Print, the font list, Select All and Print Setup.
    // The controls a print run holds: Print, the font list, Select All, Print Setup and the find
    // field.
    std::vector<QWidget*> printRunControls() const;
    // The style that the sample's Bold and Italic boxes ask for.
    FontStyles sampleStyle() const;
    // The find field gets the focus, its text selected (Ctrl+F).
    void focusFindField();

  private:
    void cmdPrintSetupClick();
    // The find field's text changed: the list filtered anew.
    void edtFindChange();

    CatalogueState& state_;
    const FontServices& fonts_;
    MainPageControls controls_;
    // Made when a query first filters the list.
    FontFinder& finder();
    std::function<InstalledFonts()> installedFonts_;
    std::unique_ptr<FontFinder> finder_;
    FontCatalogue catalogue_;
    DetailPane detailPane_;
    PrinterServices& printers_;
    std::function<void(bool oneFile)> printRunOneFileChosen_;
    // Receives the controls' signals for as long as the page lives.
    QObject receiver_;
};

}  // namespace glyphora
