#pragma once
// The fixed texts of the detail pane and the samples built from the user's sample text.
// Lines are separated by carriage return and line feed.

#include <QString>

namespace glyphora {

inline constexpr char16_t kUpperAlphabet[] = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
inline constexpr char16_t kLowerAlphabetDigits[] = u"abcdefghijklmnopqrstuvwxyz1234567890";

// What the sample memo shows for a font the screen cannot draw.
QString noScreenFontText();

// The alphabet lines followed by the sample text, with no final line break: the sample memo of
// the Main page and the preview memo.
QString alphabetSampleText(const QString& sampleText);

}  // namespace glyphora
