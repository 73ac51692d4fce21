#pragma once
// A font page drawn on a recording canvas: the shared state as a print run leaves it for a
// printer of a given resolution, and a canvas whose font resolution is the printer's.

#include "printing/print_state.h"
#include "support/recording_canvas.h"

namespace glyphora::test {

struct FontPageFixture {
    FontPageFixture(int dpiX, int dpiY) {
        state.page.HeadingFontName = QStringLiteral("Arial");
        state.page.PrinterDpiX = dpiX;
        state.page.PrinterDpiY = dpiY;
        state.SampleLines = {QStringLiteral("ABC"), QStringLiteral("abc 123"),
                             QStringLiteral("Sample")};
        canvas.setPixelsPerInch(dpiY);
    }

    PrintState state;
    RecordingCanvas canvas;
};

}  // namespace glyphora::test
