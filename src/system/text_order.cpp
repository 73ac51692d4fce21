/*
 * Builds comparison keys with one element for each UTF-16 unit, folding ASCII by arithmetic and
 * the rest through Qt.
 */
#include "system/text_order.h"

namespace glyphora {

std::u32string caseFoldedOrderKey(const QString& text) {
    std::u32string key;
    key.reserve(static_cast<std::size_t>(text.size()));
    char16_t previous = 0;
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (unit < 0x80) {
            key.push_back(unit >= u'A' && unit <= u'Z' ? unit + (u'a' - u'A') : unit);
        } else if (QChar::isLowSurrogate(unit) && QChar::isHighSurrogate(previous)) {
            key.push_back(QChar::toCaseFolded(QChar::surrogateToUcs4(previous, unit)));
        } else {
            key.push_back(QChar::toCaseFolded(char32_t(unit)));
        }
        previous = unit;
    }
    return key;
}

}  // namespace glyphora
