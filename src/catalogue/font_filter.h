#pragma once
// Finding fonts: the terms typed in the Main page's find field (and given to `--find`), and
// the matching of a family against them by keys made once per family from what the font
// services keep of its faces. No file is read while a list is filtered.
//
// Terms are separated by spaces; a family is shown when it meets all of them:
//   a word            the family name contains it, without regard to case or accents
//   :CHARS, U+hhhh    one face has every character (from the face's coverage)
//   lang:xx           one face covers the language, as the font system judges it
//   mono              one face has a fixed pitch (as the font system says: by its name
//                     alone a "Mono" family may be proportional)
//   serif, sans       the name says that design ("Sans"; "Serif" without "Sans"); for a
//                     name that says neither, one face is of it, where the font system or
//                     the face's OS/2 table says so (read once per face, on a thread)
//   type:T            one face is truetype, opentype, type1, bitmap or collection
//   style:bold|italic the family has such a face
//   dup               a style of the family comes from more than one file
//   mine              a face of the family was installed by this program
//   off               the family is turned off (system/turned_off_fonts.h): the font list
//                     shows it, grey, though the font system lists none of its files
// The terms that a face must meet are met by one face together (`lang:el mono`: a face that
// covers Greek and has a fixed pitch). A term that looks like one with a prefix but is none
// (`lnag:el`, `type:woff`) is not understood: it is reported and ignored. A term not yet
// complete (`:`, `lang:`, `U+04`, `type:tru`) is ignored until it is.

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "system/character_coverage.h"
#include "system/font_services.h"
#include "system/registry_store.h"
#include "system/turned_off_fonts.h"

namespace glyphora {

struct FindTerm {
    enum class Kind { Word, Chars, Language, FixedPitch, Serif, Sans, Type, Style, Dup, Mine, Off };
    Kind kind = Kind::Word;
    QString text;                 // a word folded, a language as typed (lower case), a type or style
    std::vector<CodePoint> chars;  // for Chars, each once
};

struct FontQuery {
    std::vector<FindTerm> terms;
    QStringList notUnderstood;  // the terms ignored because they are none of the above

    // Whether the query filters nothing out (no term, or none understood and complete).
    bool isEmpty() const { return terms.empty(); }
};

FontQuery parseFindTerms(const QString& text);

// A name as words are compared with it: accents taken off, case folded.
QString foldedForFind(const QString& text);

// Whether a face that covers the language `covered` (as the font system spells it) covers the
// language `asked`: the same language, or one of them the other with a territory ("zh" and
// "zh-tw"), without regard to case.
bool languageCovers(const QString& covered, const QString& asked);

// The installed fonts that `mine` matches: the files (full paths) and the full names that the
// registry store records as installed by this program.
struct InstalledFonts {
    QSet<QString> files;
    QSet<QString> fullNames;  // folded to lower case
};

// What the registry store records under the installed-fonts key `fontsKey` (under
// HKEY_LOCAL_MACHINE): each value, named by a full name and " (True Type)", names a file of the
// fonts folder `fontsFolder`.
InstalledFonts installedFonts(const RegistryStore& registry, const QString& fontsKey,
                              const QString& fontsFolder);

// The families that `off` matches: those of the turned-off fonts that the font list's names
// `listed` lack (a family with a file still on is listed, and not off), each once, without
// regard to case, in the order of `turnedOff`.
QStringList turnedOffFamilies(const std::vector<TurnedOffFont>& turnedOff,
                              const QStringList& listed);

class FontFinder {
  public:
    // `installed` is asked when a query with `mine` is first matched after forget();
    // `turnedOff` gives the families `off` matches, asked once per filter() that has `off`.
    FontFinder(const FontServices& fonts, std::function<InstalledFonts()> installed = {},
               std::function<QStringList()> turnedOff = {});
    ~FontFinder();

    // Whether the family `name` meets every term of the query. A family the font services have
    // no faces of (a printer font without a screen font, a family turned off) meets only words,
    // `type:` (never), `mine` and `off`.
    bool matches(const FontQuery& query, const QString& name);
    // The names that match, in their order.
    QStringList filter(const FontQuery& query, const QStringList& names);

    // Drops every key kept (the fonts changed).
    void forget();

  private:
    struct Family;
    struct LanguageTable;
    struct DesignReading;
    Family& family(const QString& name);
    bool faceMeets(const FontQuery& query, Family& family, std::size_t face) const;
    const InstalledFonts& installed();
    const QSet<QString>& turnedOff();
    // The designs of the faces that the font services do not know them of are read on a
    // thread of their own, begun when a list is first filtered; a query with `serif` or `sans`
    // takes them when they are read (waiting for the rest the first time).
    void beginReadingDesigns();
    void takeDesigns(Family& family);
    void stopReadingDesigns();

    const FontServices& fonts_;
    std::function<InstalledFonts()> installedSource_;
    std::unique_ptr<InstalledFonts> installed_;
    std::function<QStringList()> turnedOffSource_;
    std::unique_ptr<QSet<QString>> turnedOff_;  // folded to lower case
    QHash<QString, std::shared_ptr<Family>> families_;
    std::unique_ptr<LanguageTable> languages_;
    std::unique_ptr<DesignReading> designs_;
};

}  // namespace glyphora
