/*
 * Draws one font's page of paragraphs at the checked sizes. A text rectangle with fixed sides and
 * bottom is handed to each DrawText call, and the height that call returns moves the top down for
 * the next one.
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
    explicit TextBox(const PageSetup& page)
        : left_(pixelsAcross(page, 0.6L)),
          top_(pixelsDown(page, 0.8L)),
          right_(pixelsAcross(page, 7.5L)),
          bottom_(pixelsDown(page, 10.5L)) {}

    // The height is worked out anew from the fixed bottom, so every move down shortens the
    // rectangle.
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
    // asprintf writes a point in any locale, so the separator is replaced afterwards: 10 becomes
    // "10.0", then "10,0 point" with a comma.
    QString number = QString::asprintf("%.1f", static_cast<double>(pointSize));
    number.replace(QLatin1Char('.'), locale.decimalPoint());
    return number + QStringLiteral(" point");
}

void DrawTextParagraphsPage(const PageSetup& page, const ParaPointSizeList& sizes,
                            PrinterCanvas& canvas, const QString& fontName,
                            const QString& paragraphText) {
    const int labelSize = PrintPointSize(page, canvas, kLabelPoints);
    // In device pixels: 100 at 600 dpi.
    const int gap = page.PrinterDpiY / 6;
    // Chosen once, so that the heading's mark and the paragraphs at every size agree.
    const ShownSample shown = printedSample(page, fontName, paragraphText);
    DrawFontPageHeading(page, canvas, fontName + shown.headingMark() + page.StyleSuffix);
    TextBox box(page);
    for (const ParaPointSize& entry : sizes) {
        if (!entry.Checked) {
            continue;
        }
        // Needed in each pass, since the pass before left the paragraph's face and size set.
        canvas.SetFontName(page.HeadingFontName);
        canvas.SetFontSize(labelSize);
        box.moveTopDown(canvas.DrawText(paragraphSizeLabel(entry.PointSize), box.rect(), 0));
        canvas.SetFontName(fontName);
        canvas.SetFontSize(entry.PointSize);
        box.moveTopDown(canvas.DrawText(shown.text, box.rect(), DT_WORDBREAK) + gap);
    }
}

}  // namespace glyphora
