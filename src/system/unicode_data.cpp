/*
 * Turns ICU's property data into two sorted tables, the runs of assigned code points and the
 * blocks, and answers range questions from them by binary search. The runs are made first, because
 * the count stored with a block is taken from them. Neither table changes after construction, so
 * pointers and references into them hold as long as the object does. Character names take another
 * path: they are asked of ICU at the call and use no state of the object.
 */
#include "system/unicode_data.h"

#include <unicode/uchar.h>
#include <unicode/ucpmap.h>

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <cstring>

namespace glyphora {
namespace {

using namespace Qt::StringLiterals;

// A block name as Unicode compares names: without regard to case, blanks, underscores and
// hyphens (UAX #44, LM3).
QString looseName(const QString& name) {
    QString loose;
    for (const QChar c : name) {
        if (c != u' ' && c != u'_' && c != u'-') {
            loose += c.toCaseFolded();
        }
    }
    return loose;
}

// ICU's long name of a block spelled as Unicode writes block names: "Greek_And_Coptic" as
// "Greek and Coptic", "Latin_Extended_A" as "Latin Extended-A", "Latin_1_Supplement" as
// "Latin-1 Supplement"; "CJK_Unified_Ideographs_Extension_A" and "Linear_A" keep their blank.
QString spelledBlockName(const QString& icuName) {
    QStringList words = icuName.split(u'_', Qt::SkipEmptyParts);
    QString name;
    for (int i = 0; i < words.size(); ++i) {
        QString word = words[i];
        if (i > 0 && (word == u"And" || word == u"For")) {
            word = word.toLower();
        }
        // The letter that ends a name of a series ("Supplemental Arrows-A", "-B", "-C").
        static const QStringList seriesWords = {u"Extended"_s, u"Symbols"_s, u"Arrows"_s,
                                                u"Forms"_s, u"Area"_s};
        // The hyphen needs a lone capital that ends the name and follows a listed word. "Linear"
        // and "Extension" are not listed, so the A after them is joined with a blank.
        const bool seriesLetter = i > 0 && i == words.size() - 1 && word.size() == 1 &&
                                  word[0].isUpper() && seriesWords.contains(words[i - 1]);
        const bool seriesNumber = i > 0 && word == u"1" && words[i - 1] == u"Latin";
        if (i > 0) {
            name += (seriesLetter || seriesNumber) ? u'-' : u' ';
        }
        name += word;
    }
    return name;
}

// The names of Unicode's list of blocks (lines "0370..03FF; Greek and Coptic"), by first code
// point; empty when the file cannot be read.
QHash<CodePoint, QString> blockNamesOfFile(const QString& path) {
    QHash<CodePoint, QString> names;
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return names;
    }
    // Comment and blank lines do not fit the pattern and are passed over. "0370..03FF; Greek and
    // Coptic" gives the key 0x370 and, as third capture, the name.
    static const QRegularExpression line(
        QStringLiteral("^([0-9A-Fa-f]{4,6})\\.\\.([0-9A-Fa-f]{4,6})\\s*;\\s*(.*\\S)\\s*$"));
    while (!file.atEnd()) {
        const QString text = QString::fromUtf8(file.readLine());
        const QRegularExpressionMatch match = line.match(text.trimmed());
        if (match.hasMatch()) {
            names.insert(static_cast<CodePoint>(match.captured(1).toUInt(nullptr, 16)),
                         match.captured(3));
        }
    }
    return names;
}

// The runs of code points whose general category is not Cn.
std::vector<CodeRange> assignedRuns() {
    std::vector<CodeRange> runs;
    u_enumCharTypes(
        [](const void* context, UChar32 start, UChar32 limit, UCharCategory type) -> UBool {
            auto* runs = static_cast<std::vector<CodeRange>*>(const_cast<void*>(context));
            if (type == U_UNASSIGNED) {
                return true;
            }
            const auto first = static_cast<CodePoint>(start);
            const auto last = static_cast<CodePoint>(limit - 1);
            // ICU starts a new run where the category changes, so a capital and the small letter
            // next to it arrive apart. Joining runs that touch leaves them sorted and disjoint, as
            // countIn's search needs.
            if (!runs->empty() && runs->back().second + 1 == first) {
                runs->back().second = last;
            } else {
                runs->emplace_back(first, last);
            }
            return true;
        },
        &runs);
    return runs;
}

// Adds up the overlap of first..last with the runs, from the first run that ends at or after
// `first`. With runs 10..19 and 30..39, the range 15..32 gives 5 and 3, 8 in all. Needs first <=
// last: a reversed range inside one run would not yield a count.
int countIn(const std::vector<CodeRange>& runs, CodePoint first, CodePoint last) {
    auto it = std::lower_bound(runs.begin(), runs.end(), first,
                               [](const CodeRange& run, CodePoint c) { return run.second < c; });
    int count = 0;
    for (; it != runs.end() && it->first <= last; ++it) {
        count += static_cast<int>(std::min(it->second, last) - std::max(it->first, first)) + 1;
    }
    return count;
}

// A name too long for the buffer is a failure to ICU and comes back empty, not cut. The length is
// passed on, so no terminator is needed when a name just fills the buffer.
QString nameOf(CodePoint codePoint, UCharNameChoice choice) {
    char buffer[128];
    UErrorCode error = U_ZERO_ERROR;
    const int32_t length =
        u_charName(static_cast<UChar32>(codePoint), choice, buffer, sizeof buffer, &error);
    if (U_FAILURE(error) || length <= 0) {
        return {};
    }
    return QString::fromLatin1(buffer, std::min<int32_t>(length, sizeof buffer));
}

// The words of a search, in upper case as names are written, each word once.
struct NameSearch {
    std::vector<QByteArray> words;
    // Stays -1, which is no code point, until a name matches.
    UChar32 found = -1;
};

bool isNameSeparator(char c) { return c == ' ' || c == '-'; }

// Whether `name` holds `word` as a whole word.
bool holdsWord(const char* name, int32_t length, const QByteArray& word) {
    const char* end = name + length;
    for (const char* at = name; at + word.size() <= end;) {
        const char* hit = static_cast<const char*>(
            memmem(at, static_cast<std::size_t>(end - at), word.constData(),
                   static_cast<std::size_t>(word.size())));
        if (hit == nullptr) {
            return false;
        }
        const char* after = hit + word.size();
        // Both sides of the hit must be a separator or an end of the name. For "A" in "LATIN
        // CAPITAL LETTER A" the hits inside the first two words fail and the last one passes.
        if ((hit == name || isNameSeparator(hit[-1])) && (after == end || isNameSeparator(*after))) {
            return true;
        }
        // One step on, not past the whole hit, so that an overlapping occurrence is still tried.
        at = hit + 1;
    }
    return false;
}

}  // namespace

