#pragma once
// The fixed texts of the character map: which code each cell holds and the captions that show
// the current cell. Captions follow the accelerator rule: "&&" shows one "&".

#include <QString>
#include <optional>

#include "system/block_coverage.h"
#include "system/character_coverage.h"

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

// --- The Unicode pages: one per block, 32 code points a row from the block's first.

// The code point of cell (column, row) of the page that starts at `start`.
inline CodePoint unicodePageCode(CodePoint start, int column, int row) {
    return start + static_cast<CodePoint>(kFontMapColumns * row + column);
}
// The rows a block's page needs.
int unicodePageRows(const UnicodeBlock& block);

// The code as Unicode writes it: "U+0416", four to six upper-case hex digits.
QString codePointText(CodePoint codePoint);

// The entry of the page box for a block: "Greek and Coptic (74/135)".
QString blockEntryText(const BlockCoverage& block);
// The first entry of the page box.
QString firstPageEntryText();

// The label of the current cell on a Unicode page, "Current Character:  U+0416  Ж  CYRILLIC
// CAPITAL LETTER ZHE", with "  <not in this font>" after the name when the face lacks it. A
// character that cannot be shown alone (a control, a format character) leaves its place
// empty. Follows the accelerator rule.
QString unicodeCharLabel(CodePoint codePoint, bool inFace);
// The label's text after its caption, as it is, for a screen reader: "U+0416  Ж  CYRILLIC
// CAPITAL LETTER ZHE" and the like.
QString unicodeCharText(CodePoint codePoint, bool inFace);
// The enlarged character: the character when the face has it, nothing otherwise.
QString unicodeCharPanel(CodePoint codePoint, bool inFace);

// What the find field asks for: one character, "U+hhhh", or words of a name.
struct FindQuery {
    std::optional<CodePoint> codePoint;  // a character or a code given as such
    QString words;                       // otherwise the words to look for
    bool empty() const { return !codePoint && words.trimmed().isEmpty(); }
};
FindQuery parseFindQuery(const QString& text);

// The character the query finds: its code point, or the first character after `after` (in
// code order, starting again from U+0000 past the end) whose name holds every word; none when
// nothing matches. `after` none: from U+0000.
std::optional<CodePoint> findCharacter(const FindQuery& query,
                                       std::optional<CodePoint> after = std::nullopt);

// What the page says when the find field finds nothing.
QString notFoundText(const QString& text);

}  // namespace glyphora
