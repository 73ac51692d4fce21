#pragma once
// Distances on a printed page: inches turned into printer pixels along one axis, each distance
// evaluated in extended precision and rounded on its own, half to the even neighbour.

#include "app/mainform_state.h"
#include "printing/page_parts.h"

namespace glyphora {

// Round(PrinterDpiX × inches).
inline int pixelsAcross(const MainformState& state, long double inches) {
    return roundHalfEven(static_cast<long double>(state.PrinterDpiX) * inches);
}

// Round(PrinterDpiY × inches).
inline int pixelsDown(const MainformState& state, long double inches) {
    return roundHalfEven(static_cast<long double>(state.PrinterDpiY) * inches);
}

}  // namespace glyphora