const UnicodeData& UnicodeData::instance() {
    static const UnicodeData data;
    return data;
}

UnicodeData::UnicodeData(const QString& blocksFile) : assigned_(assignedRuns()) {
    const QHash<CodePoint, QString> unicodeNames = blockNamesOfFile(blocksFile);
    UErrorCode error = U_ZERO_ERROR;
    const UCPMap* map = u_getIntPropertyMap(UCHAR_BLOCK, &error);
    if (U_FAILURE(error) || map == nullptr) {
        return;
    }
    UChar32 start = 0;
    uint32_t value = 0;
    // ucpmap_getRange gives the inclusive end of the stretch that shares one value, and a negative
    // number once `start` is past the last code point, which ends the loop.
    for (UChar32 end; (end = ucpmap_getRange(map, start, UCPMAP_RANGE_NORMAL, 0, nullptr,
                                             nullptr, &value)) >= 0;
         start = end + 1) {
        if (value == UBLOCK_NO_BLOCK) {
            continue;
        }
        UnicodeBlock block;
        block.first = static_cast<CodePoint>(start);
        block.last = static_cast<CodePoint>(end);
        const char* icuName = u_getPropertyValueName(
            UCHAR_BLOCK, static_cast<int32_t>(value), U_LONG_PROPERTY_NAME);
        block.name = spelledBlockName(QString::fromLatin1(icuName != nullptr ? icuName : ""));
        const QString unicodeName = unicodeNames.value(block.first);
        // The first code point alone is not enough, as a list of another Unicode version could
        // hold a different block there. ICU's and Unicode's spellings both fold to
        // "greekandcoptic", for example.
        if (!unicodeName.isEmpty() && looseName(unicodeName) == looseName(block.name)) {
            block.name = unicodeName;
        }
        block.assigned = countIn(assigned_, block.first, block.last);
        blocks_.push_back(block);
    }
}

