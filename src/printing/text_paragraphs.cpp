/*
 * Lays out one font's page by stacking labels and paragraphs in a TextBox, whose top moves down by
 * the height each DrawText call returns.
 */
#include "printing/text_paragraphs.h"

#include <QRect>

#include "printing/page_parts.h"
#include "printing/print_distances.h"

namespace glyphora {
namespace {

constexpr int kLabelPoints = 11;

// The text rectangle of the page; only its top moves.
class TextBox {
  public:
    explicit TextBox(const MainformState& state)
        : left_(pixelsAcross(state, 0.6L)),
          top_(pixelsDown(state, 0.8L)),
          right_(pixelsAcross(state, 7.5L)),
          bottom_(pixelsDown(state, 10.5L)) {}

    // The bottom stays put, so each move down shortens the box. At 600 dpi it starts at (360,
    // 480), 4140 wide and 5820 high.
    QRect rect() const { return QRect(left_, top_, right_ - left_, bottom_ - top_); }
    void moveTopDown(int pixels) { top_ += pixels; }

  private:
    int left_;
    int top_;
    int right_;
    int bottom_;
};

}  // namespace

QString paragraphSizeLabel(float pointSize, const QLocale& locale) {
    // QString::asprintf writes a point whatever the locale, so replacing that one character is
    // enough.
    QString number = QString::asprintf("%.1f", static_cast<double>(pointSize));
    number.replace(QLatin1Char('.'), locale.decimalPoint());
    return number + QStringLiteral(" point");
}

void DrawTextParagraphsPage(const MainformState& state, PrinterCanvas& canvas,
                            const QString& fontName, const QString& paragraphText) {
    const int labelSize = PrintPointSize(state, canvas, kLabelPoints);
    // Whole-number division: 600 dpi gives 100 pixels, 200 dpi gives 33.
    const int gap = state.PrinterDpiY / 6;
    // Must precede the loop: no style is set below, so the text relies on the regular style this
    // heading leaves.
    DrawFontPageHeading(state, canvas, fontName + state.StyleSuffix);
    TextBox box(state);
    for (const ParaPointSize& entry : state.ParaPointSizes) {
        if (!entry.Checked) {
            continue;
        }
        // Set again for each entry, because the previous paragraph left its own face and size on
        // the canvas.
        canvas.SetFontName(state.HeadingFontName);
        canvas.SetFontSize(labelSize);
        box.moveTopDown(canvas.DrawText(paragraphSizeLabel(entry.PointSize), box.rect(), 0));
        canvas.SetFontName(fontName);
        canvas.SetFontSize(entry.PointSize);
        box.moveTopDown(canvas.DrawText(paragraphText, box.rect(), DT_WORDBREAK) + gap);
    }
}

}  // namespace glyphora
