#pragma once
// Distances on a printed page: inches turned into printer pixels along one axis, each distance
// evaluated in extended precision and rounded on its own, half to the even neighbour.

#include "printing/page_parts.h"
#include "printing/print_state.h"

namespace glyphora {

// Round(PrinterDpiX × inches).
inline int pixelsAcross(const PageSetup& page, long double inches) {
    return roundHalfEven(static_cast<long double>(page.PrinterDpiX) * inches);
}

// Round(PrinterDpiY × inches).
inline int pixelsDown(const PageSetup& page, long double inches) {
    return roundHalfEven(static_cast<long double>(page.PrinterDpiY) * inches);
}

}  // namespace glyphora
