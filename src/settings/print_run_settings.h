#pragma once
// The settings file's choice of how the PDF printer keeps a print run: PrintRunOneFile=1 (one
// file for the whole run) or =0 (a file per page) in the [Glyphora] section. The key is written
// only once the user changes the choice in Print Setup, so the file written at first start stays
// as it was; without it, a run goes into one file.

#include <QString>

namespace glyphora {

inline constexpr char kPrintRunOneFileKey[] = "PrintRunOneFile";

// The choice in the settings file at `path`: false only for PrintRunOneFile=0.
bool ReadPrintRunOneFile(const QString& path);
// Writes PrintRunOneFile; raises GlyphoraError "Unable to write to <path>" when it cannot.
void WritePrintRunOneFile(const QString& path, bool oneFile);

}  // namespace glyphora
