/*
 * Checks how the fonts resident in a printer are read from its PPD description. A PostScript name
 * is first cut down to its typeface; the font lines of a PPD text then give a list of such
 * typefaces, without repeats and in line order; last, the same reading starts from a path on disk.
 * The first two steps run through tables of cases with one test body each, so a new rule needs
 * just a new row. The file tests work in folders that SealedEnvironment makes.
 */
#include "platform/ppd_fonts.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "support/sealed_environment.h"

namespace glyphora {
namespace {

struct TypefaceCase {
    const char* postScriptName;
    const char* typeface;
};

class ResidentTypefaceTest : public ::testing::TestWithParam<TypefaceCase> {};

// The part behind the last hyphen goes only when the whole of it is a weight or slant word in the
// expected case: Bold2 and bold stay. Narrow and Condensed are widths and stay too, so
// Helvetica-Narrow-BoldOblique loses one part and not two. A name with nothing before the hyphen,
// such as -Bold, is kept whole.
TEST_P(ResidentTypefaceTest, DropsOnlyALastPartThatNamesWeightOrSlant) {
    EXPECT_EQ(residentTypeface(GetParam().postScriptName), GetParam().typeface);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ResidentTypefaceTest,
    ::testing::Values(TypefaceCase{"Courier", "Courier"}, TypefaceCase{"Courier-Bold", "Courier"},
                      TypefaceCase{"Courier-BoldOblique", "Courier"},
                      TypefaceCase{"Times-Roman", "Times"},
                      TypefaceCase{"AvantGarde-Book", "AvantGarde"},
                      TypefaceCase{"ZapfChancery-MediumItalic", "ZapfChancery"},
                      TypefaceCase{"Bookman-LightItalic", "Bookman"},
                      TypefaceCase{"Helvetica-Narrow", "Helvetica-Narrow"},
                      TypefaceCase{"Helvetica-Narrow-BoldOblique", "Helvetica-Narrow"},
                      TypefaceCase{"Univers-Condensed", "Univers-Condensed"},
                      TypefaceCase{"Gothic-Bold2", "Gothic-Bold2"},
                      TypefaceCase{"Gothic-bold", "Gothic-bold"}, TypefaceCase{"-Bold", "-Bold"},
                      TypefaceCase{"Gothic-", "Gothic-"}, TypefaceCase{"Symbol", "Symbol"}));

// The text is a QByteArray because some cases hold NUL or non-ASCII bytes; the description is
// printed when a case fails.
struct PpdCase {
    const char* what;
    QByteArray ppd;
    QStringList fonts;
};

class ResidentFontsFromPpdTest : public ::testing::TestWithParam<PpdCase> {};

TEST_P(ResidentFontsFromPpdTest, ReadsTheFontLines) {
    EXPECT_EQ(residentFontsFromPpd(GetParam().ppd), GetParam().fonts) << GetParam().what;
}

// The case for the longest name uses these 127 characters as they are; the next one adds a single
// N, which makes 128, and expects the line to be dropped.
const QByteArray kLongName(127, 'N');
// The NUL sits between Ba and d, since d is no octal digit and so ends the escape. The case passes
// sizeof minus one as the length, which keeps that NUL and drops only the terminator; a length
// found by searching for the first NUL would lose everything behind Ba.
constexpr char kBinary[] = "*Font Good: Standard\n*Font Ba\0d: Standard\n\xff\xfe*Font\n";

// In the first case Times-Roman puts Times first, Courier follows, the two Bold lines repeat
// typefaces already listed and Symbol comes last; the DefaultFont line adds nothing. When names
// differ only in case, the spelling met first is the one kept.
INSTANTIATE_TEST_SUITE_P(
    Files, ResidentFontsFromPpdTest,
    ::testing::Values(
        PpdCase{"one typeface per family, in line order",
                "*PPD-Adobe: \"4.3\"\n"
                "*DefaultFont: Courier\n"
                "*Font Times-Roman: Standard \"(001.007S)\" Standard ROM\n"
                "*Font Courier: Standard \"(001.004)\" Standard ROM\n"
                "*Font Courier-Bold: Standard \"(001.004)\" Standard ROM\n"
                "*Font Times-Bold: Standard \"(001.007S)\" Standard ROM\n"
                "*Font Symbol: Special \"(001.007S)\" Special ROM\n",
                {"Times", "Courier", "Symbol"}},
        PpdCase{"CR LF, CR alone, a tab and no line end at the end",
                "*Font Courier: Standard \"(1)\" Standard ROM\r\n"
                "*Font Helvetica: Standard \"(1)\" Standard ROM\r"
                "*Font\tPalatino-Roman: Standard \"(1)\" Standard ROM",
                {"Courier", "Helvetica", "Palatino"}},
        PpdCase{"a translation behind the name",
                "*Font Courier/Courier Plain: Standard\n",
                {"Courier"}},
        PpdCase{"the same typeface in another case counts once",
                "*Font Courier: Standard\n*Font COURIER-Bold: Standard\n",
                {"Courier"}},
        PpdCase{"other keywords, indented lines, comments and queries",
                "*Fonts Courier: Standard\n"
                "*FontX: Courier\n"
                " *Font Courier: Standard\n"
                "*% *Font Courier: Standard\n"
                "*?FontList: \"save\"\n"
                "Font Courier: Standard\n",
                {}},
        PpdCase{"lines that are not well-formed",
                "*Font\n"
                "*Font \n"
                "*Font Courier\n"
                "*Font : Standard\n"
                "*Font Cou(rier): Standard\n"
                "*Font Cour ier: Standard\n"
                "*Font Caf\xe9: Standard\n",
                {}},
        PpdCase{"a NUL byte and binary bytes end the name",
                QByteArray(kBinary, sizeof(kBinary) - 1),
                {"Good"}},
        PpdCase{"a PostScript name of the longest length",
                "*Font " + kLongName + ": Standard\n",
                {QString::fromLatin1(kLongName)}},
        PpdCase{"a name longer than PostScript allows", "*Font " + kLongName + "N: Standard\n", {}},
        PpdCase{"no text", "", {}}));

TEST(ResidentFontsFromPpdFileTest, MissingFileOrFolderGivesNoFonts) {
    const QString folder = test::SealedEnvironment::instance().makeFolder("ppd-missing");
    EXPECT_TRUE(residentFontsFromPpdFile(QDir(folder).filePath("none.ppd")).isEmpty());
    // The folder does exist, so this is a path that is present but cannot be read as a file.
    EXPECT_TRUE(residentFontsFromPpdFile(folder).isEmpty());
    EXPECT_TRUE(residentFontsFromPpdFile(QString()).isEmpty());
}

TEST(ResidentFontsFromPpdFileTest, ReadsAFile) {
    const QString path =
        QDir(test::SealedEnvironment::instance().makeFolder("ppd-file")).filePath("p.ppd");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("*PPD-Adobe: \"4.3\"\n*Font ZapfDingbats: Special \"(001.004S)\" Standard ROM\n");
    // QFile buffers what is written, so the file has to be closed before the reader opens the same
    // path, or it might find no text yet.
    file.close();
    EXPECT_EQ(residentFontsFromPpdFile(path), QStringList{"ZapfDingbats"});
}

}  // namespace
}  // namespace glyphora
