#pragma once
// Samples in a face's own script. A sample text shown or printed in a face that covers fewer
// than half of its letters would show mostly missing-glyph boxes; such a face is shown instead
// with a line of the script it covers most (that script's letters, digits and punctuation, cut
// to what the face covers), and a face that covers no script of the table with a run of its
// first covered characters. Every sample surface takes its text from OwnScriptSamples, the one
// place where the switch happens, and marks the switch after the heading that names the face.

#include <QString>
#include <map>
#include <optional>
#include <vector>

#include "system/character_coverage.h"

namespace glyphora {

class FontServices;

// A sample as a surface shows it.
struct ShownSample {
    QString text;
    QString scriptName;  // "Cyrillic"; empty when `text` is the text asked for, as it is

    bool switched() const { return !scriptName.isEmpty(); }
    // What the heading that names the face gets after the name: " (Cyrillic sample)", or
    // nothing when the text is the one asked for.
    QString headingMark() const;
    bool operator==(const ShownSample&) const = default;
};

// One line of the table: the script's name as the heading mark gives it, the ICU script codes
// (UScriptCode) whose characters count for it, and its line.
struct ScriptSampleLine {
    QString name;
    std::vector<int> scripts;
    QString line;
};

// The table, in a fixed order (a tie between two scripts goes to the earlier).
const std::vector<ScriptSampleLine>& scriptSampleLines();

// The name shown for a face that covers no script of the table.
inline constexpr char kSymbolSampleName[] = "Symbol";
// How many of its first covered characters such a face shows.
inline constexpr int kSymbolSampleLength = 40;

// Whether `coverage` covers fewer than half of the letters of `text` (a text without letters
// lacks none).
bool lacksLettersOf(const CharacterCoverage& coverage, const QString& text);

// The face's own line: the line of the table's script that the face covers most characters of,
// cut to what it covers; for a face that covers none, its first covered characters that can be
// seen (up to kSymbolSampleLength). Nothing for a face that covers nothing to be seen.
std::optional<ShownSample> ownScriptLine(const CharacterCoverage& coverage);

// The rule: `text` itself, unless the face lacks its letters and has a line of its own.
ShownSample sampleInCoverage(const CharacterCoverage& coverage, const QString& text);

// The one place every sample surface takes its text from: the detail pane, the preview pane,
// Large Sample, Show All Selected and the printouts. Turned off, every text is shown as it is.
class OwnScriptSamples {
  public:
    explicit OwnScriptSamples(const FontServices& fonts) : fonts_(fonts) {}

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    // `text` as shown in the face the name `faceName` draws: the family's first face with a
    // file. A name without such a face (a printer's own font) shows the text as it is.
    ShownSample shownIn(const QString& faceName, const QString& text) const;
    // `text` as shown in the face `faceIndex` of the font file `path`.
    ShownSample shownInFile(const QString& path, int faceIndex, const QString& text) const;

  private:
    ShownSample shownInCoverage(const CoveragePtr& coverage, const QString& text) const;

    const FontServices& fonts_;
    bool enabled_ = true;
    // Each face's own line, found once per coverage (the font layer keeps a face's coverage
    // for the run, and gives a new one when the face's file changed).
    mutable std::map<CoveragePtr, std::optional<ShownSample>> ownLines_;
};

}  // namespace glyphora
