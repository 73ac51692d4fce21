/*
 * Turns the text typed into a find box into terms and picks the families that meet them.
 * parseFindTerms splits the text at white space and parseToken sorts each piece into a term, an
 * unfinished one or one not understood. FontFinder::filter then loads the keys of the named
 * families, starts a thread that reads missing serif or sans designs from the font files, and asks
 * matches about each name. Keys, coverage, language bits and designs are kept between searches
 * until forget() drops them, which also stops the thread.
 */
#include "catalogue/font_filter.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <atomic>
#include <thread>

#include "catalogue/duplicate_styles.h"

namespace glyphora {
namespace {

using Kind = FindTerm::Kind;

// The terms that are one word, a row each (a term of another part of the program is one more
// row, with its kind and its test in faceMeets or matches).
struct KeywordRow {
    // In lower case, because parseToken compares it with the lowered token.
    const char* word;
    Kind kind;
};
constexpr std::array kKeywords{
    KeywordRow{"mono", Kind::FixedPitch}, KeywordRow{"serif", Kind::Serif},
    KeywordRow{"sans", Kind::Sans},       KeywordRow{"dup", Kind::Dup},
    KeywordRow{"mine", Kind::Mine},       KeywordRow{"off", Kind::Off},
};

// The terms with a prefix and the values each takes (none listed: any value of its form).
struct PrefixRow {
    const char* prefix;
    Kind kind;
    // Places left over are null and parsePrefixed skips them. The values are in lower case, like
    // the typed value they are compared with.
    std::array<const char*, 5> values;
};
constexpr std::array kPrefixed{
    PrefixRow{"lang:", Kind::Language, {}},
    PrefixRow{"type:", Kind::Type, {"truetype", "opentype", "type1", "bitmap", "collection"}},
    PrefixRow{"style:", Kind::Style, {"bold", "italic"}},
};

// Incomplete is the beginning of something that may still become a term as typing goes on.
// parseFindTerms drops it silently, while a NotUnderstood token is handed back to the caller.
enum class Parsed { Term, Incomplete, NotUnderstood };

// Plain ASCII ranges, since QChar::isDigit would also accept the digits of other scripts.
bool isHex(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

bool isAsciiLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

// Reads "U+" and four to six hex digits. The digits are checked before their number, so "U+4" is
// incomplete but "U+4g" is not understood at once. Six digits at most also keep the value within
// what toUInt can hold.
Parsed parseCodePoint(const QString& token, FindTerm& term) {
    const QString digits = token.mid(2);
    if (!std::all_of(digits.begin(), digits.end(), isHex) || digits.size() > 6) {
        return Parsed::NotUnderstood;
    }
    if (digits.size() < 4) {
        return Parsed::Incomplete;
    }
    const uint value = digits.toUInt(nullptr, 16);
    if (value > kLastCodePoint) {
        return Parsed::NotUnderstood;
    }
    term.kind = Kind::Chars;
    term.chars = {static_cast<CodePoint>(value)};
    return Parsed::Term;
}

Parsed parseChars(const QString& token, FindTerm& term) {
    // Decoding to UCS-4 joins surrogate pairs, so a character beyond the first 65536 counts as
    // one. Repeats are dropped below: ":aab" asks for a and b.
    const QList<uint> codes = token.mid(1).toUcs4();
    if (codes.isEmpty()) {
        return Parsed::Incomplete;
    }
    term.kind = Kind::Chars;
    for (uint code : codes) {
        if (std::find(term.chars.begin(), term.chars.end(), code) == term.chars.end()) {
            term.chars.push_back(static_cast<CodePoint>(code));
        }
    }
    return Parsed::Term;
}

// A language as the font system spells one: two or three letters, then parts after hyphens.
Parsed parseLanguage(const QString& value, FindTerm& term) {
    // Brought to lower case with hyphens, so "zh_TW" becomes "zh-tw"; languageCovers looks for the
    // hyphen as the border between parts.
    QString lang = value.toLower();
    lang.replace(u'_', u'-');
    const QStringList parts = lang.split(u'-');
    for (int i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        // Digits are allowed after the first part, so "es-419" passes and "4es" does not.
        const bool letters = std::all_of(part.begin(), part.end(), [i](QChar c) {
            return isAsciiLetter(c) || (i > 0 && c.isDigit());
        });
        if (!letters || part.size() > 8) {
            return Parsed::NotUnderstood;
        }
        // A part that is too short is unfinished when it is the last one. In the middle, as in
        // "zh--tw", further typing at the end cannot mend it.
        if (part.isEmpty() || (i == 0 && part.size() < 2)) {
            // "lang:", "lang:e", "lang:zh-" while typing.
            if (i == parts.size() - 1) {
                return Parsed::Incomplete;
            }
            return Parsed::NotUnderstood;
        }
    }
    if (parts[0].size() > 3) {
        return Parsed::NotUnderstood;
    }
    term.kind = Kind::Language;
    term.text = lang;
    return Parsed::Term;
}

// An exact value makes the term; the beginning of a listed value is incomplete. "type:" and
// "type:t" are therefore incomplete, "type:type1" is a term and "type:x" is not understood.
Parsed parsePrefixed(const PrefixRow& row, const QString& value, FindTerm& term) {
    if (row.kind == Kind::Language) {
        return parseLanguage(value, term);
    }
    const QString wanted = value.toLower();
    bool begun = false;
    for (const char* v : row.values) {
        if (v == nullptr) {
            continue;
        }
        const QString known = QString::fromLatin1(v);
        if (known == wanted) {
            term.kind = row.kind;
            term.text = known;
            return Parsed::Term;
        }
        begun = begun || known.startsWith(wanted);
    }
    return begun ? Parsed::Incomplete : Parsed::NotUnderstood;
}

// The order of the tests decides. A leading colon comes first, so ":mono" asks for characters and
// not for fixed pitch. Keywords must match whole: "mon" is searched for in the names, and one more
// letter turns it into the fixed pitch term.
Parsed parseToken(const QString& token, FindTerm& term) {
    if (token.startsWith(u':')) {
        return parseChars(token, term);
    }
    if (token.size() >= 2 && (token[0] == u'U' || token[0] == u'u') && token[1] == u'+') {
        return parseCodePoint(token, term);
    }
    const QString lower = token.toLower();
    for (const PrefixRow& row : kPrefixed) {
        if (lower.startsWith(QLatin1String(row.prefix))) {
            return parsePrefixed(row, token.mid(static_cast<int>(qstrlen(row.prefix))), term);
        }
    }
    for (const KeywordRow& row : kKeywords) {
        if (lower == QLatin1String(row.word)) {
            term.kind = row.kind;
            term.text = lower;
            return Parsed::Term;
        }
    }
    // A prefix of letters before a colon is a prefixed term mistyped ("lnag:el").
    const int colon = token.indexOf(u':');
    if (colon > 0 && std::all_of(token.begin(), token.begin() + colon, isAsciiLetter)) {
        return Parsed::NotUnderstood;
    }
    term.kind = Kind::Word;
    term.text = foldedForFind(token);
    // A token of combining marks alone folds to nothing. As a word it would be contained in every
    // name, so it is treated as unfinished.
    return term.text.isEmpty() ? Parsed::Incomplete : Parsed::Term;
}

// The design a folded family name says: "sans" for sans, "serif" without "sans" for serif.
// Where the name says one, it decides: a face's table may say otherwise by mistake.
FaceFindKeys::Design nameDesign(const QString& folded) {
    if (folded.contains(QLatin1String("sans"))) {
        return FaceFindKeys::Design::Sans;
    }
    return folded.contains(QLatin1String("serif")) ? FaceFindKeys::Design::Serif
                                                   : FaceFindKeys::Design::Unknown;
}

// Any kind but Serif gives Sans, so call it with those two kinds only.
FaceFindKeys::Design designOfTerm(Kind kind) {
    return kind == Kind::Serif ? FaceFindKeys::Design::Serif : FaceFindKeys::Design::Sans;
}

bool isCollectionFile(const QString& file) {
    const QString suffix = QFileInfo(file).suffix().toLower();
    return suffix == QLatin1String("ttc") || suffix == QLatin1String("otc");
}

// The types overlap: a TrueType face in a .ttc file is both "truetype" and "collection". The last
// return serves "collection" without testing for it, so a value added to kPrefixed needs its own
// branch before it.
bool hasType(const FaceFindKeys& face, const QString& type) {
    if (type == QLatin1String("truetype")) {
        return face.scalable && face.format == QLatin1String("TrueType");
    }
    if (type == QLatin1String("opentype")) {
        return face.scalable && (face.format == QLatin1String("CFF") ||
                                 face.format == QLatin1String("CFF2"));
    }
    if (type == QLatin1String("type1")) {
        return face.format == QLatin1String("Type 1") ||
               face.format == QLatin1String("CID Type 1");
    }
    if (type == QLatin1String("bitmap")) {
        return !face.scalable;
    }
    return isCollectionFile(face.face.file);
}

// Any style but "bold" is read as italic. A bold italic face meets both.
bool hasStyle(const FaceFindKeys& face, const QString& style) {
    return style == QLatin1String("bold") ? face.face.bold : face.face.italic;
}

using Bits = std::vector<std::uint64_t>;

// The sets may differ in length, as each grows just to its highest bit. Words beyond the shorter
// one count as zero.
bool anyCommon(const Bits& a, const Bits& b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        if ((a[i] & b[i]) != 0) {
            return true;
        }
    }
    return false;
}

// Bit 70 is bit 6 of word 1, and the set is widened with zero words to reach it. The index must
// not be negative.
void setBit(Bits& bits, int index) {
    const auto word = static_cast<std::size_t>(index) / 64;
    if (bits.size() <= word) {
        bits.resize(word + 1, 0);
    }
    bits[word] |= std::uint64_t{1} << (index % 64);
}

}  // namespace

// Compatibility decomposition parts letters from their accents and splits ligatures; the marks are
// then dropped and the case folded, so "É" becomes "e" and the "ﬁ" ligature "fi". Family names and
// typed words both pass through here, which is what lets them be compared.
QString foldedForFind(const QString& text) {
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString folded;
    folded.reserve(decomposed.size());
    for (QChar c : decomposed) {
        const QChar::Category category = c.category();
        if (category != QChar::Mark_NonSpacing && category != QChar::Mark_SpacingCombining &&
            category != QChar::Mark_Enclosing) {
            folded += c;
        }
    }
    return folded.toCaseFolded();
}

// Works both ways: the shorter tag must be the beginning of the longer one and end where a hyphen
// follows. "zh" and "zh-tw" cover one another, while "en" and "eng", or "zh-tw" and "zh-cn", do
// not.
bool languageCovers(const QString& covered, const QString& asked) {
    const int n = std::min(covered.size(), asked.size());
    if (QStringView(covered).left(n).compare(QStringView(asked).left(n), Qt::CaseInsensitive) !=
        0) {
        return false;
    }
    if (covered.size() == asked.size()) {
        return true;
    }
    const QString& longer = covered.size() > asked.size() ? covered : asked;
    return longer[n] == u'-';
}

InstalledFonts installedFonts(const RegistryStore& registry, const QString& fontsKey,
                              const QString& fontsFolder) {
    InstalledFonts fonts;
    const QDir folder(fontsFolder);
    for (const auto& [name, file] : registry.readValues(kHkeyLocalMachine, fontsKey)) {
        // Cuts off the last bracketed part, so "Foo (Bold) (TrueType)" gives "foo (bold)". A name
        // that begins with " (" is kept whole, as nothing would be left of it.
        const int type = name.lastIndexOf(QStringLiteral(" ("));
        fonts.fullNames << (type > 0 ? name.left(type) : name).toLower();
        if (!file.isEmpty()) {
            // A bare file name is taken from the fonts folder and an absolute path stays as it is.
            // The path is cleaned because matches compares it with a face's file as a string.
            fonts.files << QDir::cleanPath(folder.absoluteFilePath(file));
        }
    }
    return fonts;
}

// A family still listed has something turned on and is left out. Names are compared without regard
// to case, and the first spelling met is the one returned.
QStringList turnedOffFamilies(const std::vector<TurnedOffFont>& turnedOff,
                              const QStringList& listed) {
    QStringList families;
    for (const TurnedOffFont& font : turnedOff) {
        if (!font.family.isEmpty() && !listed.contains(font.family, Qt::CaseInsensitive) &&
            !families.contains(font.family, Qt::CaseInsensitive)) {
            families << font.family;
        }
    }
    return families;
}

// For example, "sans U+00E9 lnag:el type:t" gives two terms, reports "lnag:el" and ignores
// "type:t". The terms are joined by "and" in matches.
FontQuery parseFindTerms(const QString& text) {
    FontQuery query;
    const QStringList tokens = text.split(QRegularExpression(QStringLiteral("\\s+")),
                                          Qt::SkipEmptyParts);
    for (const QString& token : tokens) {
        FindTerm term;
        switch (parseToken(token, term)) {
        case Parsed::Term:
            query.terms.push_back(std::move(term));
            break;
        case Parsed::NotUnderstood:
            query.notUnderstood << token;
            break;
        case Parsed::Incomplete:
            break;
        }
    }
    return query;
}

// Every language the faces kept cover, each with a place: a face's languages are kept as the
// places' bits, and a language asked for as the bits of the languages that cover it.
struct FontFinder::LanguageTable {
    // A tag's index here is its bit number, and places maps the tag back to it. Tags are only ever
    // appended, so bits handed out earlier keep their meaning.
    QStringList tags;
    QHash<QString, int> places;
    // A face's list, by its shared data: faces with the same languages share one list.
    // The bits are shared with the families that hold them: a table that grows moves its
    // entries, never the bits.
    QHash<const void*, std::pair<QStringList, std::shared_ptr<const Bits>>> lists;
    QHash<QString, std::pair<int, Bits>> asked;  // the table's size when made, the bits

