#pragma once
// The Font Map page: the characters of the current font in a grid of 32 columns, and the
// current cell's character enlarged beside a line with its code. The character page box
// chooses the grid's page: first the codes 32 to 255 in 7 rows, then each Unicode block in
// which the face has a character, with as many rows as the block needs under a scroll bar.
// The find field makes a character current by itself, its code or words of its name, and
// lists the fonts of the Main page's list that have it. Bold and italic apply to the grid and
// the enlarged character together.

#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "catalogue/catalogue_state.h"
#include "system/block_coverage.h"
#include "system/font_services.h"
#include "views/font_map_texts.h"
#include "views/ui/view_pages.h"

class QListWidget;

namespace glyphora {

class FontMapCells;
class FontsWithCharacterDialog;
class MessageBoxes;

// What the page needs of the Main page.
struct FontMapSteps {
    // The Main page's font list, whose fonts "Fonts with this character" looks through.
    const QListWidget* fontList = nullptr;
    // Makes the font the Main page's current font.
    std::function<void(const QString& font)> makeFontCurrent;
};

class FontMapPage {
  public:
    // Makes the page's controls on its tab's `sheet` when the page is first entered, and
    // connects them to its handlers, which run inside the default error report of `messages`.
    FontMapPage(QWidget& sheet, const CatalogueState& state, const FontServices& fonts,
                MessageBoxes& messages, FontMapSteps steps = {});
    ~FontMapPage();

    // Entry step.
    void ShowFontMap();

    // The dialog of the fonts with the found character; null until first shown.
    FontsWithCharacterDialog* fontsWithCharacterDialog() const { return fontsDialog_.get(); }

  private:
    void grdFontMapClick();
    void chkGridBoldClick();
    void chkGridItalicClick();
    void cboCharPageChange();
    void txtFindCharEnter();
    void cmdFontsWithCharClick();
    // Copies the current character as text.
    void copyCurrentCharacter();
    // The grid's fixed cells, its 12-point font, the current cell at (0, 0).
    void fillGrid();
    // The first page's cells.
    void fillFirstPage();
    // The row height that fills the grid's height.
    void fitRowHeight();
    // Gives the current cell of a Unicode page the text a screen reader reads for it.
    void nameCurrentCell(const std::optional<CodePoint>& codePoint);
    // The page box's entries for the current face.
    void fillPageBox();
    // Shows the page of the box's current entry.
    void showChosenPage();
    // Adds the block's entry to the page box (for a block the face has nothing in) and
    // chooses it.
    void choosePageOf(const UnicodeBlock& block);
    // Shows the block's page with the code point's cell current.
    void makeCodeCurrent(const UnicodeBlock& block, CodePoint codePoint);
    // The dialog's step: the font made the Main page's current font and shown here, with the
    // found character current.
    void showInFont(const QString& font);
    // The block whose page the grid shows; null on the first page.
    const UnicodeBlock* shownBlock() const;

    const CatalogueState& state_;
    const FontServices& fonts_;
    MessageBoxes& messages_;
    FontMapSteps steps_;
    FontMapControls controls_;
    FontMapCells* cells_ = nullptr;
    // The grid's height on the first page. A Unicode page's grid is seven whole rows tall.
    int firstPageHeight_ = 0;
    // On a Unicode page the one cell with an item: the named current cell (row, column).
    std::optional<std::pair<int, int>> namedCell_;
    // The current face's coverage and the box's blocks (entry i + 1 is blocks_[i]).
    CoveragePtr coverage_;
    std::vector<BlockCoverage> blocks_;
    // What the find field found last, to go on to the next match.
    QString foundQuery_;
    std::optional<CodePoint> found_;
    std::unique_ptr<FontsWithCharacterDialog> fontsDialog_;
    // Receives the controls' signals for as long as the page lives.
    QObject receiver_;
};

}  // namespace glyphora
