#pragma once
// Draws the cells of the character map: each cell's code as the current font's own character,
// centred in the cell, the current cell highlighted. Ordinary fonts read the code in
// Windows-1252; a symbol font shows its own glyph for the code.

#include <QStyledItemDelegate>

namespace glyphora {

// Where a cell keeps its character code.
inline constexpr int kCellCodeRole = Qt::UserRole;

class FontMapCells : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void setSymbolFont(bool symbolFont) { symbolFont_ = symbolFont; }
    bool symbolFont() const { return symbolFont_; }

    // The text drawn for the cell of `code`.
    QString drawnText(int code) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    bool symbolFont_ = false;
};

}  // namespace glyphora
