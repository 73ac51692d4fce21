#include "system/char_codes.h"

#include <QString>
#include <algorithm>
#include <array>

namespace glyphora {
namespace {

// Windows-1252 at 0x80 to 0x9F; the five codes it leaves undefined keep their C1 value, as
// the Windows conversion does.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

QChar charForCode(int code, bool symbolFont) {
    const int c = code & 0xFF;
    if (symbolFont || c < 0x80 || c > 0x9F) {
        return QChar(static_cast<char16_t>(c));
    }
    return QChar(kCp1252High[c - 0x80]);
}

QString textForCodes(QByteArrayView codes, bool symbolFont) {
    // Every code but 0x80 to 0x9F of an ordinary font is its Latin-1 character: the text is
    // converted whole, and only those codes are put right after.
    QString text = QString::fromLatin1(codes);
    if (symbolFont) {
        return text;
    }
    const auto windowsOnly = [](char byte) {
        const auto code = static_cast<unsigned char>(byte);
        return code >= 0x80 && code <= 0x9F;
    };
    if (std::any_of(codes.begin(), codes.end(), windowsOnly)) {
        QChar* out = text.data();
        for (const char byte : codes) {
            if (windowsOnly(byte)) {
                *out = charForCode(static_cast<unsigned char>(byte), false);
            }
            ++out;
        }
    }
    return text;
}

}  // namespace glyphora
