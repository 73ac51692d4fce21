/*
 * Turns a cell's position into its character code and words the captions for the current cell.
 */
#include "views/font_map_texts.h"

namespace glyphora {

int fontMapCode(int column, int row) {
    // Column 6 of row 0 gives 38, the ampersand; column 31 of row 6 gives 32 + 192 + 31 = 255.
    return kFontMapFirstCode + kFontMapColumns * row + column;
}

CurrentCharCaptions currentCharCaptions(int code, const QString& cellText,
                                        const QString& panelText) {
    const QString ampersand = QStringLiteral("&");
    if (cellText == ampersand) {
        return {QStringLiteral("Current Character:  38  &&"), QStringLiteral("&&")};
    }
    return {QStringLiteral("Current Character:  ") + QString::number(code) + QStringLiteral("  ") +
                cellText,
            panelText};
}

}  // namespace glyphora
