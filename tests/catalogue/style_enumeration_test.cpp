/*
 * Checks how the faces of one font family become a style caption, a type name and a panel size,
 * and how the list of screen fonts keeps its names. Faces go one by one through StyleEnumProc,
 * which writes into the variables behind a StyleEnumTarget. An accepted style name is added to the
 * caption with a comma and a blank, while type and panel size are overwritten by each face.
 * tidyStylesCaption comes last, once the caption is complete.
 */
#include "catalogue/style_enumeration.h"

#include <gtest/gtest.h>

#include "catalogue/screen_font_list.h"

namespace glyphora {
namespace {

struct StyleNameCase {
    const char16_t* name;
    bool listed;
};

class StyleNameTest : public ::testing::TestWithParam<StyleNameCase> {};

// The accepted range runs by character code from A to z, so it also takes in the six characters
// between Z and a: the square brackets, the backslash, the caret, the underscore and the
// backquote.
TEST_P(StyleNameTest, ListsOnlyBlanksAndTheRangeAToz) {
    const StyleNameCase& c = GetParam();
    EXPECT_EQ(styleNamePasses(QString::fromUtf16(c.name)), c.listed) << QString::fromUtf16(c.name).toStdString();
}

// The brace is the character right after z and marks the upper limit. An accented letter lies
// beyond it, and an empty name passes because it has no character that could fail.
INSTANTIATE_TEST_SUITE_P(Names, StyleNameTest,
                         ::testing::Values(StyleNameCase{u"Bold Italic", true},
                                           StyleNameCase{u"Regular", true},
                                           StyleNameCase{u"Bold_Italic", true},
                                           StyleNameCase{u"[^]`\\", true},
                                           StyleNameCase{u"Demi-Bold", false},
                                           StyleNameCase{u"W3", false},
                                           StyleNameCase{u"Book.", false},
                                           StyleNameCase{u"Gras Itálico", false},
                                           StyleNameCase{u"Light{", false},
                                           StyleNameCase{u"", true}));

FaceInfo face(const QString& style, int pitchAndFamily, int charSet) {
    FaceInfo f;
    f.family = QStringLiteral("Test");
    f.styleName = style;
    f.pitchAndFamily = pitchAndFamily;
    f.charSet = charSet;
    return f;
}

// target is tied to the three members above it, and members are initialised in the order of their
// declaration, so it has to stay last.
struct Collected {
    QString styles = QStringLiteral("Styles: ");
    QString type = QStringLiteral("before");
    int panelSize = 0;
    StyleEnumTarget target{styles, type, panelSize};
};

TEST(StyleEnumProcTest, AppendsPassingNamesInOrderAndTheLastFaceDecidesTypeAndPanel) {
    Collected c;
    const int tt = TMPF_TRUETYPE | TMPF_VECTOR;
    for (const FaceInfo& f : {face("Regular", tt, ANSI_CHARSET), face("Demi-Bold", tt, ANSI_CHARSET),
                              face("Bold", tt, ANSI_CHARSET), face("Italic", tt, SYMBOL_CHARSET)}) {
        // The result is 1 for the dropped name "Demi-Bold" too, so a refused name does not end the
        // enumeration.
        EXPECT_EQ(StyleEnumProc(f, c.target), 1);
    }
    EXPECT_EQ(c.styles, QStringLiteral("Styles: Regular, Bold, Italic, "));
    EXPECT_EQ(c.type, QStringLiteral("TrueType"));
    // The last face has the symbol character set, which gives 20; the three ANSI faces before it
    // had each set 30.
    EXPECT_EQ(c.panelSize, 20);
    EXPECT_EQ(tidyStylesCaption(c.styles), QStringLiteral("Styles: Regular, Bold, Italic "));
}

// TrueType is tested before the vector flag: a face with both flags is TrueType, as in the test
// above, the vector flag alone means Type 1, and neither means Raster. The panel size depends only
// on the character set.
TEST(StyleEnumProcTest, TypeTestsInTheirOrder) {
    struct Case {
        int pitchAndFamily;
        int charSet;
        const char* type;
        int panelSize;
    };
    for (const Case& t : {Case{TMPF_TRUETYPE, OEM_CHARSET, "TrueType", 30},
                          Case{TMPF_VECTOR, OEM_CHARSET, "Adobe Type 1", 30},
                          Case{TMPF_VECTOR, SYMBOL_CHARSET, "Adobe Type 1", 20},
                          Case{0, OEM_CHARSET, "Raster", 30},
                          Case{0, ANSI_CHARSET, "Raster", 30}}) {
        Collected c;
        StyleEnumProc(face("Regular", t.pitchAndFamily, t.charSet), c.target);
        EXPECT_EQ(c.type, QString::fromLatin1(t.type));
        EXPECT_EQ(c.panelSize, t.panelSize);
    }
}

TEST(StyleEnumProcTest, StyleNameStopsAtAZeroCharacterAndAt31Characters) {
    Collected c;
    // The hyphen after the zero character would make the name fail, so the name has to be cut
    // before it is tested.
    StyleEnumProc(face(QStringLiteral("Bold") + QChar(0) + QStringLiteral("-x"), TMPF_TRUETYPE, 0),
                  c.target);
    StyleEnumProc(face(QString(40, QChar(u'a')), TMPF_TRUETYPE, 0), c.target);
    EXPECT_EQ(c.styles, QStringLiteral("Styles: Bold, ") + QString(31, QChar(u'a')) + ", ");
}

TEST(TidyStylesCaptionTest, DropsTheLastCommaAndEmptiesShortCaptions) {
    // A caption without a single style name becomes empty, so the bare heading is not shown.
    EXPECT_EQ(tidyStylesCaption(QStringLiteral("Styles: ")), QString());
    EXPECT_EQ(tidyStylesCaption(QStringLiteral("Styles: B, ")), QStringLiteral("Styles: B "));
    EXPECT_EQ(tidyStylesCaption(QStringLiteral("Styles: Regular, Bold, Italic, Bold Italic, ")),
              QStringLiteral("Styles: Regular, Bold, Italic, Bold Italic "));
}

TEST(ScreenFontListTest, SortedWithoutDuplicatesAndFoundWithoutRegardToCase) {
    ScreenFontList list;
    list.addAll({QStringLiteral("Zapf"), QStringLiteral("arial"), QStringLiteral("Courier"),
                 QStringLiteral("ARIAL"), QStringLiteral("Default")});
    // Of two spellings the first one added stays: "arial" came before "ARIAL".
    EXPECT_EQ(list.names(), (QStringList{"arial", "Courier", "Default", "Zapf"}));
    EXPECT_TRUE(list.contains(QStringLiteral("Arial")));
    EXPECT_TRUE(list.contains(QStringLiteral("zapf")));
    EXPECT_FALSE(list.contains(QStringLiteral("Times")));
    // add() returns false for a name already present in another case and leaves the list alone, so
    // the size below is 4 + 1 = 5.
    EXPECT_FALSE(list.add(QStringLiteral("COURIER")));
    EXPECT_TRUE(list.add(QStringLiteral("Times")));
    EXPECT_EQ(list.size(), 5);
}

}  // namespace
}  // namespace glyphora
