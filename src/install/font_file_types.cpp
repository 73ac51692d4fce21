/*
 * Picks a file type by testing the names against each caption's masks in the captions' order, so
 * the result is also an index into that list.
 */
#include "install/font_file_types.h"

#include <algorithm>

#include "system/font_folder.h"

namespace glyphora {

QStringList FontFileTypeCaptions() {
    return {QStringLiteral("TrueType Fonts (*.ttf)"), QStringLiteral("OpenType Fonts (*.otf)"),
            QStringLiteral("Font Collections (*.ttc;*.otc)"),
            QStringLiteral("All Font Files (*.ttf;*.otf;*.ttc;*.otc)")};
}

int FontFileTypeOfFiles(const QStringList& fileNames) {
    const QStringList captions = FontFileTypeCaptions();
    for (int type = 0; type < captions.size(); ++type) {
        const QStringList masks = FileTypeMasks(captions[type]);
        // True for an empty list, which therefore gives type 0.
        if (std::all_of(fileNames.begin(), fileNames.end(), [&masks](const QString& name) {
                return NameMatchesMasks(name, masks);
            })) {
            return type;
        }
    }
    return -1;
}

}  // namespace glyphora
