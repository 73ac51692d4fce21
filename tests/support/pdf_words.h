#pragma once
// The words of a PDF page with their boxes, read back with `pdftotext -bbox`, and the built-in
// PDF printer's page geometry for comparing them with printer pixels.

#include <QString>
#include <vector>

namespace glyphora::test {

// A word's box in PDF points from the top-left corner of the page.
struct PdfWord {
    QString text;
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;
};

// The words of page 1 in the order pdftotext gives them; a failure of the tool is reported as
// a test failure and gives none.
std::vector<PdfWord> pdfWords(const QString& pdfPath);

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

}  // namespace glyphora::test
