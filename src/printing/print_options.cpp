/*
 * Builds the style flags from the Bold and Italic boxes as they stand at each call.
 */
#include "printing/print_options.h"

namespace glyphora {

FontStyles chosenStyle(const PrintOptionControls& options) {
    FontStyles style;
    if (options.isChecked(PrintOption::Bold)) {
        style |= fsBold;
    }
    if (options.isChecked(PrintOption::Italic)) {
        style |= fsItalic;
    }
    return style;
}

}  // namespace glyphora
