/*
 * Turns a text into the lines it takes in a box. The text is first cut at its own line breaks;
 * with word breaking, each piece is then filled greedily, word by word, against the widths the
 * caller's measure gives. Without word breaking the pieces are returned as they are and nothing is
 * measured.
 */
#include "system/text_wrap.h"

#include <QRegularExpression>

namespace glyphora {
namespace {

QStringList splitAtLineBreaks(const QString& text) {
    // The pair stands first in the pattern so that "a\r\nb" gives two lines, not three with an
    // empty one between.
    static const QRegularExpression kLineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(kLineBreak);
    if (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

// One line of the text broken between words: blanks before each word are kept inside a line
// and at its start, and dropped where the line breaks.
void appendWrapped(const QString& paragraph, int width, const TextMeasure& measure,
                   QStringList& lines) {
    QString line;
    bool lineHasWord = false;
    qsizetype pos = 0;
    const qsizetype length = paragraph.size();
    while (pos < length) {
        qsizetype wordStart = pos;
        while (wordStart < length && paragraph[wordStart] == u' ') {
            ++wordStart;
        }
        if (wordStart == length) {
            break;
        }
        qsizetype wordEnd = wordStart;
        while (wordEnd < length && paragraph[wordEnd] != u' ') {
            ++wordEnd;
        }
        const QString gap = paragraph.mid(pos, wordStart - pos);
        const QString word = paragraph.mid(wordStart, wordEnd - wordStart);
        const QString candidate = line + gap + word;
        // The first word is taken unmeasured, so a word wider than the box leaves no empty line
        // before it.
        if (!lineHasWord || measure(candidate) <= width) {
            line = candidate;
        } else {
            lines.append(line);
            line = word;
        }
        lineHasWord = true;
        pos = wordEnd;
    }
    // Runs for an empty paragraph too, which keeps blank lines.
    lines.append(line);
}

}  // namespace

QStringList wrapTextLines(const QString& text, int width, bool wordBreak,
                          const TextMeasure& measure) {
    const QStringList paragraphs = splitAtLineBreaks(text);
    if (!wordBreak) {
        return paragraphs;
    }
    QStringList lines;
    for (const QString& paragraph : paragraphs) {
        appendWrapped(paragraph, width, measure, lines);
    }
    return lines;
}

}  // namespace glyphora
