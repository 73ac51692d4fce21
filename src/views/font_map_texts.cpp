/*
 * Builds the strings around the character map from code points and block counts, and turns what is
 * typed in the find field into a search. A Unicode label is put together as plain text and has its
 * ampersands doubled at the end, so that a screen reader can be given the same text undoubled. A
 * find goes through parseFindQuery and then findCharacter, which asks UnicodeData only when the
 * query is made of words.
 */
#include "views/font_map_texts.h"

#include <QRegularExpression>

namespace glyphora {

// Cell (0, 0) gives 32 and the last cell, (31, 6), gives 32 + 192 + 31 = 255.
int fontMapCode(int column, int row) {
    return kFontMapFirstCode + kFontMapColumns * row + column;
}

CurrentCharCaptions currentCharCaptions(int code, const QString& cellText,
                                        const QString& panelText) {
    const QString ampersand = QStringLiteral("&");
    // Only a cell text of a lone "&" is doubled here, with its code 38 written out; other texts go
    // into the captions as they come.
    if (cellText == ampersand) {
        return {QStringLiteral("Current Character:  38  &&"), QStringLiteral("&&")};
    }
    return {QStringLiteral("Current Character:  ") + QString::number(code) + QStringLiteral("  ") +
                cellText,
            panelText};
}

namespace {

// Doubles each "&", so that a caption shows it.
QString escaped(QString text) {
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QString textOf(CodePoint codePoint) {
    const auto ucs4 = static_cast<char32_t>(codePoint);
    // A code point above U+FFFF becomes a surrogate pair, so the result may hold two QChars.
    return QString::fromUcs4(&ucs4, 1);
}

// Whether the character can be shown alone in a label.
bool showsAlone(CodePoint codePoint) {
    switch (QChar::category(codePoint)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return false;
    default:
        return true;
    }
}

}  // namespace

int unicodePageRows(const UnicodeBlock& block) {
    // `last` is included, so the last code point's row index plus one is the count: 0x370..0x3FF
    // gives 143 / 32 = 4, so 5 rows.
    return static_cast<int>((block.last - block.first) / kFontMapColumns) + 1;
}

QString codePointText(CodePoint codePoint) {
    return QStringLiteral("U+") +
           QStringLiteral("%1").arg(static_cast<uint>(codePoint), 4, 16, QLatin1Char('0')).toUpper();
}

QString blockEntryText(const BlockCoverage& block) {
    return QStringLiteral("%1 (%2/%3)").arg(block.block->name).arg(block.found).arg(block.total);
}

QString firstPageEntryText() {
    return QStringLiteral("Codes 32\u2013255");
}

QString unicodeCharText(CodePoint codePoint, bool inFace) {
    QString text = codePointText(codePoint) + QStringLiteral("  ") +
                   (showsAlone(codePoint) ? textOf(codePoint) : QString()) + QStringLiteral("  ") +
                   UnicodeData::characterName(codePoint);
    if (!inFace) {
        text += QStringLiteral("  <not in this font>");
    }
    return text;
}

QString unicodeCharLabel(CodePoint codePoint, bool inFace) {
    return escaped(QStringLiteral("Current Character:  ") + unicodeCharText(codePoint, inFace));
}

QString unicodeCharPanel(CodePoint codePoint, bool inFace) {
    return inFace && showsAlone(codePoint) ? escaped(textOf(codePoint)) : QString();
}

FindQuery parseFindQuery(const QString& text) {
    const QString trimmed = text.trimmed();
    FindQuery query;
    // Counted in code points, since a character above U+FFFF has size 2 as a QString. A single
    // letter or digit is thus the character itself, not a word.
    const QList<uint> ucs4 = trimmed.toUcs4();
    if (ucs4.size() == 1) {
        query.codePoint = ucs4.front();
        return query;
    }
    static const QRegularExpression code(QStringLiteral("^[Uu]\\+([0-9A-Fa-f]{1,6})$"));
    const QRegularExpressionMatch match = code.match(trimmed);
    if (match.hasMatch()) {
        const uint value = match.captured(1).toUInt(nullptr, 16);
        // Six hex digits can exceed the last code point; such a text is then looked for as words.
        if (value <= kLastCodePoint) {
            query.codePoint = value;
            return query;
        }
    }
    query.words = trimmed;
    return query;
}

std::optional<CodePoint> findCharacter(const FindQuery& query, std::optional<CodePoint> after) {
    if (query.codePoint) {
        return query.codePoint;
    }
    // Starting one past `after` lets a repeated find move on. If `after` holds the only match, the
    // second search comes round to it again.
    const CodePoint from = after ? *after + 1 : 0;
    if (const std::optional<CodePoint> found = UnicodeData::findByName(query.words, from)) {
        return found;
    }
    // Past the last match, the search starts again from the first.
    return from > 0 ? UnicodeData::findByName(query.words, 0) : std::nullopt;
}

QString notFoundText(const QString& text) {
    return QStringLiteral("No character is named with every word of \u201c%1\u201d.")
        .arg(text.trimmed());
}

}  // namespace glyphora
