#include "system/text_order.h"

namespace glyphora {
namespace {

// A key unit as three bytes, the most significant first, so that keys of such units compare
// byte by byte (memcmp) as their values do one by one.
char* putUnit(char* out, char32_t unit) {
    out[0] = static_cast<char>(unit >> 16);
    out[1] = static_cast<char>(unit >> 8);
    out[2] = static_cast<char>(unit);
    return out + kOrderKeyUnitSize;
}

}  // namespace

std::string caseFoldedOrderKey(const QString& text) {
    const qsizetype size = text.size();
    std::string key(static_cast<std::size_t>(size) * kOrderKeyUnitSize, '\0');
    char* out = key.data();
    const auto* units = reinterpret_cast<const char16_t*>(text.utf16());
    char16_t previous = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = units[i];
        if (unit < 0x80) {
            out = putUnit(out, unit >= u'A' && unit <= u'Z' ? unit + (u'a' - u'A') : unit);
        } else if (QChar::isLowSurrogate(unit) && QChar::isHighSurrogate(previous)) {
            out = putUnit(out, QChar::toCaseFolded(QChar::surrogateToUcs4(previous, unit)));
        } else {
            out = putUnit(out, QChar::toCaseFolded(char32_t(unit)));
        }
        previous = unit;
    }
    return key;
}

}  // namespace glyphora
