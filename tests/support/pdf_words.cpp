#include "support/pdf_words.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>

namespace glyphora::test {

std::vector<PdfWord> pdfWords(const QString& pdfPath) {
    QTemporaryDir dir;
    const QString bboxFile = dir.filePath(QStringLiteral("words.html"));
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdfPath, bboxFile});
    if (!pdftotext.waitForFinished(60000) || pdftotext.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext failed on " << pdfPath.toStdString() << ": "
                      << pdftotext.readAllStandardError().toStdString();
        return {};
    }
    QFile file(bboxFile);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    static const QRegularExpression kWord(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<PdfWord> words;
    for (const QRegularExpressionMatch& m : kWord.globalMatch(html)) {
        words.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                         m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return words;
}

const PdfWord* findPdfWord(const std::vector<PdfWord>& words, const QString& text) {
    for (const PdfWord& word : words) {
        if (word.text == text) {
            return &word;
        }
    }
    ADD_FAILURE() << "no word " << text.toStdString();
    return nullptr;
}

std::vector<PdfWord> pdfWordsNamed(const std::vector<PdfWord>& words, const QString& text) {
    std::vector<PdfWord> named;
    std::copy_if(words.begin(), words.end(), std::back_inserter(named),
                 [&text](const PdfWord& word) { return word.text == text; });
    std::stable_sort(named.begin(), named.end(),
                     [](const PdfWord& a, const PdfWord& b) { return a.yMin < b.yMin; });
    return named;
}

}  // namespace glyphora::test
