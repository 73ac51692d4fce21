// The test font writer makes fonts that FreeType, fontconfig and Qt accept, with the names
// and cmap asked for.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <gtest/gtest.h>

#include <QDir>
#include <QRawFont>

#include "platform/fontconfig_faces.h"
#include "support/qstring_printer.h"
#include "support/sealed_environment.h"
#include "support/test_fonts.h"

namespace glyphora {
namespace {

using test::TestCmap;
using test::TestFontSpec;

// Opens a font held in memory with FreeType and releases it again. A caller must see error()
// return 0 before using face(), which is null when opening failed.
class FreeTypeFace {
public:
    explicit FreeTypeFace(const QByteArray& data) : data_(data) {
        FT_Init_FreeType(&library_);
        // FreeType does not copy the buffer given to FT_New_Memory_Face, so the face reads from
        // data_, which has to live as long as the face does.
        error_ = FT_New_Memory_Face(library_, reinterpret_cast<const FT_Byte*>(data_.constData()),
                                    data_.size(), 0, &face_);
    }
    ~FreeTypeFace() {
        // A face exists only if opening succeeded, and it has to be released before the library
        // that owns it.
        if (error_ == 0) {
            FT_Done_Face(face_);
        }
        FT_Done_FreeType(library_);
    }
    FT_Error error() const { return error_; }
    FT_Face face() const { return face_; }

private:
    QByteArray data_;
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
    FT_Error error_ = 0;
};

TEST(TestFontWriter, FreeTypeReadsNamesGlyphsAndOutlines) {
    const FreeTypeFace ft(test::makeTestFont({QStringLiteral("Glyt Writer"), "Bold Italic"}));
    ASSERT_EQ(ft.error(), 0);
    FT_Face face = ft.face();
    EXPECT_STREQ(face->family_name, "Glyt Writer");
    EXPECT_STREQ(face->style_name, "Bold Italic");
    EXPECT_TRUE(FT_IS_SFNT(face));
    EXPECT_TRUE(FT_IS_SCALABLE(face));
    EXPECT_EQ(face->units_per_EM, 1000);
    EXPECT_EQ(face->style_flags, FT_STYLE_FLAG_BOLD | FT_STYLE_FLAG_ITALIC);
    // .notdef, then U+0020-U+007E and U+00A0-U+00FF.
    EXPECT_EQ(face->num_glyphs, 1 + 95 + 96);
    ASSERT_EQ(FT_Select_Charmap(face, FT_ENCODING_UNICODE), 0);
    const FT_UInt a = FT_Get_Char_Index(face, 'A');
    EXPECT_NE(a, 0u);
    EXPECT_NE(FT_Get_Char_Index(face, 0xE9), 0u);
    // U+0100 is the first code point after the range the font covers, so it must map to glyph 0,
    // the missing glyph.
    EXPECT_EQ(FT_Get_Char_Index(face, 0x100), 0u);
    // FT_LOAD_NO_SCALE gives values in font units and needs no size to be set. The advance of 600
    // is thus 0.6 of the 1000 units per em.
    ASSERT_EQ(FT_Load_Glyph(face, a, FT_LOAD_NO_SCALE), 0);
    EXPECT_EQ(face->glyph->outline.n_contours, 1);
    EXPECT_EQ(face->glyph->outline.n_points, 4);
    EXPECT_EQ(face->glyph->metrics.horiAdvance, 600);
    // A face has one glyph slot, and loading glyph 0 overwrites the outline of A, so A is checked
    // first.
    ASSERT_EQ(FT_Load_Glyph(face, 0, FT_LOAD_NO_SCALE), 0);
    EXPECT_EQ(face->glyph->outline.n_contours, 2);
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    // The table belongs to the face and is null when the font has none, so this check has to come
    // before the weight is read.
    ASSERT_NE(os2, nullptr);
    EXPECT_EQ(os2->usWeightClass, 700);
}

TEST(TestFontWriter, SymbolFontHasOnlyASymbolCmap) {
    TestFontSpec layout{QStringLiteral("Glyt Symbol Writer"), "Regular"};
    layout.cmap = TestCmap::Symbol;
    const FreeTypeFace ft(test::makeTestFont(layout));
    ASSERT_EQ(ft.error(), 0);
    FT_Face face = ft.face();
    ASSERT_EQ(face->num_charmaps, 1);
    // Platform 3 with encoding 0 is the Microsoft symbol cmap, which FreeType reports as
    // FT_ENCODING_MS_SYMBOL.
    EXPECT_EQ(face->charmaps[0]->platform_id, 3);
    EXPECT_EQ(face->charmaps[0]->encoding_id, 0);
    EXPECT_EQ(face->charmaps[0]->encoding, FT_ENCODING_MS_SYMBOL);
    // FreeType selects a charmap by itself only if it finds a Unicode one, so the symbol charmap
    // is set by hand before any lookup.
    ASSERT_EQ(FT_Set_Charmap(face, face->charmaps[0]), 0);
    // Symbol codes are the character code plus 0xF000, so A (0x41) is found at 0xF041. The 224
    // glyphs besides .notdef equal the number of codes from 0xF020 to 0xF0FF.
    EXPECT_NE(FT_Get_Char_Index(face, 0xF041), 0u);
    EXPECT_NE(FT_Get_Char_Index(face, 0xF0FF), 0u);
    EXPECT_EQ(face->num_glyphs, 1 + 224);
}

// The font to write and what fontconfig must report for it. Family and style name are not
// repeated, because the test compares them with the layout itself.
struct QueryCase {
    TestFontSpec layout;
    const char* fullName;
    int charSet;
    bool bold;
    bool italic;
};

class TestFontWriterQuery : public ::testing::TestWithParam<QueryCase> {};

TEST_P(TestFontWriterQuery, FontconfigReadsTheFaceAsWritten) {
    const QueryCase& c = GetParam();
    const QString folder = test::SealedEnvironment::instance().makeFolder("writer_query");
    const QString path = test::writeTestFont(QDir(folder).filePath("face.ttf"), c.layout);
    const FaceRecords faces = queryFontFile(path);
    // The file holds a single face, and the size is asserted because faces[0] is read next.
    ASSERT_EQ(faces.size(), 1u);
    const FaceInfo& face = faces[0].info;
    EXPECT_EQ(face.family, c.layout.family);
    EXPECT_EQ(face.styleName, c.layout.subfamily);
    EXPECT_EQ(face.fullName, QString::fromUtf8(c.fullName));
    // These flags are the same in all cases, symbol font included, so they are not part of
    // QueryCase.
    EXPECT_EQ(face.pitchAndFamily, TMPF_TRUETYPE | TMPF_VECTOR);
    EXPECT_EQ(face.charSet, c.charSet);
    EXPECT_EQ(face.bold, c.bold);
    EXPECT_EQ(face.italic, c.italic);
    EXPECT_EQ(face.file, path);
}

// Without a full name of its own, a font reports family and style joined by a space. Style names
// with an underscore, a hyphen or an accent must come back unchanged. "Bold_Italic" counts as bold
// and italic, while the weight of 600 in the "Demi-Bold" case does not count as bold. The symbol
// cmap alone changes the character set.
INSTANTIATE_TEST_SUITE_P(
    Faces, TestFontWriterQuery,
    ::testing::Values(
        QueryCase{{"Glyt Query", "Regular"}, "Glyt Query Regular", ANSI_CHARSET, false, false},
        QueryCase{
            {"Glyt Query", "Bold_Italic"}, "Glyt Query Bold_Italic", ANSI_CHARSET, true, true},
        QueryCase{{"Glyt Query", "Demi-Bold", "Glyt Query DemiBold", TestCmap::Unicode, 600},
                  "Glyt Query DemiBold",
                  ANSI_CHARSET,
                  false,
                  false},
        QueryCase{{"Glyt Query", QString::fromUtf8("Négrita")},
                  "Glyt Query Négrita",
                  ANSI_CHARSET,
                  false,
                  false},
        QueryCase{{"Glyt Query Symbol", "Regular", "", TestCmap::Symbol},
                  "Glyt Query Symbol Regular",
                  SYMBOL_CHARSET,
                  false,
                  false}));

TEST(TestFontWriter, QtLoadsTheFontAndItsGlyphs) {
    // Loaded at 20 pixels per em, so the advance of 600 units becomes 600 / 1000 * 20 = 12 pixels,
    // the average width expected below.
    const QRawFont raw(test::makeTestFont({QStringLiteral("Glyt Raw"), "Italic"}), 20);
    ASSERT_TRUE(raw.isValid());
    EXPECT_EQ(raw.familyName(), QStringLiteral("Glyt Raw"));
    EXPECT_EQ(raw.styleName(), QStringLiteral("Italic"));
    EXPECT_EQ(raw.style(), QFont::StyleItalic);
    EXPECT_TRUE(raw.supportsCharacter(QChar(u'Z')));
    // U+0101 lies beyond U+00FF, the last character the writer puts into a Unicode font.
    EXPECT_FALSE(raw.supportsCharacter(QChar(u'\u0101')));
    EXPECT_DOUBLE_EQ(raw.averageCharWidth(), 12.0);
}

}  // namespace
}  // namespace glyphora
