#pragma once
// The fixed texts of the character map: which code each cell holds and the captions that show
// the current cell. Captions follow the accelerator rule: "&&" shows one "&".

#include <QString>

namespace glyphora {

inline constexpr int kFontMapColumns = 32;
inline constexpr int kFontMapRows = 7;
inline constexpr int kFontMapFirstCode = 32;

// The character code of cell (column, row): 32 to 255, row by row.
int fontMapCode(int column, int row);

struct CurrentCharCaptions {
    QString label;  // of lblCurrChar
    QString panel;  // of pnlCurrChar
};

// The captions for the current cell, which holds `code` with the text `cellText`; the panel
// draws `panelText` in the current font (the cell's character, or a symbol font's own glyph).
CurrentCharCaptions currentCharCaptions(int code, const QString& cellText,
                                        const QString& panelText);

}  // namespace glyphora
