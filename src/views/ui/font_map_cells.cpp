/*
 * Paints one cell at a time in one of two modes, chosen by whether block_ is set. Without a block
 * the code comes from the item's kCellCodeRole data. With one, codeAt derives the code point from
 * the cell's column and row, unicodeCellAt sorts it by coverage and assignment, and paint draws
 * accordingly, so a Unicode page needs no items to be painted.
 */
#include "views/ui/font_map_cells.h"

#include <QPainter>

#include "system/char_codes.h"
#include "views/font_map_texts.h"

namespace glyphora {
namespace {

// A face's missing character, and the lighter hatching of an unassigned code point.
const QColor kMissingCell(0xC0, 0xC0, 0xC0);
const QColor kUnassignedHatch(0xD8, 0xD8, 0xD8);

}  // namespace

QString FontMapCells::drawnText(int code) const {
    return QString(charForCode(code, symbolFont_));
}

void FontMapCells::showBlock(const UnicodeBlock* block, CoveragePtr coverage) {
    block_ = block;
    // A null coverage is replaced by the empty one, because covers and unicodeCellAt dereference
    // coverage_ unchecked.
    coverage_ = coverage != nullptr ? std::move(coverage) : emptyCoverage();
}

std::optional<CodePoint> FontMapCells::codeAt(int column, int row) const {
    if (block_ == nullptr || column < 0 || row < 0) {
        return std::nullopt;
    }
    const CodePoint code = unicodePageCode(block_->first, column, row);
    return code <= block_->last ? std::optional<CodePoint>(code) : std::nullopt;
}

FontMapCells::UnicodeCell FontMapCells::unicodeCellAt(int column, int row) const {
    const std::optional<CodePoint> code = codeAt(column, row);
    if (!code) {
        return UnicodeCell::PastTheEnd;
    }
    // Coverage is asked before assignment, so a glyph that the face has at an unassigned code
    // point is still drawn.
    if (coverage_->contains(*code)) {
        return UnicodeCell::Glyph;
    }
    return UnicodeData::instance().isAssigned(*code) ? UnicodeCell::Missing
                                                     : UnicodeCell::Unassigned;
}

void FontMapCells::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    const bool current = option.state.testFlag(QStyle::State_Selected);
    const QPalette& palette = option.palette;
    painter->save();
    // The clip keeps an oversized glyph out of the neighbouring cells; each way out of paint
    // restores the painter, so that the clip does not reach the next cell.
    painter->setClipRect(option.rect);
    if (block_ == nullptr) {
        painter->fillRect(option.rect, current ? palette.highlight() : palette.base());
        painter->setPen(current ? palette.highlightedText().color() : palette.text().color());
        painter->setFont(option.font);
        painter->drawText(option.rect, Qt::AlignCenter,
                          drawnText(index.data(kCellCodeRole).toInt()));
        painter->restore();
        return;
    }
    const UnicodeCell cell = unicodeCellAt(index.column(), index.row());
    switch (cell) {
    case UnicodeCell::Glyph: {
        painter->fillRect(option.rect, current ? palette.highlight() : palette.base());
        painter->setPen(current ? palette.highlightedText().color() : palette.text().color());
        painter->setFont(option.font);
        // Glyph is returned only where codeAt gave a code, so the optional holds a value here.
        const auto code = static_cast<char32_t>(*codeAt(index.column(), index.row()));
        painter->drawText(option.rect, Qt::AlignCenter, QString::fromUcs4(&code, 1));
        break;
    }
    case UnicodeCell::Missing:
        painter->fillRect(option.rect, kMissingCell);
        break;
    case UnicodeCell::Unassigned:
        painter->fillRect(option.rect, palette.base());
        // The pattern brush paints only its lines, so the base colour has to be laid first.
        painter->fillRect(option.rect, QBrush(kUnassignedHatch, Qt::BDiagPattern));
        break;
    case UnicodeCell::PastTheEnd:
        painter->fillRect(option.rect, palette.base());
        break;
    }
    if (current && cell != UnicodeCell::Glyph) {
        // The current cell is framed where it has no glyph to highlight.
        painter->setPen(QPen(palette.highlight().color(), 2));
        // A pen two pixels wide straddles the rectangle's edge; drawn one pixel in, the frame
        // stays inside the clip.
        painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
    }
    painter->restore();
}

}  // namespace glyphora
