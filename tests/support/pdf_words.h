#pragma once
// The words of a PDF page with their boxes, as pdftotext -bbox reads them back, and the fonts a
// PDF file uses, as pdffonts lists them.

#include <QString>
#include <QStringList>
#include <vector>

namespace glyphora::test {

// A word's text and its box in PDF points from the top-left corner of the page.
struct PdfWord {
    QString text;
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;
};

// The words of page `page` (from 1) in reading order; none when the file cannot be read.
std::vector<PdfWord> pdfWords(const QString& pdfPath, int page = 1);

// The names of the fonts the file uses, subset prefixes ("ABCDEF+") removed.
QStringList pdfFontNames(const QString& pdfPath);

// Positions on a page printed with a margin, in printer pixels of the printable area.
struct PrintableArea {
    double marginPoints = 0;
    int dpi = 300;

    double pixels(double pdfPoints) const { return (pdfPoints - marginPoints) * dpi / 72.0; }
};

// The first word with that text, or null (reported as a test failure).
const PdfWord* findPdfWord(const std::vector<PdfWord>& words, const QString& text);
// Every word with that text, top to bottom.
std::vector<PdfWord> pdfWordsNamed(const std::vector<PdfWord>& words, const QString& text);

// The built-in PDF printer's unprinted margin, in PDF points and in pixels at 300 per inch.
inline constexpr double kPdfMarginPoints = 18.0;
inline constexpr int kPdfMarginPixels = 75;
// A distance from the page's edge in PDF points as printer pixels at 300 per inch, from the
// edge of the printable area.
inline double toPrinterPixels(double pdfPoints) {
    return (pdfPoints - kPdfMarginPoints) * 300.0 / 72.0;
}

// The first word whose top-left corner lies within `tolerance` pixels of (x, y), or null.
const PdfWord* wordAt(const std::vector<PdfWord>& words, const PrintableArea& area, int x, int y,
                      double tolerance = 1.0);

}  // namespace glyphora::test
