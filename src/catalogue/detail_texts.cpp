#include "catalogue/detail_texts.h"

namespace glyphora {

QString noScreenFontText() {
    return QStringLiteral("This font does not have an equivalent screen font\r\n"
                          "and cannot be displayed.");
}

QString alphabetSampleText(const QString& sampleText) {
    return QString::fromUtf16(kUpperAlphabet) + QStringLiteral("\r\n") +
           QString::fromUtf16(kLowerAlphabetDigits) + QStringLiteral("\r\n") + sampleText;
}

}  // namespace glyphora
