/*
 * Puts together the detail pane's strings from the arguments alone and keeps nothing between
 * calls.
 */
#include "catalogue/detail_texts.h"

namespace glyphora {

QString noScreenFontText() {
    return QStringLiteral("This font does not have an equivalent screen font\r\n"
                          "and cannot be displayed.");
}

QString turnedOffFontText() {
    return QStringLiteral("This font is turned off: programs do not see it.\r\n"
                          "File, Turn Fonts On brings it back.");
}

std::vector<DuplicateLine> duplicateStyleLines(
    const std::vector<DuplicateStyle>& styles,
    const std::function<QString(const FaceInfo&)>& versionOf) {
    std::vector<DuplicateLine> lines;
    for (const DuplicateStyle& style : styles) {
        // A style found in two files gives three lines: this heading, whose file stays empty, and
        // one line per face that carries its file.
        lines.push_back(
            {QStringLiteral("%1 comes from %2 files:").arg(style.styleName).arg(style.faces.size()),
             {}});
        for (const FaceInfo& face : style.faces) {
            // Both values go in through one arg call, so a percent sign and digit in a file name
            // are not taken for a place to fill.
            lines.push_back({QStringLiteral("  %1 (%2)").arg(face.file, versionOf(face)), face.file});
        }
    }
    return lines;
}

QString alphabetSampleText(const QString& sampleText) {
    return QString::fromUtf16(kUpperAlphabet) + QStringLiteral("\r\n") +
           QString::fromUtf16(kLowerAlphabetDigits) + QStringLiteral("\r\n") + sampleText;
}

}  // namespace glyphora
