#include "install/font_file_types.h"

namespace glyphora {

QStringList FontFileTypeCaptions() {
    return {QStringLiteral("TrueType Fonts (*.ttf)"), QStringLiteral("OpenType Fonts (*.otf)"),
            QStringLiteral("Font Collections (*.ttc;*.otc)"),
            QStringLiteral("All Font Files (*.ttf;*.otf;*.ttc;*.otc)")};
}

}  // namespace glyphora
