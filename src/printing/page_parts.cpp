#include "printing/page_parts.h"

#include <cmath>

#include "system/glyphora_error.h"
#include "system/printer_device.h"
#include "system/user_interaction.h"

namespace glyphora {
namespace {

using Real = long double;  // 80-bit extended precision on this platform

constexpr Real kPerPoint = 1.0L / 72.0L;

// Round(PrinterDpiX × inches) and Round(PrinterDpiY × inches).
int pixelsX(const MainformState& state, Real inches) {
    return roundHalfEven(static_cast<Real>(state.PrinterDpiX) * inches);
}
int pixelsY(const MainformState& state, Real inches) {
    return roundHalfEven(static_cast<Real>(state.PrinterDpiY) * inches);
}

void selectHeadingFont(const MainformState& state, PrinterCanvas& canvas, int points) {
    canvas.SetFontName(state.HeadingFontName);
    canvas.SetFontSize(PrintPointSize(state, canvas, points));
}

// The rule under a heading, from 0.6 to 7.5 inches at the given height.
void drawHeadingRule(const MainformState& state, PrinterCanvas& canvas, Real inchesDown) {
    canvas.SetPenWidth(state.PrinterDpiY / 100);
    canvas.MoveTo(pixelsX(state, 0.6L), pixelsY(state, inchesDown));
    canvas.LineTo(pixelsX(state, 7.5L), pixelsY(state, inchesDown));
}

QString sampleSizeLabel(const MainformState& state, float p) {
    return state.StyleSuffix.mid(3) +
           QString::asprintf("   Size: %.0f points", static_cast<double>(p));
}

}  // namespace

int roundHalfEven(long double value) {
    const Real below = std::floor(value);
    const Real fraction = value - below;
    Real result = below;
    if (fraction > 0.5L || (fraction == 0.5L && std::fmod(below, 2.0L) != 0.0L)) {
        result = below + 1.0L;
    }
    return static_cast<int>(result);
}

int PrintPointSize(const MainformState& state, const PrinterCanvas& canvas, int n) {
    const Real quotient =
        static_cast<Real>(state.PrinterDpiY) / static_cast<Real>(canvas.PixelsPerInch());
    return roundHalfEven(quotient * static_cast<Real>(n));
}

int SampleSizeOnCanvas(const MainformState& state, const PrinterCanvas& canvas, float p) {
    const Real quotient =
        static_cast<Real>(state.PrinterDpiY) / static_cast<Real>(canvas.PixelsPerInch());
    return roundHalfEven(static_cast<Real>(p) * quotient);
}

void DrawFontPageHeading(const MainformState& state, PrinterCanvas& canvas, const QString& text) {
    canvas.SetFontStyle({});
    selectHeadingFont(state, canvas, 12);
    const int w = canvas.TextWidth(text);
    const int x =
        roundHalfEven(static_cast<Real>(4 * state.PrinterDpiX) - 0.5L * static_cast<Real>(w));
    const int y = pixelsY(state, 0.3L);
    canvas.TextOut(x, y, text);
    drawHeadingRule(state, canvas, 0.6L);
}

SamplePosition DrawSamplePageHeading(const MainformState& state, PrinterCanvas& canvas,
                                     const QString& title, float p) {
    const int x = pixelsX(state, 0.6L);
    const int y = pixelsY(state, 0.45L);
    selectHeadingFont(state, canvas, 10);
    canvas.SetFontStyle({});
    canvas.TextOut(x, y, title);
    const QString label = sampleSizeLabel(state, p);
    canvas.TextOut(pixelsX(state, 7.5L) - canvas.TextWidth(label), y, label);
    drawHeadingRule(state, canvas, 0.7L);
    return {pixelsX(state, 0.6L), pixelsY(state, 0.8L)};
}

int SampleLineAdvance(const MainformState& state, float p) {
    const Real step = (static_cast<Real>(p) + 3.5L) * kPerPoint;
    return roundHalfEven(step * static_cast<Real>(state.PrinterDpiY));
}

int SampleBottomLimit(const MainformState& state, float p) {
    const Real dpiY = static_cast<Real>(state.PrinterDpiY);
    const Real a = dpiY * 10.5L;
    const Real b = (((static_cast<Real>(p) + 3.5L) * 3.0L) * kPerPoint) * dpiY;
    const Real c = a - b;
    const Real d = dpiY * 0.17L;
    return roundHalfEven(c - d);
}

void DrawSampleBlock(const MainformState& state, PrinterDevice& printer, const QString& title,
                     SamplePosition& pos, const QString& nameText, const QString& face,
                     FontStyles style, int sampleSize, float p) {
    PrinterCanvas& canvas = printer.Canvas();
    selectHeadingFont(state, canvas, 10);
    canvas.SetFontStyle({});
    canvas.TextOut(pos.x, pos.y, nameText);
    pos.y += pixelsY(state, 0.17L);
    canvas.SetFontName(face);
    canvas.SetFontSize(sampleSize);
    canvas.SetFontStyle(style);
    for (const QString& line : state.SampleLines) {
        canvas.TextOut(pos.x, pos.y, line);
        pos.y += SampleLineAdvance(state, p);
    }
    pos.y += pixelsY(state, 0.1L);
    if (pos.y > SampleBottomLimit(state, p)) {
        printer.EndDoc();
        printer.BeginDoc();
        pos = DrawSamplePageHeading(state, printer.Canvas(), title, p);
    }
}

void cmdHeadingFontClick(MainformState& state, MessageBoxes& boxes,
                         const std::function<QString()>& currentItemText,
                         const SettingsKeyWriter& writeKey) {
    const QString name = currentItemText();
    const QString question = QStringLiteral("The current heading font is ") +
                             state.HeadingFontName + QStringLiteral(".") + QChar(u'\r') +
                             QStringLiteral("Change it to ") + name + QStringLiteral("?");
    if (!boxes.confirm(question)) {
        return;
    }
    state.HeadingFontName = currentItemText();
    if (!writeKey(QStringLiteral("Glyphora"), QStringLiteral("HeadingFont"),
                  state.HeadingFontName)) {
        throw GlyphoraError(QStringLiteral("Unable to write to ") + state.ProgramFolder +
                            QStringLiteral("GLYPHORA.INI"));
    }
}

}  // namespace glyphora