    std::shared_ptr<const Bits> bitsOf(const QStringList& languages) {
        auto it = lists.find(languages.constData());
        if (it == lists.end()) {
            auto bits = std::make_shared<Bits>();
            for (const QString& tag : languages) {
                auto place = places.find(tag);
                if (place == places.end()) {
                    place = places.insert(tag, static_cast<int>(tags.size()));
                    tags << tag;
                }
                setBit(*bits, place.value());
            }
            // The list is stored beside its bits to keep its data alive. Otherwise the address
            // used as the key could be freed and used again by a list of other languages.
            it = lists.insert(languages.constData(), {languages, std::move(bits)});
        }
        return it->second;
    }

    // The bits are made again when the table has grown since, as a new tag may cover the language
    // too. With the tags en, zh-cn and zh-tw, "zh" gives bits 1 and 2, the word 6. Use the
    // reference before the next call, which may move it.
    const Bits& covering(const QString& language) {
        auto it = asked.find(language);
        if (it == asked.end() || it->first != tags.size()) {
            Bits bits;
            for (int i = 0; i < tags.size(); ++i) {
                if (languageCovers(tags[i], language)) {
                    setBit(bits, i);
                }
            }
            it = asked.insert(language, {static_cast<int>(tags.size()), std::move(bits)});
        }
        return it->second;
    }
};

struct FontFinder::DesignReading {
    // The faces to read, each as its family and place; the designs, filled in by the thread.
    std::vector<std::pair<std::shared_ptr<Family>, std::size_t>> faces;
    // Entry i of faces, files and designs belongs to one face. The thread works from these copies
    // of path and index and writes designs, so it does not touch the families.
    std::vector<std::pair<QString, int>> files;
    std::vector<FaceFindKeys::Design> designs;
    std::atomic<bool> stop{false};
    std::thread reader;
    bool taken = false;
};

// The vectors run in parallel: entry i of languages and coverage belongs to entry i of faces.
// coverage is empty until matches sizes it. duplicates is -1 before it is asked, then 0 or 1.
struct FontFinder::Family {
    QString folded;
    bool designsKnown = false;  // the faces' designs read, where the services did not give them
    std::vector<FaceFindKeys> faces;
    std::vector<std::shared_ptr<const Bits>> languages;  // per face, from the language table
    std::vector<CoveragePtr> coverage;   // per face, once a character was asked for
    int duplicates = -1;                 // whether a style comes from several files, once asked
};

FontFinder::FontFinder(const FontServices& fonts, std::function<InstalledFonts()> installed,
                       std::function<QStringList()> turnedOff)
    : fonts_(fonts),
      installedSource_(std::move(installed)),
      turnedOffSource_(std::move(turnedOff)),
      languages_(std::make_unique<LanguageTable>()) {}

// The thread must have ended before the members go: it uses the DesignReading object, and
// destroying a std::thread that is still joinable ends the program.
FontFinder::~FontFinder() { stopReadingDesigns(); }

// The flag is looked at between files, so the wait lasts no longer than the file being read. After
// takeDesigns the thread is already joined, hence the joinable test.
void FontFinder::stopReadingDesigns() {
    if (designs_) {
        designs_->stop = true;
        if (designs_->reader.joinable()) {
            designs_->reader.join();
        }
        designs_.reset();
    }
}

// Runs once until forget(), over the families known at that moment; those met later are read by
// takeDesigns. The thread calls faceDesign while this one may be calling faceCoverage, so the font
// services must allow both at once.
void FontFinder::beginReadingDesigns() {
    if (designs_) {
        return;
    }
    designs_ = std::make_unique<DesignReading>();
    for (const auto& family : families_) {
        for (std::size_t i = 0; i < family->faces.size(); ++i) {
            const FaceInfo& face = family->faces[i].face;
            if (family->faces[i].design == FaceFindKeys::Design::Unknown && !face.file.isEmpty()) {
                designs_->faces.emplace_back(family, i);
                designs_->files.emplace_back(face.file, face.index);
            }
        }
        // Set before anything is read: it says that the reading takes care of this family. The
        // designs themselves arrive when takeDesigns has joined the thread.
        family->designsKnown = true;
    }
    // Sized before the thread starts, so the vector does not move while the thread writes into it.
    designs_->designs.assign(designs_->files.size(), FaceFindKeys::Design::Unknown);
    DesignReading& reading = *designs_;
    reading.reader = std::thread([&reading, &fonts = fonts_] {
        for (std::size_t i = 0; i < reading.files.size() && !reading.stop; ++i) {
            reading.designs[i] = fonts.faceDesign(reading.files[i].first, reading.files[i].second);
        }
    });
}

// The first call waits for the whole reading, not just for this family, and copies the designs
// into their faces. Joining first is what makes the thread's results safe to read here.
void FontFinder::takeDesigns(Family& family) {
    if (designs_ && !designs_->taken) {
        designs_->reader.join();
        for (std::size_t i = 0; i < designs_->faces.size(); ++i) {
            auto& [owner, place] = designs_->faces[i];
            owner->faces[place].design = designs_->designs[i];
        }
        designs_->taken = true;
    }
    if (!family.designsKnown) {
        // A family first met after the reading began.
        for (FaceFindKeys& face : family.faces) {
            if (face.design == FaceFindKeys::Design::Unknown && !face.face.file.isEmpty()) {
                face.design = fonts_.faceDesign(face.face.file, face.face.index);
            }
        }
        family.designsKnown = true;
    }
}

// The reading is stopped first, and dropping it lets the next filter begin a new one over the
// families loaded then.
void FontFinder::forget() {
    stopReadingDesigns();
    families_.clear();
    installed_.reset();
    turnedOff_.reset();
    languages_ = std::make_unique<LanguageTable>();
}

// Loads a family's keys on first use. The map holds pointers, so the reference stays good while
// other families are added, until forget().
FontFinder::Family& FontFinder::family(const QString& name) {
    auto it = families_.find(name);
    if (it == families_.end()) {
        auto made = std::make_shared<Family>();
        made->folded = foldedForFind(name);
        made->faces = fonts_.familyFindKeys(name);
        for (const FaceFindKeys& face : made->faces) {
            made->languages.push_back(languages_->bitsOf(face.languages));
        }
        it = families_.insert(name, std::move(made));
    }
    return *it.value();
}

// Asked for once and kept until forget(). Without a source the lists are empty, and "mine" matches
// no family.
const InstalledFonts& FontFinder::installed() {
    if (!installed_) {
        installed_ = std::make_unique<InstalledFonts>(installedSource_ ? installedSource_()
                                                                       : InstalledFonts{});
    }
    return *installed_;
}

const QSet<QString>& FontFinder::turnedOff() {
    if (!turnedOff_) {
        turnedOff_ = std::make_unique<QSet<QString>>();
        if (turnedOffSource_) {
            for (const QString& family : turnedOffSource_()) {
                turnedOff_->insert(family.toLower());
            }
        }
    }
    return *turnedOff_;
}

// Whether this one face meets all the terms that concern faces. matches must have sized coverage
// and, for a serif or sans term the name does not settle, called takeDesigns.
bool FontFinder::faceMeets(const FontQuery& query, Family& family, std::size_t index) const {
    const FaceFindKeys& face = family.faces[index];
    for (const FindTerm& term : query.terms) {
        switch (term.kind) {
        case Kind::Chars: {
            CoveragePtr& coverage = family.coverage[index];
            // Read from the font file on first need and kept, so a longer query typed next does
            // not read it again.
            if (!coverage) {
                coverage = fonts_.faceCoverage(face.face.file, face.face.index);
            }
            if (!std::all_of(term.chars.begin(), term.chars.end(),
                             [&coverage](CodePoint c) { return coverage->contains(c); })) {
                return false;
            }
            break;
        }
        case Kind::Language:
            if (!anyCommon(*family.languages[index], languages_->covering(term.text))) {
                return false;
            }
            break;
        case Kind::FixedPitch:
            if (!face.fixedPitch) {
                return false;
            }
            break;
        case Kind::Serif:
        case Kind::Sans:
            // A name that says its design was already judged in matches. Otherwise the face's own
            // design decides, and an unknown one meets neither term.
            if (nameDesign(family.folded) == FaceFindKeys::Design::Unknown &&
                face.design != designOfTerm(term.kind)) {
                return false;
            }
            break;
        case Kind::Type:
            if (!hasType(face, term.text)) {
                return false;
            }
            break;
        case Kind::Style:
            if (!hasStyle(face, term.text)) {
                return false;
            }
            break;
        case Kind::Word:
        case Kind::Dup:
        case Kind::Mine:
        case Kind::Off:
            break;
        }
    }
    return true;
}

// Terms about the whole family are settled first, and any that fails ends the test. The rest must
// be met together by a single face: "style:bold :é" does not find a family whose bold lacks é
// though its regular has it.
bool FontFinder::matches(const FontQuery& query, const QString& name) {
    Family& f = family(name);
    bool faceTerms = false;
    for (const FindTerm& term : query.terms) {
        switch (term.kind) {
        case Kind::Word:
            if (!f.folded.contains(term.text)) {
                return false;
            }
            break;
        case Kind::Dup:
            if (f.duplicates < 0) {
                std::vector<FaceInfo> faces;
                for (const FaceFindKeys& face : f.faces) {
                    faces.push_back(face.face);
                }
                f.duplicates = duplicateStyles(faces).empty() ? 0 : 1;
            }
            if (f.duplicates == 0) {
                return false;
            }
            break;
        case Kind::Mine: {
            const InstalledFonts& mine = installed();
            // One face found by file or by full name is enough; failing that, the family's own
            // name is looked up among the installed names.
            const bool any = std::any_of(f.faces.begin(), f.faces.end(), [&](const auto& face) {
                return mine.files.contains(face.face.file) ||
                       mine.fullNames.contains(face.face.fullName.toLower());
            });
            if (!any && !mine.fullNames.contains(name.toLower())) {
                return false;
            }
            break;
        }
        case Kind::Off:
            if (!turnedOff().contains(name.toLower())) {
                return false;
            }
            break;
        case Kind::Serif:
        case Kind::Sans:
            // Decided by the name where it says the design ("dejavu sans"; "Sans Serif" says
            // sans), else by the faces' tables.
            if (const FaceFindKeys::Design named = nameDesign(f.folded);
                named != FaceFindKeys::Design::Unknown) {
                if (named != designOfTerm(term.kind)) {
                    return false;
                }
            } else {
                faceTerms = true;
                takeDesigns(f);
            }
            break;
        default:
            faceTerms = true;
            break;
        }
    }
    // With family terms alone, a family without faces can still match. Once a term concerns faces,
    // it cannot.
    if (!faceTerms) {
        return true;
    }
    // New places are null and those already read are kept. faceMeets indexes this vector without a
    // check, so it must match faces in size.
    if (f.coverage.size() != f.faces.size()) {
        f.coverage.resize(f.faces.size());
    }
    for (std::size_t i = 0; i < f.faces.size(); ++i) {
        if (faceMeets(query, f, i)) {
            return true;
        }
    }
    return false;
}

QStringList FontFinder::filter(const FontQuery& query, const QStringList& names) {
    if (query.isEmpty()) {
        return names;
    }
    // All families are loaded before the reading begins, because it takes its list of faces once.
    // It also fills the language table, so covering need not make its bits again between names.
    for (const QString& name : names) {
        family(name);
    }
    turnedOff_.reset();  // asked afresh: the fonts turned off change without the fonts' keys
    beginReadingDesigns();
    QStringList shown;
    for (const QString& name : names) {
        if (matches(query, name)) {
            shown << name;
        }
    }
    return shown;
}

}  // namespace glyphora
