#pragma once
// The fixed texts of the detail pane and the samples built from the user's sample text.
// Lines are separated by carriage return and line feed.

#include <QString>
#include <functional>
#include <vector>

#include "catalogue/duplicate_styles.h"

namespace glyphora {

inline constexpr char16_t kUpperAlphabet[] = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
inline constexpr char16_t kLowerAlphabetDigits[] = u"abcdefghijklmnopqrstuvwxyz1234567890";

// What the sample memo shows for a font the screen cannot draw.
QString noScreenFontText();

// What the sample memo shows for a font that is turned off.
QString turnedOffFontText();

// A line of what the detail pane says of a family's styles that come from more than one file.
struct DuplicateLine {
    QString text;
    QString file;  // the file the line names; empty for a style's heading
};

// Each style with its files, one a line after its heading, each with the version `versionOf`
// gives; none without such a style.
std::vector<DuplicateLine> duplicateStyleLines(
    const std::vector<DuplicateStyle>& styles,
    const std::function<QString(const FaceInfo&)>& versionOf);

// The alphabet lines followed by the sample text, with no final line break: the sample memo of
// the Main page and the preview memo.
QString alphabetSampleText(const QString& sampleText);

}  // namespace glyphora
