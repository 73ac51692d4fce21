#pragma once
// The lines a text takes in a box of a given width, as the canvas's DrawText lays them out.

#include <QString>
#include <QStringList>
#include <functional>

namespace glyphora {

using TextMeasure = std::function<int(const QString&)>;

// Breaks `text` into lines. Every line break of the text ("\r\n", "\r" or "\n") ends a line; a
// break at the very end adds no empty line, and an empty text has no lines. With `wordBreak`,
// a line is also broken between words (at blanks) where the next word would reach past `width`;
// the blanks at such a break are dropped, and a word wider than the box stands on a line of its
// own. Widths come from `measure`.
QStringList wrapTextLines(const QString& text, int width, bool wordBreak,
                          const TextMeasure& measure);

}  // namespace glyphora
