#pragma once
// The file types that the file type box of the Preview/Install page offers, in its order. The
// first, TrueType, is chosen at start and again whenever the page is left.

#include <QStringList>

namespace glyphora {

// "TrueType Fonts (*.ttf)", "OpenType Fonts (*.otf)", "Font Collections (*.ttc;*.otc)" and
// "All Font Files (*.ttf;*.otf;*.ttc;*.otc)"; each caption names its masks in parentheses.
QStringList FontFileTypeCaptions();

// The index of the type chosen at start.
inline constexpr int kDefaultFontFileType = 0;

// The first type, in the box's order, whose masks match every one of `fileNames`; -1 when a
// name matches none of the types (it is no font file).
int FontFileTypeOfFiles(const QStringList& fileNames);

}  // namespace glyphora
