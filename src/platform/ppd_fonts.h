#pragma once
// The fonts a PostScript printer holds itself, as its PPD file lists them in `*Font` lines:
//   *Font Courier-Bold: Standard "(002.004S)" Standard ROM

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace glyphora {

// The typeface of a resident font's PostScript name: the name without a last part that only
// names a weight or slant ("Times-Roman" and "Times-BoldItalic" are "Times",
// "Helvetica-Narrow-Oblique" is "Helvetica-Narrow", "Symbol" stays "Symbol").
QString residentTypeface(const QString& postScriptName);

// The typefaces of the `*Font` lines of a PPD file's text, each once (compared without regard
// to case), in the order of their first line. Lines that are not well-formed are skipped.
QStringList residentFontsFromPpd(const QByteArray& ppd);

// The same for a PPD file on disk; no fonts when the file is missing, unreadable or larger than
// any PPD file.
QStringList residentFontsFromPpdFile(const QString& path);

}  // namespace glyphora
