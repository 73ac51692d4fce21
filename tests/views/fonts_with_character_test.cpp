// The face a font's characters are counted from, and which fonts of a list have a character,
// on a font table whose faces and coverages the test scripts.
#include <gtest/gtest.h>

#include "support/fake_font_services.h"
#include "support/qstring_printer.h"
#include "views/fonts_with_character.h"

namespace glyphora {
namespace {

using test::FakeFontServices;

// The tests fill a fake font table through addFace and then ask regularFaceOf for a family's plain
// face, or fontsWithCharacter for the listed families that cover a code point. addFace takes the
// bold and italic flags from the style's name and sets the coverage for the file at index 0, so
// each face here has a file of its own.
void addFace(FakeFontServices& fonts, const QString& family, const QString& style,
             const QString& file, std::vector<CodeRange> ranges = {}) {
    FaceInfo face;
    face.family = family;
    face.styleName = style;
    face.fullName = family + u' ' + style;
    face.bold = style.contains(QStringLiteral("Bold"));
    face.italic = style.contains(QStringLiteral("Italic"));
    face.file = file;
    fonts.addFace(face);
    fonts.setCoverage(file, 0, std::move(ranges));
}

TEST(RegularFaceOf, TheUprightFaceOfRegularWeight) {
    FakeFontServices fonts;
    // Without a Regular face, Book is taken; without either, Light comes before both Thin and
    // Bold. A family with bold faces alone still gives one, the upright.
    const struct {
        const char* family;
        QStringList styles;
        const char* regular;
    } cases[] = {
        {"Four", {"Light", "Regular", "Bold", "Italic"}, "Regular"},
        {"Booked", {"ExtraLight", "Book", "Bold"}, "Book"},
        {"Lighter", {"Light", "Bold", "Thin"}, "Light"},
        {"Heavy", {"Bold", "Bold Italic"}, "Bold"},
    };
    // All families are added before the first lookup, so each lookup must also keep to its own
    // family.
    for (const auto& c : cases) {
        for (const QString& style : c.styles) {
            addFace(fonts, c.family, style, QStringLiteral("/f/%1-%2.ttf").arg(c.family, style));
        }
    }
    for (const auto& c : cases) {
        const std::optional<FaceInfo> face = regularFaceOf(QString::fromLatin1(c.family), fonts);
        ASSERT_TRUE(face) << c.family;
        EXPECT_EQ(face->styleName, QString::fromLatin1(c.regular)) << c.family;
    }
    EXPECT_FALSE(regularFaceOf(QStringLiteral("No Such Font"), fonts));
}

TEST(FontsWithCharacter, TheFontsWithAFaceThatCoversItInTheListsOrder) {
    FakeFontServices fonts;
    addFace(fonts, "Zeta", "Regular", "/f/zeta.ttf", {{0x0400, 0x04FF}});
    addFace(fonts, "Alpha", "Regular", "/f/alpha.ttf", {{0x0020, 0x007E}});
    addFace(fonts, "Beta", "Regular", "/f/beta.ttf", {{0x0020, 0x007E}});
    addFace(fonts, "Beta", "Bold", "/f/beta-bold.ttf", {{0x0410, 0x044F}});
    // Zeta stands before Alpha to show that the result follows the list and is not sorted. The
    // last name has no face in the table and is left out.
    const QStringList list{"Zeta", "Alpha", "Beta", "Printer Only"};
    // Beta is found through its bold face alone, as its regular face covers just 0x20 to 0x7E.
    EXPECT_EQ(fontsWithCharacter(list, 0x0416, fonts), (QStringList{"Zeta", "Beta"}));
    EXPECT_EQ(fontsWithCharacter(list, 0x0041, fonts), (QStringList{"Alpha", "Beta"}));
    EXPECT_TRUE(fontsWithCharacter(list, 0x4E00, fonts).isEmpty());
    EXPECT_TRUE(fontsWithCharacter({}, 0x0416, fonts).isEmpty());
}

}  // namespace
}  // namespace glyphora
