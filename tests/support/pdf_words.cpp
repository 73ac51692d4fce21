/*
 * Reads words and font names back from a PDF by parsing the output of pdftotext and pdffonts, and
 * searches the words by place or text. A tool that fails yields an empty list rather than an
 * error. wordAt and findPdfWord return pointers into the caller's vector, so they hold only while
 * it lives and is not changed.
 */
#include "support/pdf_words.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <cmath>

namespace glyphora::test {
namespace {

// Standard output of a tool that ran to success; empty otherwise.
QByteArray outputOf(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // A tool that cannot be started, is not done within 60 seconds, crashes or exits with an error
    // code ends here.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        return QByteArray();
    }
    return process.readAllStandardOutput();
}

QString unescaped(QString text) {
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    text.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    // The ampersand comes last. Done first, it would turn "&amp;lt;", which stands for the text
    // "&lt;", into "&lt;" and then wrongly into "<".
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return text;
}

}  // namespace

std::vector<PdfWord> pdfWords(const QString& pdfPath, int page) {
    const QString pageText = QString::number(page);
    const QString html =
        QString::fromUtf8(outputOf(QStringLiteral("pdftotext"),
                                   {QStringLiteral("-bbox"), QStringLiteral("-enc"),
                                    QStringLiteral("UTF-8"), QStringLiteral("-f"), pageText,
                                    QStringLiteral("-l"), pageText, pdfPath, QStringLiteral("-")}));
    // Groups 1 to 4 are the box and group 5 the text, which can stop at the next "<" because one
    // inside a word is written as "&lt;".
    static const QRegularExpression kWord(QStringLiteral(
        R"re(<word xMin="([-\d.]+)" yMin="([-\d.]+)" xMax="([-\d.]+)" yMax="([-\d.]+)">([^<]*)</word>)re"));
    std::vector<PdfWord> words;
    for (const QRegularExpressionMatch& m : kWord.globalMatch(html)) {
        words.push_back({unescaped(m.captured(5)), m.captured(1).toDouble(),
                         m.captured(2).toDouble(), m.captured(3).toDouble(),
                         m.captured(4).toDouble()});
    }
    return words;
}

QStringList pdfFontNames(const QString& pdfPath) {
    const QStringList lines =
        QString::fromUtf8(outputOf(QStringLiteral("pdffonts"), {pdfPath})).split(u'\n');
    // An embedded subset has six capitals and a plus before its name: "ABCDEF+Arial" becomes
    // "Arial".
    static const QRegularExpression kSubsetPrefix(QStringLiteral("^[A-Z]{6}\\+"));
    QStringList names;
    // Two heading lines, then one font a line, its name first.
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QString name = lines[i].section(u' ', 0, 0, QString::SectionSkipEmpty);
        if (!name.isEmpty()) {
            names << QString(name).remove(kSubsetPrefix);
        }
    }
    return names;
}

const PdfWord* wordAt(const std::vector<PdfWord>& words, const PrintableArea& area, int x, int y,
                      double tolerance) {
    for (const PdfWord& word : words) {
        // The word's left and top edges, converted to pixels, must both lie within the tolerance,
        // limits included: for x = 100 and a tolerance of 2, 98 to 102 match. The first such word
        // wins.
        if (std::abs(area.pixels(word.xMin) - x) <= tolerance &&
            std::abs(area.pixels(word.yMin) - y) <= tolerance) {
            return &word;
        }
    }
    return nullptr;
}

const PdfWord* findPdfWord(const std::vector<PdfWord>& words, const QString& text) {
    for (const PdfWord& word : words) {
        if (word.text == text) {
            return &word;
        }
    }
    // This marks the test as failed but lets it run on, so callers still have to check for null.
    // wordAt returns null without a failure.
    ADD_FAILURE() << "no word " << text.toStdString();
    return nullptr;
}

std::vector<PdfWord> pdfWordsNamed(const std::vector<PdfWord>& words, const QString& text) {
    std::vector<PdfWord> named;
    std::copy_if(words.begin(), words.end(), std::back_inserter(named),
                 [&text](const PdfWord& word) { return word.text == text; });
    // Orders the matches by their top edge; those at equal height keep the order they had in
    // `words`.
    std::stable_sort(named.begin(), named.end(),
                     [](const PdfWord& a, const PdfWord& b) { return a.yMin < b.yMin; });
    return named;
}

}  // namespace glyphora::test
