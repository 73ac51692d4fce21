// The font services on the sealed fontconfig setup: the DejaVu, Liberation, FreeFont and URW
// packages, plus fonts the tests write.
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QSignalSpy>

#include "platform/fontconfig_faces.h"
#include "platform/fontconfig_font_services.h"
#include "support/qstring_printer.h"
#include "support/sealed_environment.h"
#include "support/test_fonts.h"

namespace glyphora {
namespace {

using test::SealedEnvironment;
using test::TestFontSpec;

// Keeps the order of the faces and any repeated style, so comparing the result with a list checks
// the order, the number of faces and the absence of duplicates all at once.
QStringList stylesOf(const std::vector<FaceInfo>& faces) {
    QStringList styles;
    for (const FaceInfo& face : faces) {
        styles << face.styleName;
    }
    return styles;
}

// Names are compared case-folded, so "FreeSans" and "freesans" count as duplicates, in line with
// the lookups, which take family names in any case. An empty list has none.
bool containsDuplicates(const QStringList& names) {
    QSet<QString> seen;
    for (const QString& name : names) {
        if (seen.contains(name.toCaseFolded())) {
            return true;
        }
        seen.insert(name.toCaseFolded());
    }
    return false;
}

// The styles are asserted rather than expected because the loop indexes the two four-element
// arrays by face and the last check reads faces[3]. A list of another length has to stop the test
// before that.
TEST(FontconfigFontServices, LiberationSerifHasItsFourStylesInOrder) {
    const FontconfigFontServices fonts;
    const std::vector<FaceInfo> faces = fonts.enumerateFamily("Liberation Serif");
    ASSERT_EQ(stylesOf(faces), QStringList({"Regular", "Bold", "Italic", "Bold Italic"}));
    // Both arrays run parallel to the asserted style order: index 1 is Bold, index 2 is Italic,
    // and index 3 is Bold Italic with both flags set.
    const bool bold[] = {false, true, false, true};
    const bool italic[] = {false, false, true, true};
    for (size_t i = 0; i < faces.size(); ++i) {
        SCOPED_TRACE(faces[i].styleName.toStdString());
        EXPECT_EQ(faces[i].family, QStringLiteral("Liberation Serif"));
        // Compares the whole value instead of testing single bits, so any further pitch or family
        // bit in the result would fail here too.
        EXPECT_EQ(faces[i].pitchAndFamily, TMPF_TRUETYPE | TMPF_VECTOR);
        EXPECT_EQ(faces[i].charSet, ANSI_CHARSET);
        EXPECT_EQ(faces[i].bold, bold[i]);
        EXPECT_EQ(faces[i].italic, italic[i]);
        EXPECT_TRUE(QFile::exists(faces[i].file));
    }
    EXPECT_EQ(faces[3].fullName, QStringLiteral("Liberation Serif Bold Italic"));
}

TEST(FontconfigFontServices, DejaVuSansListsEveryStyleOnceWithoutRegardToCase) {
    const FontconfigFontServices fonts;
    // The expected order is upright before oblique, then by weight, then normal width before
    // condensed. So Condensed stands between Book and Bold, and Oblique comes only after Condensed
    // Bold.
    const QStringList styles = stylesOf(fonts.enumerateFamily("dejavu SANS"));
    // The condensed faces list "DejaVu Sans" as their first family.
    EXPECT_EQ(styles,
              QStringList({"ExtraLight", "Book", "Condensed", "Bold", "Condensed Bold", "Oblique",
                           "Condensed Oblique", "Bold Oblique", "Condensed Bold Oblique"}));
    EXPECT_EQ(stylesOf(fonts.enumerateFamily("DejaVu Sans")), styles);
}

TEST(FontconfigFontServices, UnknownFamilyHasNoFaces) {
    const FontconfigFontServices fonts;
    EXPECT_TRUE(fonts.enumerateFamily("No Such Family").empty());
    // An empty name has to give nothing, rather than act as a pattern that matches every family.
    EXPECT_TRUE(fonts.enumerateFamily("").empty());
}

TEST(FontconfigFontServices, PostScriptOutlinesAreVectorButNotTrueType) {
    const FontconfigFontServices fonts;
    const std::vector<FaceInfo> faces = fonts.enumerateFamily("Nimbus Roman");
    ASSERT_EQ(stylesOf(faces), QStringList({"Regular", "Bold", "Italic", "Bold Italic"}));
    for (const FaceInfo& face : faces) {
        // Equality also proves that TMPF_TRUETYPE is absent. Testing for the vector bit alone
        // would let a PostScript face reported as TrueType pass.
        EXPECT_EQ(face.pitchAndFamily, TMPF_VECTOR) << face.styleName.toStdString();
    }
}

// One font file and the exact type bits its face has to report. The file is an absolute path, or
// the word "bitmap" for a font that the test writes itself.
struct FormatCase {
    const char* file;
    int pitchAndFamily;
};

class FontconfigFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FontconfigFormat, OutlineFormatGivesTheTypeBits) {
    QString path = QString::fromLatin1(GetParam().file);
    // "bitmap" is a marker and not a path. It has to be replaced by the written file's path before
    // the existence check below, which would otherwise skip the case.
    if (path == "bitmap") {
        path = test::writeTestBitmapFont(
            QDir(SealedEnvironment::instance().makeFolder("format")).filePath("glyt.bdf"));
    }
    // The outline fonts come from system packages, so a missing file skips its case instead of
    // failing it.
    if (!QFile::exists(path)) {
        GTEST_SKIP() << path.toStdString() << " is not installed";
    }
    // Reads the file directly, without a services object, so the type bits are checked apart from
    // how families are listed and merged.
    const FaceRecords faces = queryFontFile(path);
    ASSERT_EQ(faces.size(), 1u);
    EXPECT_EQ(faces[0].info.pitchAndFamily, GetParam().pitchAndFamily);
}

// Nimbus Roman appears as both OpenType and Type 1 to show that the container makes no difference:
// both give the vector bit alone. Only the TrueType outlines add TMPF_TRUETYPE, and the bitmap
// font gives no bits at all.
INSTANTIATE_TEST_SUITE_P(
    Files, FontconfigFormat,
    ::testing::Values(
        FormatCase{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", TMPF_TRUETYPE | TMPF_VECTOR},
        FormatCase{"/usr/share/fonts/opentype/urw-base35/NimbusRoman-Regular.otf", TMPF_VECTOR},
        FormatCase{"/usr/share/fonts/type1/urw-base35/NimbusRoman-Regular.t1", TMPF_VECTOR},
        FormatCase{"bitmap", 0}));

TEST(FontconfigFontServices, BitmapFontIsNeitherVectorNorScalable) {
    const QString path = test::writeTestBitmapFont(
        QDir(SealedEnvironment::instance().makeFolder("bitmap")).filePath("glyt.bdf"));
    FontconfigFontServices fonts;
    ASSERT_TRUE(fonts.addFontFile(path));
    const std::vector<FaceInfo> faces = fonts.enumerateFamily("Glyt Bitmap");
    ASSERT_EQ(faces.size(), 1u);
    EXPECT_EQ(faces[0].pitchAndFamily, 0);
    EXPECT_EQ(faces[0].charSet, ANSI_CHARSET);
    // The family was enumerated just above, so it is known to the services. It is missing here
    // only because its face is not scalable.
    EXPECT_FALSE(fonts.scalableFamilies().contains("Glyt Bitmap"));
    EXPECT_TRUE(fonts.removeFontFile(path));
}

// Adds a second file for a style the family already has. The enumeration merges the two by style
// and stays at four entries, while familyFaces keeps one record per file and so gives two for
// Bold.
TEST(FontconfigFontServices, SameFaceInTwoFileFormatsCountsOnce) {
    const QString type1 = "/usr/share/fonts/type1/urw-base35/NimbusRoman-Bold.t1";
    if (!QFile::exists(type1)) {
        GTEST_SKIP() << "the Type 1 URW fonts are not installed";
    }
    FontconfigFontServices fonts;
    ASSERT_TRUE(fonts.addFontFile(type1));
    const std::vector<FaceInfo> faces = fonts.enumerateFamily("Nimbus Roman");
    EXPECT_EQ(stylesOf(faces), QStringList({"Regular", "Bold", "Italic", "Bold Italic"}));
    // Every file's face is still there for whoever asks which files a style comes from.
    QStringList boldFiles;
    // The lower-case name shows that familyFaces also ignores case.
    for (const FaceInfo& face : fonts.familyFaces("nimbus roman")) {
        if (face.styleName == QStringLiteral("Bold")) {
            boldFiles << face.file;
        }
    }
    EXPECT_EQ(boldFiles.size(), 2) << boldFiles.join(", ").toStdString();
    EXPECT_TRUE(boldFiles.contains(type1));
    EXPECT_TRUE(fonts.removeFontFile(type1));
}

// The first 31 characters are "Glyt A Family Name Longer Than " with the space at the end, and the
// first 30 are the same without it. A lookup that trimmed spaces would confuse the two, and the
// check with 30 characters would then find the face.
TEST(FontconfigFontServices, FamilyNameIsCutTo31Characters) {
    const QString family = "Glyt A Family Name Longer Than Thirty-One Letters";
    const QString folder = SealedEnvironment::instance().makeFolder("long_family");
    const QString path = test::writeTestFont(QDir(folder).filePath("long.ttf"), {family, "Bold"});
    FontconfigFontServices fonts;
    ASSERT_TRUE(fonts.addFontFile(path));
    EXPECT_EQ(stylesOf(fonts.enumerateFamily(family.left(31))), QStringList{"Bold"});
    // Only the first 31 characters of the name asked for count, so this 38-character name matches
    // the same family as the cut one.
    EXPECT_EQ(stylesOf(fonts.enumerateFamily(family.left(31) + "ignored")), QStringList{"Bold"});
    EXPECT_TRUE(fonts.enumerateFamily(family.left(30)).empty());
    // lookupFace works with the uncut name: it accepts all 49 characters and returns them whole.
    // The style stays empty because the name matched a family and not a single face.
    const FaceLookup face = fonts.lookupFace(family);
    EXPECT_TRUE(face.found);
    EXPECT_EQ(face.family, family);
    EXPECT_EQ(face.styleName, QString());
    EXPECT_TRUE(fonts.removeFontFile(path));
}

TEST(FontconfigFontServices, StyleNameIsCutTo31Characters) {
    // Cut to 31 characters this reads "Extra Condensed Ultra Bold Disp": 27 characters up to the
    // space after "Bold", then four letters of "Display".
    const QString style = "Extra Condensed Ultra Bold Display Italic";
    const QString folder = SealedEnvironment::instance().makeFolder("long_style");
    const QString path =
        test::writeTestFont(QDir(folder).filePath("style.ttf"), {"Glyt Long Style", style});
    FontconfigFontServices fonts;
    ASSERT_TRUE(fonts.addFontFile(path));
    EXPECT_EQ(stylesOf(fonts.enumerateFamily("Glyt Long Style")), QStringList{style.left(31)});
    EXPECT_TRUE(fonts.removeFontFile(path));
}

TEST(FontconfigFontServices, ScreenFontsHoldEveryFamilyOncePlusDefault) {
    const FontconfigFontServices fonts;
    const QStringList names = fonts.screenFonts();
    // "Default" is an extra entry and no real family. lookupFace does not find it, and
    // scalableFamilies leaves it out.
    EXPECT_EQ(names.count("Default"), 1);
    for (const char* family :
         {"DejaVu Sans", "DejaVu Serif", "DejaVu Sans Mono", "Liberation Serif", "Liberation Sans",
          "FreeSans", "Nimbus Roman", "Standard Symbols PS"}) {
        EXPECT_TRUE(names.contains(family)) << family;
    }
    // These are generic names that stand for whichever font is configured, not families of their
    // own. The test compares whole entries, so "DejaVu Sans" does not count as "Sans", while
    // ignoring case also catches "serif".
    for (const char* alias : {"Serif", "Sans Serif", "Monospace", "Sans", "Mono"}) {
        EXPECT_FALSE(names.contains(alias, Qt::CaseInsensitive)) << alias;
    }
    EXPECT_FALSE(containsDuplicates(names));
}

TEST(FontconfigFontServices, ScreenFontsAreTakenOnceScalableFamiliesAfresh) {
    FontconfigFontServices fonts;
    // Both lists are asked for before the new font is written. Without these first calls, a screen
    // list first made later or a scalable list kept from an earlier call would go unnoticed.
    const QStringList screen = fonts.screenFonts();
    EXPECT_FALSE(fonts.scalableFamilies().contains("Glyt Installed Meanwhile"));
    test::writeTestFont(
        QDir(SealedEnvironment::instance().testFontsFolder()).filePath("meanwhile.ttf"),
        {"Glyt Installed Meanwhile", "Regular"});

    const QStringList scalable = fonts.scalableFamilies();
    EXPECT_TRUE(scalable.contains("Glyt Installed Meanwhile"));
    EXPECT_FALSE(containsDuplicates(scalable));
    EXPECT_EQ(stylesOf(fonts.enumerateFamily("Glyt Installed Meanwhile")), QStringList{"Regular"});
    // The new family can be enumerated by now, yet the screen list has to equal the one taken
    // before the font was written.
    EXPECT_EQ(fonts.screenFonts(), screen);
}

TEST(FontconfigFontServices, ScalableFamiliesAreTheOutlineFamilies) {
    const FontconfigFontServices fonts;
    const QStringList scalable = fonts.scalableFamilies();
    // Nimbus Roman has PostScript outlines, so this also shows that scalable does not mean
    // TrueType only.
    for (const char* family : {"DejaVu Sans", "Liberation Serif", "Nimbus Roman", "FreeMono"}) {
        EXPECT_TRUE(scalable.contains(family)) << family;
    }
    EXPECT_FALSE(scalable.contains("Default"));
    EXPECT_FALSE(containsDuplicates(scalable));
}

// What lookupFace has to answer for a name. An empty style with found set means the name matched a
// family; a style is given when it matched the full name of one face. With found unset, both
// strings are empty and both flags false.
struct LookupCase {
    const char* name;
    bool found;
    const char* family;
    const char* style;
    bool bold;
    bool italic;
};

class FontconfigLookup : public ::testing::TestWithParam<LookupCase> {};

// The symbol flag has no field in LookupCase because every name in the list expects it unset; the
// symbol font has a test of its own.
TEST_P(FontconfigLookup, FindsFamilyFirstThenFullName) {
    const LookupCase& c = GetParam();
    const FontconfigFontServices fonts;
    const FaceLookup face = fonts.lookupFace(QString::fromUtf8(c.name));
    EXPECT_EQ(face.found, c.found);
    EXPECT_EQ(face.family, QString::fromUtf8(c.family));
    EXPECT_EQ(face.styleName, QString::fromUtf8(c.style));
    EXPECT_EQ(face.bold, c.bold);
    EXPECT_EQ(face.italic, c.italic);
    EXPECT_FALSE(face.symbol);
}

// "DejaVu Sans" is a family, so the search ends there with no style and no flags. "DejaVu Sans
// Bold" is no family, so the full names are searched, which gives the family "DejaVu Sans", the
// style "Bold" and the bold flag.
INSTANTIATE_TEST_SUITE_P(
    Names, FontconfigLookup,
    ::testing::Values(
        LookupCase{"DejaVu Sans", true, "DejaVu Sans", "", false, false},
        LookupCase{"liberation serif", true, "Liberation Serif", "", false, false},
        LookupCase{"DejaVu Sans Bold", true, "DejaVu Sans", "Bold", true, false},
        LookupCase{"dejavu sans bold oblique", true, "DejaVu Sans", "Bold Oblique", true, true},
        LookupCase{"Liberation Serif Italic", true, "Liberation Serif", "Italic", false, true},
        // A family of its own on other systems, here a full name within DejaVu Sans.
        LookupCase{"DejaVu Sans Condensed", true, "DejaVu Sans", "Condensed", false, false},
        // Both full names of a CFF face count, the PostScript-style one too.
        LookupCase{"NimbusRoman-Bold", true, "Nimbus Roman", "Bold", true, false},
        LookupCase{"No Such Face", false, "", "", false, false},
        LookupCase{"Default", false, "", "", false, false}));

TEST(FontconfigFontServices, AddedFileIsSeenByFamilyAndFullNameUntilTheLastRemoval) {
    const QString folder = SealedEnvironment::instance().makeFolder("added");
    const QString path = test::writeTestFont(QDir(folder).filePath("glytadd.ttf"),
                                             {"Glyt Added", "Bold Italic", "Glyt Added Heavy"});
    FontconfigFontServices fonts;
    EXPECT_EQ(fonts.addedCount(path), 0);
    EXPECT_FALSE(fonts.lookupFace("Glyt Added Heavy").found);
    // Asks the services afresh on each call, through every route by which the font can be found:
    // family, full name in another case, and the scalable families. One call therefore shows
    // whether an addition or removal reached all of them.
    const auto visible = [&] {
        const FaceLookup byFull = fonts.lookupFace("glyt added heavy");
        return fonts.enumerateFamily("Glyt Added").size() == 1 && byFull.found &&
               byFull.family == "Glyt Added" && byFull.styleName == "Bold Italic" && byFull.bold &&
               byFull.italic && fonts.scalableFamilies().contains("Glyt Added");
    };
    EXPECT_FALSE(visible());

    ASSERT_TRUE(fonts.addFontFile(path));
    EXPECT_EQ(fonts.addedCount(path), 1);
    EXPECT_TRUE(visible());
    const FaceInfo face = fonts.enumerateFamily("Glyt Added").at(0);
    EXPECT_EQ(face.styleName, QStringLiteral("Bold Italic"));
    EXPECT_EQ(face.fullName, QStringLiteral("Glyt Added Heavy"));
    EXPECT_EQ(face.pitchAndFamily, TMPF_TRUETYPE | TMPF_VECTOR);

    // The same file under another spelling. It has to raise the count of the first path from 1 to
    // 2 instead of starting a count of its own, and the family still has one face, not two.
    ASSERT_TRUE(fonts.addFontFile(folder + "/./glytadd.ttf"));
    EXPECT_EQ(fonts.addedCount(path), 2);
    EXPECT_EQ(fonts.enumerateFamily("Glyt Added").size(), 1u);

    // Additions are counted, so this removal only takes the count from 2 to 1 and the font stays
    // visible. The next one reaches 0 and hides it.
    EXPECT_TRUE(fonts.removeFontFile(path));
    EXPECT_EQ(fonts.addedCount(path), 1);
    EXPECT_TRUE(visible());

    EXPECT_TRUE(fonts.removeFontFile(path));
    EXPECT_EQ(fonts.addedCount(path), 0);
    EXPECT_FALSE(visible());
    EXPECT_FALSE(fonts.lookupFace("Glyt Added").found);
    // A removal without a matching addition is refused and must not take the count below zero.
    EXPECT_FALSE(fonts.removeFontFile(path));
    EXPECT_EQ(fonts.addedCount(path), 0);
}

// The machine's collection shares the full name "WenQuanYi Micro Hei" between its two faces: the
// name of each face is the first of its names that draws that face alone.
TEST(FontconfigFontServices, EachFaceOfAnAddedCollectionHasANameThatDrawsIt) {
    const QString copy =
        SealedEnvironment::instance().makeFolder(QStringLiteral("added-collection")) +
        QStringLiteral("/pair.ttc");
    // QFile::copy does not overwrite, so this relies on the folder not holding a pair.ttc yet.
    ASSERT_TRUE(QFile::copy(QString::fromLatin1(test::kMachineCollection), copy));
    FontconfigFontServices fonts;
    EXPECT_TRUE(fonts.addedFaceName(copy, 0).isEmpty()) << "not added yet";
    ASSERT_TRUE(fonts.addFontFile(copy));
    // Face 0 can use the shared name because a lookup of it leads to that face. For face 1 the
    // same name would draw face 0, so its own name with "Mono" is given.
    EXPECT_EQ(fonts.addedFaceName(copy, 0), QStringLiteral("WenQuanYi Micro Hei"));
    EXPECT_EQ(fonts.addedFaceName(copy, 1), QStringLiteral("WenQuanYi Micro Hei Mono"));
    // The collection has faces 0 and 1 only, so an index past the end gives an empty name.
    EXPECT_TRUE(fonts.addedFaceName(copy, 2).isEmpty());
    // Feeds the name back into the lookup to show that it really leads to the second face.
    const FaceLookup mono = fonts.lookupFace(fonts.addedFaceName(copy, 1));
    EXPECT_EQ(mono.family, QStringLiteral("WenQuanYi Micro Hei Mono"));
    ASSERT_TRUE(fonts.removeFontFile(copy));
    EXPECT_TRUE(fonts.addedFaceName(copy, 1).isEmpty());
}

// Both files belong to one family, so a count kept per family would fail here: removing the first
// file must leave the second file's count at 1 and its Bold face listed.
TEST(FontconfigFontServices, AdditionsOfDifferentFilesAreCountedApart) {
    const QString folder = SealedEnvironment::instance().makeFolder("two_files");
    const QString a = test::writeTestFont(QDir(folder).filePath("a.ttf"), {"Glyt Pair", "Regular"});
    const QString b = test::writeTestFont(QDir(folder).filePath("b.ttf"), {"Glyt Pair", "Bold"});
    FontconfigFontServices fonts;
    ASSERT_TRUE(fonts.addFontFile(a));
    ASSERT_TRUE(fonts.addFontFile(b));
    EXPECT_EQ(stylesOf(fonts.enumerateFamily("Glyt Pair")), QStringList({"Regular", "Bold"}));
    EXPECT_TRUE(fonts.removeFontFile(a));
    EXPECT_EQ(fonts.addedCount(a), 0);
    EXPECT_EQ(fonts.addedCount(b), 1);
    EXPECT_EQ(stylesOf(fonts.enumerateFamily("Glyt Pair")), QStringList({"Bold"}));
    EXPECT_TRUE(fonts.removeFontFile(b));
}

TEST(FontconfigFontServices, SymbolCmapReportsTheSymbolCharacterSet) {
    const QString folder = SealedEnvironment::instance().makeFolder("symbol");
    TestFontSpec layout{"Glyt Symbols", "Regular"};
    // The symbol cmap is the only thing set apart from the names, so the character set and the
    // flag checked below have to come from it.
    layout.cmap = test::TestCmap::Symbol;
    const QString path = test::writeTestFont(QDir(folder).filePath("symbols.ttf"), layout);
    FontconfigFontServices fonts;
    ASSERT_TRUE(fonts.addFontFile(path));
    const std::vector<FaceInfo> faces = fonts.enumerateFamily("Glyt Symbols");
    ASSERT_EQ(faces.size(), 1u);
    EXPECT_EQ(faces[0].charSet, SYMBOL_CHARSET);
    // The flag has to be set whether the face is found by its family or by its full name, as the
    // two lookups take different routes.
    EXPECT_TRUE(fonts.lookupFace("Glyt Symbols").symbol);
    EXPECT_TRUE(fonts.lookupFace("Glyt Symbols Regular").symbol);
    EXPECT_FALSE(fonts.lookupFace("DejaVu Sans").symbol);
    EXPECT_TRUE(fonts.removeFontFile(path));
}

// Files that hold no font that can be used.
class UnusableFontFile : public ::testing::TestWithParam<const char*> {};

// Writes a file of the given kind and returns its path. "empty" matches no branch below: opening
// the file for writing creates it with no bytes. The QFile is closed when the function returns, so
// the content is on disk before the caller uses the path.
QString makeUnusableFile(const QString& kind, const QString& folder) {
    const QString path = QDir(folder).filePath(kind + ".ttf");
    QFile file(path);
    // Returns before the file is opened, since opening it for writing would create it.
    if (kind == "missing") {
        return path;
    }
    file.open(QIODevice::WriteOnly);
    if (kind == "text") {
        file.write("This is not a font, only a text with a font's name.\n");
    } else if (kind == "half" || kind == "tail_cut") {
        // Cut in the outlines, or in the last tables, which FreeType would quietly drop.
        QFile real("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
        real.open(QIODevice::ReadOnly);
        // "half" keeps the first half of the bytes, "tail_cut" everything but the last 1000.
        file.write(real.read(kind == "half" ? real.size() / 2 : real.size() - 1000));
    } else if (kind == "directory_only") {
        // Keeps 12 + 16 * 10 = 172 bytes: the 12-byte header of a TrueType file and ten table
        // records of 16 bytes each.
        file.write(test::makeTestFont({"Glyt Cut", "Regular"}).left(12 + 16 * 10));
    }
    return path;
}

TEST_P(UnusableFontFile, IsRejectedAndNotCounted) {
    const QString folder = SealedEnvironment::instance().makeFolder("unusable");
    const QString path = makeUnusableFile(GetParam(), folder);
    FontconfigFontServices fonts;
    // A refused file must leave no trace: its count stays 0, so the removal below has nothing to
    // take back and fails as well.
    EXPECT_FALSE(fonts.addFontFile(path));
    EXPECT_EQ(fonts.addedCount(path), 0);
    EXPECT_FALSE(fonts.removeFontFile(path));
    EXPECT_TRUE(fonts.enumerateFamily("Glyt Cut").empty());
}

INSTANTIATE_TEST_SUITE_P(Files, UnusableFontFile,
                         ::testing::Values("text", "empty", "half", "tail_cut", "directory_only",
                                           "missing"));

TEST(FontconfigFontServices, FontsChangedFolderIsCachedForOtherPrograms) {
    const SealedEnvironment& sealed = SealedEnvironment::instance();
    const QString folder = QDir(sealed.dataHome()).filePath("fonts");
    FontconfigFontServices fonts;
    // Written after the services exist and without telling them, so the folder has changed while
    // its fontconfig cache has not. The first cacheValid check relies on this order.
    test::writeTestFont(QDir(folder).filePath("glytnotice.ttf"), {"Glyt Notice", "Regular"});
    const QByteArray dir = QFile::encodeName(folder);
    // FcDirCacheValid tells whether the folder has a cache file that still matches it. The lambda
    // reads dir by reference, so dir has to outlive it.
    const auto cacheValid = [&] {
        return FcDirCacheValid(reinterpret_cast<const FcChar8*>(dir.constData())) != FcFalse;
    };
    EXPECT_FALSE(cacheValid());

    QSignalSpy changed(&fonts, &FontServices::fontsChanged);
    fonts.notifyFontsChanged(folder);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(cacheValid());
    EXPECT_EQ(stylesOf(fonts.enumerateFamily("Glyt Notice")), QStringList{"Regular"});

    // A separate process shares no memory with this one, so it shows what other programs see. The
    // pattern ":" matches every font, and "family" limits the output to family names.
    QProcess fcList;
    fcList.start("fc-list", {":", "family"});
    ASSERT_TRUE(fcList.waitForFinished(60000));
    EXPECT_TRUE(QString::fromUtf8(fcList.readAllStandardOutput()).contains("Glyt Notice"));
}

TEST(FontconfigFontServices, FontsChangedRescansSubfoldersOnceDespiteLinks) {
    const QString folder = SealedEnvironment::instance().testFontsFolder();
    FontconfigFontServices fonts;
    ASSERT_TRUE(QDir(folder).mkpath("sub/deeper"));
    test::writeTestFont(QDir(folder).filePath("sub/deeper/glytdeep.ttf"), {"Glyt Deep", "Bold"});
    // The link inside the folder points back to the folder itself, so a scan that followed links
    // without remembering where it had been would go round in circles.
    ASSERT_TRUE(QFile::link(folder, QDir(folder).filePath("sub/loop")));
    // The innermost folder is the one checked, because its cache becomes valid only if the rescan
    // goes down through both levels.
    const QByteArray deeper = QFile::encodeName(QDir(folder).filePath("sub/deeper"));
    const auto cacheValid = [&] {
        return FcDirCacheValid(reinterpret_cast<const FcChar8*>(deeper.constData())) != FcFalse;
    };
    EXPECT_FALSE(cacheValid());
    // The slash at the end shows that the folder may be given in either form.
    fonts.notifyFontsChanged(folder + "/");
    EXPECT_TRUE(cacheValid());
    EXPECT_EQ(stylesOf(fonts.enumerateFamily("Glyt Deep")), QStringList{"Bold"});
    // removeRecursively deletes the link itself and does not follow it, so the other fonts in the
    // folder stay.
    QDir(QDir(folder).filePath("sub")).removeRecursively();
}

TEST(FontconfigFontServices, NoticeWithoutFolderOrWithAMissingOneSignals) {
    FontconfigFontServices fonts;
    QSignalSpy changed(&fonts, &FontServices::fontsChanged);
    fonts.notifyFontsChanged();
    fonts.notifyFontsChanged("/nonexistent/glyphora/fonts");
    // Each notice signals once, even when no folder is named or the named one does not exist, and
    // the services go on listing fonts afterwards.
    EXPECT_EQ(changed.count(), 2);
    EXPECT_FALSE(fonts.enumerateFamily("DejaVu Sans").empty());
}

TEST(FontconfigFontServices, ListedFontWhoseFileBrokeIsStillEnumerated) {
    const QString folder = SealedEnvironment::instance().testFontsFolder();
    const QString path =
        test::writeTestFont(QDir(folder).filePath("broken_later.ttf"), {"Glyt Broken", "Bold"});
    FontconfigFontServices fonts;
    // The font has to be listed while its file is still sound; the checks below are about a
    // listing that already holds it.
    ASSERT_EQ(fonts.enumerateFamily("Glyt Broken").size(), 1u);
    {
        QFile file(path);  // overwritten in place: the folder itself does not change
        // Truncating keeps the same directory entry, so the folder's modification time stays as it
        // was and fontconfig has no sign of a change. The block closes the file, so "gone" is
        // written out before the services are asked again.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::Truncate));
        file.write("gone");
    }
    EXPECT_EQ(stylesOf(fonts.enumerateFamily("Glyt Broken")), QStringList{"Bold"});
    EXPECT_TRUE(fonts.lookupFace("Glyt Broken Bold").found);
    // Enumeration and lookup answer from the listing, but adding a file looks at its present
    // content and so refuses it.
    EXPECT_FALSE(fonts.addFontFile(path));
    QFile::remove(path);
}

}  // namespace
}  // namespace glyphora
