#pragma once
// PDF pages as pixels, for output that has no text layer to read back (jobs that went through
// a CUPS queue).

#include <QImage>
#include <QSize>
#include <QString>

namespace glyphora::test {

// Page `page` (from 1) of a PDF file as a grey image at `dpi`, rendered by pdftoppm; a null
// image when the file is no PDF or has no such page.
QImage renderPdfPage(const QString& pdfPath, int page = 1, int dpi = 50);

// The paper of a PDF file's first page in whole points, upright (the shorter side first), as
// pdfinfo gives it; empty when the file is no PDF.
QSize pdfPaperPoints(const QString& pdfPath);

// How many pixels are darker than mid-grey.
qsizetype darkPixels(const QImage& image);

}  // namespace glyphora::test
