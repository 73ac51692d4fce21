// The text of 8-bit codes: Windows-1252 for an ordinary font (its five undefined codes kept as
// their C1 values), the code itself for a symbol font; a whole string as its codes one by one.

#include "system/char_codes.h"

#include <gtest/gtest.h>

namespace glyphora {
namespace {

TEST(CharCodes, TextOfCodesForBothKindsOfFont) {
    struct Case {
        QByteArray codes;
        bool symbolFont;
        QString text;
    };
    const Case cases[] = {
        {"", false, ""},
        {"Noto Sans", false, "Noto Sans"},
        {"\x80 \x81 \x8A \x9F", false, QString::fromUtf16(u"\u20AC \u0081 \u0160 \u0178")},
        {"\x7F\xA0\xE9\xFF", false, QString::fromUtf16(u"\u007F\u00A0\u00E9\u00FF")},
        {"\x80 \x9F \xFF", true, QString::fromUtf16(u"\u0080 \u009F \u00FF")},
        {QByteArray("a\0b", 3), false, QString::fromUtf16(u"a\u0000b", 3)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(textForCodes(c.codes, c.symbolFont), c.text) << c.codes.toHex().toStdString();
    }
    // Every code, alone and in one string, as charForCode gives it.
    for (const bool symbolFont : {false, true}) {
        QByteArray all;
        QString expected;
        for (int code = 0; code < 256; ++code) {
            const QByteArray one(1, static_cast<char>(code));
            EXPECT_EQ(textForCodes(one, symbolFont), QString(charForCode(code, symbolFont)))
                << code << " " << symbolFont;
            all += one;
            expected += charForCode(code, symbolFont);
        }
        EXPECT_EQ(textForCodes(all, symbolFont), expected) << symbolFont;
    }
}

}  // namespace
}  // namespace glyphora
