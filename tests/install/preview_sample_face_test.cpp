// The face the preview sample asks for: the full name itself, or from 32 characters on the
// family name with the style that PreviewStyleEnumProc reads from the family's faces.

#include "install/preview_sample_face.h"

#include <gtest/gtest.h>

#include "install/preview_entries.h"
#include "support/fake_font_services.h"
#include "support/test_files.h"

namespace glyphora {
namespace {

using test::entryOf;

struct StyleCase {
    QString styleName;
    bool bold;
    bool italic;
};

class StyleEnum : public ::testing::TestWithParam<StyleCase> {};

TEST_P(StyleEnum, ReadsBoldAndItalicFromTheStyleName) {
    // Both flags start as the opposite of what is expected, so a callback that leaves one
    // untouched fails.
    bool FaceBold = !GetParam().bold;
    bool FaceItalic = !GetParam().italic;
    FaceInfo face;
    face.styleName = GetParam().styleName;
    // The answer 1 is part of the contract: as with a Win32 font callback, nonzero asks for the
    // next face, and the last face could not decide if the enumeration stopped early.
    EXPECT_EQ(PreviewStyleEnumProc(face, {FaceBold, FaceItalic}), 1);
    EXPECT_EQ(FaceBold, GetParam().bold);
    EXPECT_EQ(FaceItalic, GetParam().italic);
}

// The words are found in any case and inside longer words, and "Oblique" doesn't count as italic.
// A null character ends the name, so "Bold" behind it is not seen. Only the first 32 characters
// count: 28 + 4 = 32 still holds "Bold", 29 + 4 = 33 loses its last letter. The dotless i is not
// taken for an i.
INSTANTIATE_TEST_SUITE_P(
    Cases, StyleEnum,
    ::testing::Values(StyleCase{"Regular", false, false}, StyleCase{"Semibold Italic", true, true},
                      StyleCase{"Oblique", false, false}, StyleCase{"bold", true, false},
                      StyleCase{"ExtraBoldItalic", true, true},
                      StyleCase{QString("Regular") + QChar(0) + "Bold", false, false},
                      StyleCase{QString(28, 'x') + "Bold", true, false},
                      StyleCase{QString(29, 'x') + "Bold", false, false},
                      StyleCase{QString::fromUtf8("\u0131tal\u0131c"), false, false}));

// The flags outlive a single faceOf() call within a test, because they are handed over for the
// enumeration to write to. They start as true, so a test can tell whether they were written.
class SampleFace : public ::testing::Test {
  protected:
    PreviewSampleFace faceOf(const QString& fullName, const QString& family) {
        return previewSampleFace(entryOf(fullName, "f.ttf", family), fonts, {FaceBold, FaceItalic});
    }

    test::FakeFontServices fonts;
    bool FaceBold = true;
    bool FaceItalic = true;
};

TEST_F(SampleFace, AShortFullNameIsTheFaceNameInTheRegularStyle) {
    // Had the family been enumerated, its "Italic" face would have set FaceBold to false. Both
    // flags staying true shows that the regular style in the answer was not read from them.
    fonts.addTrueTypeFamily("Arial", {"Italic"});
    EXPECT_EQ(faceOf("  Arial Bold ", "Arial"), (PreviewSampleFace{"Arial Bold", false, false}));
    // No enumeration took place.
    EXPECT_TRUE(FaceBold);
    EXPECT_TRUE(FaceItalic);
}

// Trimmed means spaces only, as for Install: a no-break space at the end is part of the name.
TEST_F(SampleFace, OnlySpacesAreTrimmedFromTheFullName) {
    const QString withNoBreakSpace = QString::fromUtf8("Name\u00a0");
    EXPECT_EQ(faceOf(" " + withNoBreakSpace + " ", "Name").faceName, withNoBreakSpace);
    EXPECT_EQ(faceOf("\tName", "Name").faceName, "\tName");
}

TEST_F(SampleFace, ThirtyOneCharactersAreAFaceNameAndThirtyTwoAreNot) {
    fonts.addTrueTypeFamily("Long Family", {"Semibold Italic"});
    // 31 characters is the longest face name that fits a Win32 font description, whose 32 places
    // include the closing null. One more character switches to the family name and its enumerated
    // style.
    const QString name31 = "Long Family Name of Exactly 31.";
    ASSERT_EQ(name31.size(), 31);
    EXPECT_EQ(faceOf(name31, "Long Family").faceName, name31);
    EXPECT_EQ(faceOf(name31 + "2", "Long Family"), (PreviewSampleFace{"Long Family", true, true}));
}

TEST_F(SampleFace, TheLastFaceReportedDecides) {
    // "Bold Italic" sets both flags and "Oblique", reported after it, clears them again. The full
    // name of 40 characters is there to force the way through the family.
    fonts.addTrueTypeFamily("Multi", {"Bold Italic", "Oblique"});
    EXPECT_EQ(faceOf(QString(40, 'M'), "Multi"), (PreviewSampleFace{"Multi", false, false}));
}

TEST_F(SampleFace, AFamilyWithoutFacesKeepsTheFlagsOfTheEnumerationBefore) {
    fonts.addTrueTypeFamily("Styled", {"Bold"});
    // The order of these two calls matters. The first leaves bold true and italic false; "Unknown"
    // reports no face, so nothing overwrites them. Italic would be true if the fixture's starting
    // values had come back instead.
    EXPECT_EQ(faceOf(QString(32, 'S'), "Styled"), (PreviewSampleFace{"Styled", true, false}));
    EXPECT_EQ(faceOf(QString(32, 'U'), "Unknown"), (PreviewSampleFace{"Unknown", true, false}));
}

TEST_F(SampleFace, ALongFamilyNameIsCutToThirtyOneCharacters) {
    // Both names are too long, so the family name is used and is itself cut from 40 to 31. No such
    // family is registered, hence just the name is compared.
    const QString family = QString(40, 'F');
    EXPECT_EQ(faceOf(QString(40, 'N'), family).faceName, QString(31, 'F'));
}

}  // namespace
}  // namespace glyphora
