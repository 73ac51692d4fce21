// Finding fonts: the terms as they are read, and families matched against them by their keys.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QMap>
#include <atomic>
#include <set>

#include "catalogue/font_filter.h"
#include "support/null_font_services.h"
#include "support/qstring_printer.h"

namespace glyphora {
namespace {

using Kind = FindTerm::Kind;
using Design = FaceFindKeys::Design;

// The kinds of the understood terms, then the terms not understood, as one line.
QString summary(const QString& text) {
    const FontQuery query = parseFindTerms(text);
    QStringList parts;
    for (const FindTerm& term : query.terms) {
        // Indexed by the value of the kind, so the names must stand in the order in which
        // FindTerm::Kind declares them. A new kind needs its name at the same place here, or the
        // ones after it are misnamed and the last reads past the end.
        static const char* const names[] = {"word", "chars", "lang", "mono", "serif", "sans",
                                            "type", "style", "dup", "mine", "off"};
        QString part = QString::fromLatin1(names[static_cast<int>(term.kind)]);
        // For the kinds that are bare keywords the text is left out even if the term carries one,
        // so "mono" is summed up as "mono" and "lang:el" as "lang=el".
        if (!term.text.isEmpty() && term.kind != Kind::FixedPitch && term.kind != Kind::Serif &&
            term.kind != Kind::Sans && term.kind != Kind::Dup && term.kind != Kind::Mine &&
            term.kind != Kind::Off) {
            part += u'=' + term.text;
        }
        // Hexadecimal, filled up to four digits: U+0416 gives "0416", while U+1F600 keeps its five
        // digits as "1f600".
        for (CodePoint c : term.chars) {
            part += QStringLiteral(" %1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0'));
        }
        parts << part;
    }
    // These come after all the understood terms, wherever they were typed: "typ:ttf sans" gives
    // "sans | ?typ:ttf".
    for (const QString& bad : query.notUnderstood) {
        parts << QStringLiteral("?") + bad;
    }
    return parts.join(QStringLiteral(" | "));
}

TEST(FindTerms, AreReadAsWordsPrefixedTermsAndKeywords) {
    struct Case {
        const char* typed;
        const char* expected;
    };
    // The cases keep two things apart. A term that could still become valid, such as "U+041",
    // "lang:e" or "type:tru", gives nothing, so the user is not told off while typing. One that no
    // further letter can save, such as "U+zz", "lang:gr33k" or "type:woff", is reported with a
    // "?". A colon after something other than letters does not make a prefix: "12:00" is an
    // ordinary word.
    const Case cases[] = {
        {"", ""},
        {"   ", ""},
        {"Garamond", "word=garamond"},
        {"Gáràmönd  Sans", "word=garamond | sans"},
        {"ÉCOLE", "word=ecole"},
        {":Жж€", "chars 0416 0436 20ac"},
        {":ŐőŐ", "chars 0150 0151"},
        {":", ""},
        {"U+0416", "chars 0416"},
        {"u+1f600", "chars 1f600"},
        {"U+", ""},
        {"U+04", ""},
        {"U+041", ""},
        {"U+zz", "?U+zz"},
        {"U+110000", "?U+110000"},
        {"lang:el", "lang=el"},
        {"LANG:zh-TW", "lang=zh-tw"},
        {"lang:zh_tw", "lang=zh-tw"},
        {"lang:", ""},
        {"lang:e", ""},
        {"lang:zh-", ""},
        {"lang:gr33k", "?lang:gr33k"},
        {"lang:english", "?lang:english"},
        {"mono serif sans dup mine off", "mono | serif | sans | dup | mine | off"},
        {"OFF offline", "off | word=offline"},
        {"MONO", "mono"},
        {"type:truetype type:OpenType type:type1 type:bitmap type:collection",
         "type=truetype | type=opentype | type=type1 | type=bitmap | type=collection"},
        {"type:", ""},
        {"type:tru", ""},
        {"type:woff", "?type:woff"},
        {"style:bold style:italic", "style=bold | style=italic"},
        {"style:it", ""},
        {"style:heavy", "?style:heavy"},
        {"lnag:el", "?lnag:el"},
        {"typ:ttf sans", "sans | ?typ:ttf"},
        {"12:00", "word=12:00"},
    };
    for (const Case& c : cases) {
        // Both sides go through UTF-8, as the cases hold accented and Cyrillic letters.
        EXPECT_EQ(summary(QString::fromUtf8(c.typed)), QString::fromUtf8(c.expected)) << c.typed;
    }
}

TEST(FindTerms, LanguageCoversTheSameLanguageWithOrWithoutATerritory) {
    struct Case {
        const char* covered;
        const char* asked;
        bool covers;
    };
    // A territory counts only if both sides have one: "zh-tw" and "zh" cover each other, "zh-cn"
    // and "zh-tw" do not. The language part is compared whole, so neither "ell" nor "e" covers
    // "el", and case is ignored.
    const Case cases[] = {
        {"el", "el", true},       {"zh-tw", "zh-tw", true}, {"zh-tw", "zh", true},
        {"zh", "zh-tw", true},    {"zh-cn", "zh-tw", false}, {"en", "el", false},
        {"ell", "el", false},     {"ZH-TW", "zh-tw", true},  {"e", "el", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(languageCovers(QString::fromLatin1(c.covered), QString::fromLatin1(c.asked)),
                  c.covers)
            << c.covered << " / " << c.asked;
    }
}

// A coverage made from a plain set of codes. The set is ordered, which countIn() and
// forEachRange() rely on.
class SetCoverage final : public CharacterCoverage {
  public:
    explicit SetCoverage(std::set<CodePoint> codes) : codes_(std::move(codes)) {}
    bool contains(CodePoint c) const override { return codes_.count(c) != 0; }
    int countIn(CodePoint first, CodePoint last) const override {
        // Both ends are included: with the codes 0x150 and 0x416, counting from 0x150 to 0x416
        // gives 2. first must not be greater than last, or the iterators would be the wrong way
        // round for std::distance().
        return static_cast<int>(std::distance(codes_.lower_bound(first), codes_.upper_bound(last)));
    }
    void forEachRange(const std::function<bool(CodePoint, CodePoint)>& visit) const override {
        // Hands out one range per code, and neighbouring codes are not joined. The visitor ends
        // the walk by returning false.
        for (CodePoint c : codes_) {
            if (!visit(c, c)) {
                return;
            }
        }
    }

  private:
    std::set<CodePoint> codes_;
};

// A font table whose faces carry find keys and a coverage of the test's own, and which counts
// how often it is asked for a family's keys.
class KeyedFonts : public test::NullFontServices {
  public:
    // The fixtures fill this by position, so the order of the fields matters to all the lists
    // below. The defaults describe a scalable TrueType face of unknown design, without languages
    // or characters, so that a case names just what it is about.
    struct Face {
        const char* style;
        const char* file;
        const char* format = "TrueType";
        bool fixed = false;
        FaceFindKeys::Design design = FaceFindKeys::Design::Unknown;
        QStringList languages = {};
        std::set<CodePoint> chars = {};
        bool scalable = true;
    };
    void add(const QString& family, const std::vector<Face>& faces) {
        for (const Face& f : faces) {
            FaceFindKeys keys;
            keys.face.family = family;
            keys.face.styleName = QString::fromLatin1(f.style);
            keys.face.fullName = family + u' ' + keys.face.styleName;
            // Bold and italic are read from the style name, with regard to case: "Bold Italic"
            // would set both, "Book" sets neither.
            keys.face.bold = keys.face.styleName.contains(QStringLiteral("Bold"));
            keys.face.italic = keys.face.styleName.contains(QStringLiteral("Italic"));
            keys.face.file = QString::fromLatin1(f.file);
            keys.format = QString::fromLatin1(f.format);
            keys.fixedPitch = f.fixed;
            keys.design = f.design;
            keys.languages = f.languages;
            keys.scalable = f.scalable;
            // Stored under the lower-case name, as the lookups ask for it. Adding to a family that
            // is already there appends its faces.
            keys_[family.toLower()].push_back(keys);
            // Kept by file alone, without the face index. Faces that share a path share the
            // coverage of the last one added.
            coverage_[keys.face.file] = std::make_shared<SetCoverage>(f.chars);
        }
    }
    std::vector<FaceInfo> enumerateFamily(const QString& name) const override {
        std::vector<FaceInfo> faces;
        for (const FaceFindKeys& keys : keys_.value(name.toLower())) {
            faces.push_back(keys.face);
        }
        return faces;
    }
    std::vector<FaceFindKeys> familyFindKeys(const QString& name) const override {
        // Counts the calls and not the faces, so the test of the cache can tell whether a family
        // was asked for again. The method is const, hence the mutable counter.
        ++asked;
        // A family that is not in the table gives an empty list. The printer fonts and the family
        // turned off are such families in the tests below.
        return keys_.value(name.toLower());
    }
    // The design of a face whose keys leave it unknown, as its tables would give it.
    FaceFindKeys::Design faceDesign(const QString& path, int) const override {
        ++designsRead;
        // The path stands in for the font's tables: a file with "Serif" in its path reads as
        // serif, any other stays unknown.
        return path.contains(QLatin1String("Serif")) ? Design::Serif : Design::Unknown;
    }
    CoveragePtr faceCoverage(const QString& path, int) const override {
        // An unknown path gets an empty coverage, not a null pointer, so the caller can ask it for
        // characters.
        return coverage_.value(path, emptyCoverage());
    }
    mutable int asked = 0;
    // Atomic, so that calls from several threads at once would still all be counted.
    mutable std::atomic<int> designsRead = 0;

  private:
    QMap<QString, std::vector<FaceFindKeys>> keys_;
    QMap<QString, CoveragePtr> coverage_;
};

// A table of families chosen so that each kind of term has something to find and something to pass
// over, with a finder that gets its installed and turned off fonts from the test.
class FindFonts : public ::testing::Test {
  protected:
    FindFonts() {
        const QStringList greek{QStringLiteral("el"), QStringLiteral("en")};
        const QStringList latin{QStringLiteral("en"), QStringLiteral("hu")};
        // Just the Book face has characters; the Bold one has an empty coverage. One matching face
        // is therefore enough for the family to be shown.
        fonts.add(QStringLiteral("DejaVu Sans Mono"),
                  {{"Book", "/f/DejaVuSansMono.ttf", "TrueType", true, Design::Sans, greek,
                    {0x416, 0x20ac, 0x150}},
                   {"Bold", "/f/DejaVuSansMono-Bold.ttf", "TrueType", true, Design::Sans, greek}});
        // The accent in the name lets "premier", typed without one, be tried against it.
        fonts.add(QStringLiteral("Garamond Prémier"),
                  {{"Regular", "/f/Garamond.otf", "CFF", false, Design::Serif, latin, {0x150}},
                   {"Italic", "/f/Garamond-Italic.otf", "CFF", false, Design::Serif, latin}});
        // Greek in the proportional face only, fixed pitch in the Latin one.
        fonts.add(QStringLiteral("Mixed"),
                  {{"Regular", "/f/Mixed.ttf", "TrueType", false, Design::Unknown, greek},
                   {"Mono", "/f/MixedMono.ttf", "TrueType", true, Design::Unknown, latin}});
        // A collection file with CFF outlines, which both type:opentype and type:collection have
        // to find.
        fonts.add(QStringLiteral("Noto Sans CJK TC"),
                  {{"Regular", "/f/NotoSansCJK.ttc", "CFF", false, Design::Sans,
                    {QStringLiteral("zh-tw"), QStringLiteral("ja")}, {0x4e00}}});
        fonts.add(QStringLiteral("Courier Type1"),
                  {{"Regular", "/f/cour.pfb", "Type 1", true, Design::Unknown, latin}});
        // The last value makes the face not scalable. It has a fixed pitch as well, so "mono" must
        // find bitmap fonts too.
        fonts.add(QStringLiteral("Fixed Bitmap"),
                  {{"Regular", "/f/fixed.pcf.gz", "PCF", true, Design::Unknown, latin, {}, false}});
        // One style from two files is what "dup" looks for. Both faces also have an unknown design
        // and add to the count of designs read.
        fonts.add(QStringLiteral("Twice"),
                  {{"Regular", "/f/twice-1.ttf"}, {"Regular", "/f/twice-2.ttf"}});
        fonts.add(QStringLiteral("Installed"), {{"Regular", "/home/u/fonts/installed.ttf"}});
        // Its tables say serif; the font system does not.
        fonts.add(QStringLiteral("Book Antiqua"), {{"Regular", "/f/BookSerif.ttf"}});
    }

    // Goes through the parser, so these tests cover typed text to shown names, in the order of
    // names.
    QStringList found(const QString& typed) {
        return finder.filter(parseFindTerms(typed), names);
    }

    KeyedFonts fonts;
    // The finder works on fonts, which is declared before it and so outlives it. The last function
    // reads turnedOff, which is declared after the finder, so it must not be called before the
    // fixture is fully built.
    FontFinder finder{fonts, [] {
                          InstalledFonts mine;
                          // The file matches a family that has a screen font. The full name, in
                          // lower case, matches a printer font, for which there is no file to
                          // compare.
                          mine.files << QStringLiteral("/home/u/fonts/installed.ttf");
                          mine.fullNames << QStringLiteral("printer installed");
                          return mine;
                      },
                      [this] { return turnedOff; }};
    // The families turned off that the list shows, grey.
    QStringList turnedOff{QStringLiteral("Gone Away")};
    // As the list orders them, with two printer fonts that have no screen font.
    const QStringList names{QStringLiteral("Book Antiqua"),
                            QStringLiteral("Courier Type1"),   QStringLiteral("DejaVu Sans Mono"),
                            QStringLiteral("Fixed Bitmap"),    QStringLiteral("Garamond Prémier"),
                            QStringLiteral("Installed"),       QStringLiteral("Mixed"),
                            QStringLiteral("Noto Sans CJK TC"), QStringLiteral("Printer Installed"),
                            QStringLiteral("Printer Sans"),    QStringLiteral("Twice"),
                            QStringLiteral("Gill Sans Serif"), QStringLiteral("Gone Away")};
};

// The terms about faces must be met together by one and the same face. Mixed has Greek in Regular
// and fixed pitch in Mono, so it is found by "lang:el" and by "mono" but not by "lang:el mono". In
// the same way "style:bold style:italic" finds nothing, as no face is both.
TEST_F(FindFonts, ShowsTheFamiliesThatMeetEveryTerm) {
    struct Case {
        const char* typed;
        QStringList expected;
    };
    const QString dejavu = QStringLiteral("DejaVu Sans Mono");
    const QString garamond = QStringLiteral("Garamond Prémier");
    const QString noto = QStringLiteral("Noto Sans CJK TC");
    // Words are looked for in the name in any order and without accents, so "PREMIER gara" finds
    // Garamond Prémier. "sans" and "serif" go by the name first: Gill Sans Serif is a sans, and
    // Printer Sans is found without having any face. Book Antiqua says nothing in its name and is
    // found as serif through its tables. A query with no usable term left shows all the names.
    const Case cases[] = {
        {"sans", {dejavu, noto, QStringLiteral("Printer Sans"), QStringLiteral("Gill Sans Serif")}},
        {"sans lang:ja", {noto}},
        {"mono sans", {dejavu}},
        {"garamond premier", {garamond}},
        {"PREMIER gara", {garamond}},
        {"printer", {QStringLiteral("Printer Installed"), QStringLiteral("Printer Sans")}},
        {":Ж€", {dejavu}},
        {":Ő", {dejavu, garamond}},
        {"U+4E00", {noto}},
        {":Жあ", {}},
        {"lang:el", {dejavu, QStringLiteral("Mixed")}},
        {"lang:el mono", {dejavu}},
        {"lang:zh-tw", {noto}},
        {"lang:zh", {noto}},
        {"lang:zh-cn", {}},
        {"mono", {QStringLiteral("Courier Type1"), dejavu, QStringLiteral("Fixed Bitmap"),
                  QStringLiteral("Mixed")}},
        {"serif", {QStringLiteral("Book Antiqua"), garamond}},
        {"serif printer", {}},
        {"sans printer", {QStringLiteral("Printer Sans")}},
        {"serif antiqua", {QStringLiteral("Book Antiqua")}},
        {"type:truetype", {QStringLiteral("Book Antiqua"), dejavu, QStringLiteral("Installed"),
                           QStringLiteral("Mixed"), QStringLiteral("Twice")}},
        {"type:opentype", {garamond, noto}},
        {"type:type1", {QStringLiteral("Courier Type1")}},
        {"type:bitmap", {QStringLiteral("Fixed Bitmap")}},
        {"type:collection", {noto}},
        {"style:bold", {dejavu}},
        {"style:italic serif", {garamond}},
        {"style:bold style:italic", {}},
        {"dup", {QStringLiteral("Twice")}},
        {"mine", {QStringLiteral("Installed"), QStringLiteral("Printer Installed")}},
        {"off", {QStringLiteral("Gone Away")}},
        {"OFF gone", {QStringLiteral("Gone Away")}},
        {"off twice", {}},
        {"off mono", {}},
        // Ignored: not understood, or not complete yet.
        {"lnag:el", names},
        {"lang: U+04 : type:tru", names},
        {"garamond lnag:el", {garamond}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(found(QString::fromUtf8(c.typed)), c.expected) << c.typed;
    }
}

// Collecting the keys is what costs time while the user types, so it is done once per family and
// kept until forget().
TEST_F(FindFonts, MakesEachFamilysKeysOnceAndAnewAfterForget) {
    found(QStringLiteral("lang:el"));
    found(QStringLiteral("mono"));
    found(QStringLiteral(":Ж"));
    found(QStringLiteral("serif"));
    // After "serif", this asks about the design a second time. Eight faces leave it unknown: two
    // each of Mixed and Twice, and one each of Courier Type1, Fixed Bitmap, Installed and Book
    // Antiqua. None of them may be read again, even where the tables gave no answer.
    found(QStringLiteral("sans"));
    // Thirteen names, thirteen calls. The names without any face are asked for once as well, so an
    // empty answer has to be remembered too.
    EXPECT_EQ(fonts.asked, names.size());
    // Each face whose keys leave its design unknown is read once.
    EXPECT_EQ(fonts.designsRead, 8);
    // From here on the keys have to be collected anew, which brings the count to 26.
    finder.forget();
    found(QStringLiteral("mono"));
    EXPECT_EQ(fonts.asked, 2 * names.size());
}

// Gives 400 families a list of languages each that no other family has. A finder that shares equal
// lists between families must not mix them up as their number grows.
TEST(FindFontsByLanguage, KeepsEveryFamilysLanguagesAsMoreAndMoreDistinctOnesAreMet) {
    KeyedFonts fonts;
    QStringList names;
    for (int i = 0; i < 400; ++i) {
        // Filled up to three digits, so that 7 gives "Family 007" and the names sort by number.
        const QString name = QStringLiteral("Family %1").arg(i, 3, 10, QLatin1Char('0'));
        const QString own = QStringLiteral("xx-%1").arg(i);
        // Each family's list is its own; the even ones cover Greek as well.
        QStringList languages{own};
        if (i % 2 == 0) {
            languages << QStringLiteral("el");
        }
        // The path is the same for all of them, which does no harm here: the queries ask for
        // languages, and those come from the keys of the family.
        fonts.add(name, {{"Regular", "/f/x.ttf", "TrueType", false, Design::Unknown, languages}});
        names << name;
    }
    // Without functions for the installed and the turned off fonts, which the language terms do
    // not need.
    FontFinder finder(fonts);
    const QStringList greek = finder.filter(parseFindTerms(QStringLiteral("lang:el")), names);
    // The even numbers from 0 to 398 make 200. The test stops on another count, as first() and
    // last() need a list that is not empty.
    ASSERT_EQ(greek.size(), 200);
    EXPECT_EQ(greek.first(), QStringLiteral("Family 000"));
    EXPECT_EQ(greek.last(), QStringLiteral("Family 398"));
    // The part after the hyphen is compared whole, so "xx-7" must not bring up "xx-70" or "xx-71".
    EXPECT_EQ(finder.filter(parseFindTerms(QStringLiteral("lang:xx-7")), names),
              QStringList{QStringLiteral("Family 007")});
}

// A name that says "Sans" or "Serif" outweighs what the faces say, and "Sans Serif" together means
// sans. Just a name that says neither, like Greek Plain, leaves the decision to the face's design.
TEST(FindFontsByDesign, TheNameDecidesWhereItSaysTheDesignElseTheFacesTables) {
    KeyedFonts fonts;
    const QStringList greek{QStringLiteral("el")};
    // The tables of each say otherwise than the name, or nothing.
    fonts.add(QStringLiteral("Greek Sans"),
              {{"Regular", "/f/a.ttf", "TrueType", false, Design::Serif, greek}});
    fonts.add(QStringLiteral("Greek Sans Serif"),
              {{"Regular", "/f/b.ttf", "TrueType", false, Design::Unknown, greek}});
    fonts.add(QStringLiteral("Greek Serif"),
              {{"Regular", "/f/c.ttf", "TrueType", false, Design::Sans, greek}});
    fonts.add(QStringLiteral("Greek Plain"),
              {{"Regular", "/f/d.ttf", "TrueType", false, Design::Sans, greek}});
    const QStringList names{QStringLiteral("Greek Plain"), QStringLiteral("Greek Sans"),
                            QStringLiteral("Greek Sans Serif"), QStringLiteral("Greek Serif")};
    FontFinder finder(fonts);
    // Greek Sans is here although its face says serif, and Greek Sans Serif although its face says
    // nothing.
    EXPECT_EQ(finder.filter(parseFindTerms(QStringLiteral("sans lang:el")), names),
              (QStringList{QStringLiteral("Greek Plain"), QStringLiteral("Greek Sans"),
                           QStringLiteral("Greek Sans Serif")}));
    // The terms are in the other order this time, which must make no difference. Greek Serif is
    // found against the design of its face.
    EXPECT_EQ(finder.filter(parseFindTerms(QStringLiteral("lang:el serif")), names),
              QStringList{QStringLiteral("Greek Serif")});
}

TEST_F(FindFonts, OffIsAskedAfreshForEachFilter) {
    EXPECT_EQ(found(QStringLiteral("off")), QStringList{QStringLiteral("Gone Away")});
    // Changed without a call to forget(), so the finder has to ask for this list with each filter
    // and not keep it with the keys. The upper-case spelling must still match the "Twice" of the
    // list.
    turnedOff = QStringList{QStringLiteral("TWICE"), QStringLiteral("Gone Away")};
    EXPECT_EQ(found(QStringLiteral("off")),
              (QStringList{QStringLiteral("Twice"), QStringLiteral("Gone Away")}));
    // With nothing turned off the term still counts and shows nothing; it is not ignored like an
    // unfinished one.
    turnedOff.clear();
    EXPECT_TRUE(found(QStringLiteral("off")).isEmpty());
}

TEST(TurnedOffFamilies, AreTheFamiliesOfTheFontsOffThatTheListLacks) {
    struct Case {
        std::vector<TurnedOffFont> off;
        QStringList listed;
        QStringList expected;
    };
    // Names are compared without regard to case, both with the list and with each other: "alpha"
    // in the list keeps "Alpha" out, and "Gone" and "GONE" make one entry in the first spelling.
    const Case cases[] = {
        {{}, {"Alpha"}, {}},
        {{{"/f/gone.ttf", "Gone"}}, {"Alpha"}, {"Gone"}},
        // One file of a family still on: the family is listed, and not off.
        {{{"/f/alpha-old.ttf", "Alpha"}, {"/f/gone.ttf", "Gone"}}, {"alpha"}, {"Gone"}},
        // A family's files each once; a family without a name left out.
        {{{"/f/gone.ttf", "Gone"}, {"/f/gone-b.ttf", "GONE"}, {"/f/x.ttf", ""}}, {}, {"Gone"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(turnedOffFamilies(c.off, c.listed), c.expected) << c.listed.join(',').toStdString();
    }
}

TEST(InstalledFonts, AreTheFilesAndFullNamesOfTheInstalledFontsKey) {
    // The process id in the name keeps test programs that run at the same time out of each other's
    // folder.
    const QString folder = QDir::tempPath() + QStringLiteral("/glyphora-installed-") +
                           QString::number(QCoreApplication::applicationPid());
    // Clears what a run that stopped early may have left under the same process id, as the store
    // would read it back in.
    QDir(folder).removeRecursively();
    RegistryStore store(folder + QStringLiteral("/registry.json"));
    ASSERT_TRUE(store.createKey(kHkeyLocalMachine, kNtFontsKey));
    // A value's name is the full name of the font with a type after it, and its data is the file
    // name without a folder.
    ASSERT_TRUE(store.writeStrings(kHkeyLocalMachine, kNtFontsKey,
                                   {{QStringLiteral("Alpha Bold (True Type)"),
                                     QStringLiteral("alpha-b.ttf")},
                                    {QStringLiteral("Beta (True Type)"), QStringLiteral("b.otf")}}));
    const InstalledFonts mine = installedFonts(store, QString::fromLatin1(kNtFontsKey),
                                               QStringLiteral("/home/u/.local/share/fonts/"));
    // The folder passed in is put before each file name, and its closing slash is part of what was
    // passed.
    EXPECT_EQ(mine.files, (QSet<QString>{QStringLiteral("/home/u/.local/share/fonts/alpha-b.ttf"),
                                         QStringLiteral("/home/u/.local/share/fonts/b.otf")}));
    // The type in brackets is cut off and the rest put in lower case: "Alpha Bold (True Type)"
    // becomes "alpha bold".
    EXPECT_EQ(mine.fullNames,
              (QSet<QString>{QStringLiteral("alpha bold"), QStringLiteral("beta")}));
    // This key was not created in the store, and must give an empty result instead of an error.
    EXPECT_TRUE(installedFonts(store, QString::fromLatin1(kWindowsFontsKey), folder).files.isEmpty());
    QDir(folder).removeRecursively();
}

}  // namespace
}  // namespace glyphora
