#pragma once
// A look at a font file's table directory before the file is handed on: a TrueType or OpenType
// file (or collection) whose tables reach past its end was cut short, and FreeType, which
// quietly drops such tables, would still open it and draw nothing.

#include <QByteArrayView>
#include <QString>

namespace glyphora {

// Whether every table that the sfnt directories of `data` list lies inside `data`. Data that
// is no sfnt file (a Type 1 font, a bitmap font) passes, FreeType alone judging it; fewer than
// four bytes are no font at all.
bool sfntTablesInside(QByteArrayView data);

// The same for a file; false when the file cannot be read.
bool fontFileComplete(const QString& path);

}  // namespace glyphora
