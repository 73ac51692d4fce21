/*
 * Answers a font search without a window by gathering the family names, letting a FontFinder
 * filter them, and handing back the terms the parser could not use.
 */
#include "app/find_command.h"

#include "app/registry_start.h"
#include "catalogue/font_filter.h"
#include "system/text_order.h"

namespace glyphora {

FindAnswer findFamilies(const QString& terms, const FontServices& fonts,
                        const RegistryStore& registry,
                        const std::vector<TurnedOffFont>& turnedOff) {
    const FontQuery query = parseFindTerms(terms);
    QStringList names = fonts.scalableFamilies();
    // Worked out before the merge below, while names still holds just the scalable families it is
    // compared with.
    const QStringList off = turnedOffFamilies(turnedOff, names);
    // Both callbacks capture by reference, so the finder must not outlive this call.
    FontFinder finder(
        fonts,
        [&registry] {
            return installedFonts(registry, readFontsKey(registry), recordedFontsFolder(registry));
        },
        [&off] { return off; });
    names << off;
    sortWithoutCase(names);
    return {finder.filter(query, names), query.notUnderstood};
}

QString notUnderstoodLine(const QStringList& terms) {
    // Empty text, without even a newline, lets the caller print the result unconditionally.
    if (terms.isEmpty()) {
        return {};
    }
    return QStringLiteral("glyphora: not understood, and ignored: ") +
           terms.join(QStringLiteral(" ")) + u'\n';
}

}  // namespace glyphora
