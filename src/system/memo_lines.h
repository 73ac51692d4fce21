#pragma once
// The texts the program keeps (the settings file's, the detail pane's) separate their lines by
// carriage return and line feed; a memo breaks its lines at line feeds.

#include <QString>

namespace glyphora {

// Turns the carriage return and line feed pairs of a text into the line breaks of a memo.
QString memoLines(const QString& text);

}  // namespace glyphora
