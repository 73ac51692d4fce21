// The check that FreeType can draw a face before it is drawn: fonts whose glyphs FreeType refuses
// (though every reader of their tables and fontconfig accept them) fail it with FreeType's reason,
// sound fonts pass, and the answers are kept per file and face.
#include "platform/freetype_draw_check.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/font_file_check.h"
#include "platform/fontconfig_faces.h"
#include "support/qstring_printer.h"
#include "support/test_fonts.h"

namespace glyphora {
namespace {

using test::TestFontSpec;
using test::TestGlyphFault;

// What FreeType itself does with the glyph of `c` when Qt draws it on the screen: load it with
// the default flags, then render it in gray levels.
FT_Error loadAndRender(const QByteArray& font, char32_t c) {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    FT_Face face = nullptr;
    FT_Error error = FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(font.constData()),
                                        font.size(), 0, &face);
    if (error == 0) {
        FT_Set_Pixel_Sizes(face, 0, 16);
        error = FT_Load_Glyph(face, FT_Get_Char_Index(face, c), FT_LOAD_DEFAULT);
        if (error == 0) {
            error = FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL);
        }
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    return error;
}

class DrawCheck : public ::testing::Test {
  protected:
    QString write(const QString& name, const TestFontSpec& layout) {
        return test::writeTestFont(dir.filePath(name), layout);
    }
    static TestFontSpec faulty(TestGlyphFault fault) {
        TestFontSpec layout{"Glyt Faulty", "Regular"};
        layout.fault = fault;
        return layout;
    }

    QTemporaryDir dir;
};

class FaultyGlyph : public DrawCheck, public ::testing::WithParamInterface<TestGlyphFault> {};

TEST_P(FaultyGlyph, PassesTheReadersButFreeTypeCannotDrawIt) {
    const TestFontSpec layout = faulty(GetParam());
    const QString path = write("faulty.ttf", layout);
    // Every reader before the drawing takes it.
    EXPECT_TRUE(fontFileComplete(path));
    ASSERT_EQ(queryFontFile(path).size(), 1u);
    const QByteArray font = test::makeTestFont(layout);
    EXPECT_NE(loadAndRender(font, U'B'), 0) << "FreeType drew the faulty glyph";
    EXPECT_EQ(loadAndRender(font, U'A'), 0);

    const std::optional<QString> failure = freetypeDrawFailure(path, 0, "A Big Sample");
    ASSERT_TRUE(failure.has_value());
    EXPECT_FALSE(failure->isEmpty());
    // Without the faulty glyph's character the face draws.
    EXPECT_EQ(freetypeDrawFailure(path, 0, "A sample\nwith no capital b"), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultyGlyph,
                         ::testing::Values(TestGlyphFault::ContoursOutOfOrder,
                                           TestGlyphFault::SelfReferringComposite,
                                           TestGlyphFault::HintedFarAway),
                         [](const auto& info) {
                             switch (info.param) {
                             case TestGlyphFault::ContoursOutOfOrder:
                                 return "ContoursOutOfOrder";
                             case TestGlyphFault::SelfReferringComposite:
                                 return "SelfReferringComposite";
                             default:
                                 return "HintedFarAway";
                             }
                         });

TEST_F(DrawCheck, SoundFontsDrawEveryCharacterTheyMap) {
    QString latin1;
    for (char16_t c = 0x20; c <= 0xFF; ++c) {
        latin1.append(QChar(c));
    }
    EXPECT_EQ(freetypeDrawFailure(write("sound.ttf", {"Glyt Sound", "Bold"}), 0, latin1),
              std::nullopt);
    TestFontSpec symbol{"Glyt Symbols", "Regular"};
    symbol.cmap = test::TestCmap::Symbol;
    EXPECT_EQ(freetypeDrawFailure(write("symbol.ttf", symbol), 0, latin1), std::nullopt);
    EXPECT_EQ(freetypeDrawFailure(test::writeTestBitmapFont(dir.filePath("bitmap.bdf")), 0, latin1),
              std::nullopt);
    EXPECT_EQ(freetypeDrawFailure(test::kMachineCollection, 1, latin1), std::nullopt);
}

TEST_F(DrawCheck, AFileThatFreeTypeCannotOpenGivesItsReason) {
    EXPECT_EQ(freetypeDrawFailure(dir.filePath("missing.ttf"), 0, "A"),
              QStringLiteral("cannot open resource"));
    const QString sound = write("sound.ttf", {"Glyt Sound", "Regular"});
    EXPECT_EQ(freetypeDrawFailure(sound, 3, "A"), QStringLiteral("invalid argument"));
}

TEST_F(DrawCheck, IsMadeOncePerFaceAndCharacter) {
    const QString path = write("font.ttf", {"Glyt Checked", "Regular"});
    FreetypeDrawChecks checks;
    EXPECT_TRUE(checks.check(path, 0, "ABC").drawable);
    // The file now holds a faulty B; the characters tried already are not tried again.
    write("font.ttf", faulty(TestGlyphFault::ContoursOutOfOrder));
    EXPECT_TRUE(checks.check(path, 0, "CAB").drawable);
    // A face index of its own is tried on its own.
    EXPECT_FALSE(checks.check(path, 1, "A").drawable);

    const QString other = write("other.ttf", faulty(TestGlyphFault::ContoursOutOfOrder));
    const glyphora::DrawCheck first = checks.check(other, 0, "A");
    EXPECT_TRUE(first.drawable);
    const glyphora::DrawCheck broken = checks.check(dir.path() + "/./other.ttf", 0, "AB");
    EXPECT_FALSE(broken.drawable);
    EXPECT_EQ(broken.reason, freetypeDrawFailure(other, 0, "B").value_or(QString()));
    // A face that failed keeps failing, whatever it is asked to draw.
    EXPECT_FALSE(checks.check(other, 0, "A").drawable);
}

}  // namespace
}  // namespace glyphora
