/*
 * Paints a map cell from the code stored in its item, read through the symbol flag set on the
 * delegate.
 */
#include "views/ui/font_map_cells.h"

#include <QPainter>

#include "system/char_codes.h"

namespace glyphora {

QString FontMapCells::drawnText(int code) const {
    return QString(charForCode(code, symbolFont_));
}

void FontMapCells::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    const bool current = option.state.testFlag(QStyle::State_Selected);
    const QPalette& palette = option.palette;
    painter->save();
    // Keeps a glyph larger than its cell from spilling into the neighbours; restore() lifts the
    // clip again.
    painter->setClipRect(option.rect);
    painter->fillRect(option.rect, current ? palette.highlight() : palette.base());
    painter->setPen(current ? palette.highlightedText().color() : palette.text().color());
    painter->setFont(option.font);
    // Uses the stored code, not the item's text, because a symbol font may need another character
    // for it.
    painter->drawText(option.rect, Qt::AlignCenter, drawnText(index.data(kCellCodeRole).toInt()));
    painter->restore();
}

}  // namespace glyphora
