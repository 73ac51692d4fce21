/*
 * Runs the poppler command-line tools on a PDF file and turns what they produce into an image or a
 * paper size; the pixel count then works on such an image.
 */
#include "support/pdf_raster.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>

namespace glyphora::test {

QImage renderPdfPage(const QString& pdfPath, int page, int dpi) {
    QTemporaryDir dir;
    const QString prefix = QDir(dir.path()).filePath("page");
    QProcess pdftoppm;
    pdftoppm.start("pdftoppm",
                   {"-gray", "-singlefile", "-r", QString::number(dpi), "-f", QString::number(page),
                    "-l", QString::number(page), pdfPath, prefix});
    // A timeout, a crash and a non-zero exit code all give the null image.
    if (!pdftoppm.waitForFinished(60000) || pdftoppm.exitStatus() != QProcess::NormalExit ||
        pdftoppm.exitCode() != 0) {
        return {};
    }
    // With -singlefile the tool adds no page number to the name. The image is loaded before the
    // temporary folder goes.
    return QImage(prefix + ".pgm");
}

QSize pdfPaperPoints(const QString& pdfPath) {
    QProcess pdfinfo;
    pdfinfo.start("pdfinfo", {pdfPath});
    pdfinfo.waitForFinished(60000);
    for (const QString& line : QString::fromUtf8(pdfinfo.readAllStandardOutput()).split(u'\n')) {
        if (line.startsWith("Page size:")) {
            // "Page size:      420.94 x 595.276 pts (A5)"
            const QStringList words = line.section(u':', 1).simplified().split(u' ');
            // For the line above, words 0 and 2 are 420.94 and 595.276, giving 421 by 595; word 1
            // is the "x".
            const int a = qRound(words.value(0).toDouble());
            const int b = qRound(words.value(2).toDouble());
            return QSize(std::min(a, b), std::max(a, b));
        }
    }
    return {};
}

qsizetype darkPixels(const QImage& image) {
    // One byte per pixel lets the loop compare raw bytes.
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    qsizetype dark = 0;
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* line = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x) {
            dark += line[x] < 128 ? 1 : 0;
        }
    }
    return dark;
}

}  // namespace glyphora::test
