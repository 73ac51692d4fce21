#pragma once
// Draws the cells of the character map: each cell's code as the current font's own character,
// centred in the cell, the current cell highlighted. On the first page ordinary fonts read the
// code in Windows-1252 and a symbol font shows its own glyph for the code. On a Unicode page
// a cell holds the code point of its place in the block: the face's glyph where the face
// covers it, an empty grey cell where it does not, a lighter hatched cell where Unicode
// assigns nothing, and nothing past the block's end.

#include <QStyledItemDelegate>
#include <optional>

#include "system/character_coverage.h"
#include "system/unicode_data.h"

namespace glyphora {

// Where a cell keeps its character code.
inline constexpr int kCellCodeRole = Qt::UserRole;

class FontMapCells : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void setSymbolFont(bool symbolFont) { symbolFont_ = symbolFont; }
    bool symbolFont() const { return symbolFont_; }

    // The text drawn for the cell of `code` on the first page.
    QString drawnText(int code) const;

    // The cells show the block's page with the face's coverage; null: the first page.
    void showBlock(const UnicodeBlock* block, CoveragePtr coverage);
    const UnicodeBlock* block() const { return block_; }
    // On a Unicode page, the code point of cell (column, row); none past the block's end.
    std::optional<CodePoint> codeAt(int column, int row) const;
    bool covers(CodePoint codePoint) const { return coverage_->contains(codePoint); }

    // How a Unicode page's cell is drawn.
    enum class UnicodeCell { Glyph, Missing, Unassigned, PastTheEnd };
    UnicodeCell unicodeCellAt(int column, int row) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    bool symbolFont_ = false;
    const UnicodeBlock* block_ = nullptr;
    CoveragePtr coverage_ = emptyCoverage();
};

}  // namespace glyphora