// The search lands on the first block ending at or after the code point. In a gap that is the next
// block, whose `first` lies above the code point, so the result is null.
const UnicodeBlock* UnicodeData::blockOf(CodePoint codePoint) const {
    const auto it = std::lower_bound(
        blocks_.begin(), blocks_.end(), codePoint,
        [](const UnicodeBlock& block, CodePoint c) { return block.last < c; });
    return it != blocks_.end() && it->first <= codePoint ? &*it : nullptr;
}

bool UnicodeData::isAssigned(CodePoint codePoint) const {
    return countIn(assigned_, codePoint, codePoint) == 1;
}

int UnicodeData::assignedIn(CodePoint first, CodePoint last) const {
    return first <= last ? countIn(assigned_, first, last) : 0;
}

// Tries the Unicode name, then the alias, and last ICU's extended name, which also has a form for
// characters without a name of their own.
QString UnicodeData::characterName(CodePoint codePoint) {
    if (codePoint > kLastCodePoint) {
        return {};
    }
    QString name = nameOf(codePoint, U_UNICODE_CHAR_NAME);
    if (name.isEmpty()) {
        name = nameOf(codePoint, U_CHAR_NAME_ALIAS);
    }
    if (name.isEmpty()) {
        name = nameOf(codePoint, U_EXTENDED_CHAR_NAME);
    }
    return name;
}

std::optional<CodePoint> UnicodeData::findByName(const QString& words, CodePoint from) {
    NameSearch search;
    // Hyphens part the query because holdsWord parts names at them: a word kept as "EN-DASH" would
    // miss "EN DASH".
    static const QRegularExpression separators(QStringLiteral("[\\s-]+"));
    for (const QString& word : words.split(separators, Qt::SkipEmptyParts)) {
        const QByteArray upper = word.toUpper().toLatin1();
        if (upper.contains('?')) {
            return std::nullopt;  // a letter no name is written with
        }
        search.words.push_back(upper);
    }
    if (search.words.empty() || from > kLastCodePoint) {
        return std::nullopt;
    }
    UErrorCode error = U_ZERO_ERROR;
    // The end is exclusive, hence the + 1. Returning true moves on to the next name; false stops
    // at the first one that holds all the words, in whatever order they were typed.
    u_enumCharNames(
        static_cast<UChar32>(from), static_cast<UChar32>(kLastCodePoint) + 1,
        [](void* context, UChar32 code, UCharNameChoice, const char* name,
           int32_t length) -> UBool {
            auto* search = static_cast<NameSearch*>(context);
            for (const QByteArray& word : search->words) {
                if (!holdsWord(name, length, word)) {
                    return true;
                }
            }
            search->found = code;
            return false;
        },
        &search, U_UNICODE_CHAR_NAME, &error);
    if (search.found < 0) {
        return std::nullopt;
    }
    return static_cast<CodePoint>(search.found);
}

QString UnicodeData::version() {
    UVersionInfo info;
    u_getUnicodeVersion(info);
    return QStringLiteral("%1.%2").arg(info[0]).arg(info[1]);
}

}  // namespace glyphora
