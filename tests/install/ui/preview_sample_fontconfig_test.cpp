// The sample pane over the real font services: a font file that fontconfig does not know is
// drawn in its own face while its sample shows, and is gone again once removed.

#include <QFontDatabase>
#include <QRawFont>

#include "install/ui/install_page_fixture.h"
#include "platform/fontconfig_font_services.h"
#include "platform/freetype_draw_check.h"
#include "support/test_fonts.h"

namespace glyphora {
namespace {

using test::control;

class RealSampleFonts : public test::InstallPageFixture {
  protected:
    // While the base class is being constructed a virtual call does not reach this override, so
    // the base may ask for the services only afterwards, when realFonts exists.
    FontServices& pageFonts() override { return realFonts; }

    void writeTestFont(const QString& fileName, const test::TestFontSpec& layout) {
        test::writeTestFont(pathOf(fileName), layout);
    }

    QRawFont paneFace() const {
        return QRawFont::fromFont(control<QPlainTextEdit>(sheet(), "memDispPreview")->font());
    }

    FontconfigFontServices realFonts;
};

TEST_F(RealSampleFonts, AFontThatIsNotInstalledShowsInItsOwnFace) {
    writeTestFont("plain.ttf", {"Glyt Preview Plain", "Regular"});
    writeTestFont("heavy.ttf", {"Glyt Preview Plain", "Bold"});
    ASSERT_FALSE(realFonts.lookupFace("Glyt Preview Plain").found);
    loadFolder();
    ASSERT_EQ(test::textsOf(control<PreviewListBox>(sheet(), "lstPreview")->entries()),
              QStringList({"Glyt Preview Plain Bold", "Glyt Preview Plain Regular"}));
    EXPECT_EQ(paneFace().familyName(), "Glyt Preview Plain");
    EXPECT_EQ(paneFace().styleName(), "Bold");
    // The face's own glyphs alone, never another font's.
    EXPECT_TRUE(control<QPlainTextEdit>(sheet(), "memDispPreview")->font().styleStrategy() &
                QFont::NoFontMerging);
    EXPECT_EQ(realFonts.addedCount(pathOf("heavy.ttf")), 1);

    click(control<PreviewListBox>(sheet(), "lstPreview"), 1);
    EXPECT_EQ(paneFace().styleName(), "Regular");
    EXPECT_EQ(realFonts.addedCount(pathOf("heavy.ttf")), 0);
    EXPECT_EQ(realFonts.addedCount(pathOf("plain.ttf")), 1);

    page->removeSampleFont();
    EXPECT_EQ(realFonts.addedCount(pathOf("plain.ttf")), 0);
    EXPECT_FALSE(realFonts.lookupFace("Glyt Preview Plain").found);
}

TEST_F(RealSampleFonts, FontsWithoutLatinLettersShowTheirOwnScriptsInTheirOwnFaces) {
    const struct {
        const char* family;
        test::TestCmap cmap;
        const char* mark;
        QString line;
    } cases[] = {
        {"Glyt Preview Naskh", test::TestCmap::Arabic, " (Arabic sample)",
         QStringLiteral("ابتثجحخدذرزسشصضطظعغفقكلمنهوي ٠١٢٣٤٥٦٧٨٩")},
        {"Glyt Preview Ming", test::TestCmap::Han, " (Han sample)",
         QStringLiteral("一二三四五六七八九十百千 日月火水木金土 山川田人口手目耳 天地風雨 "
                        "上中下大小 文字 。、")},
    };
    for (const auto& c : cases) {
        test::TestFontSpec layout{c.family, "Regular"};
        layout.cmap = c.cmap;
        writeTestFont(QString::fromLatin1(c.family).remove(u' ') + QStringLiteral(".ttf"), layout);
    }
    page->setSampleText(QStringLiteral("The quick brown fox"));
    loadFolder();
    // The list in the order of the names: Ming, then Naskh.
    for (const int row : {1, 0, 1}) {
        const auto& c = cases[1 - row];
        click(control<PreviewListBox>(sheet(), "lstPreview"), row);
        EXPECT_EQ(control<QLabel>(sheet(), "lblPreviewSample")->text(),
                  QStringLiteral("Sample: ") + c.family + QStringLiteral(" Regular") + c.mark);
        const QString shown = control<QPlainTextEdit>(sheet(), "memDispPreview")->toPlainText();
        EXPECT_EQ(shown, c.line);
        // Letters, not boxes: the face drawn has a glyph of its own for every character.
        EXPECT_EQ(paneFace().familyName(), QString::fromLatin1(c.family));
        for (const char32_t character : shown.toUcs4()) {
            EXPECT_TRUE(paneFace().supportsCharacter(character))
                << c.family << " U+" << std::hex << static_cast<unsigned>(character);
        }
    }
    page->removeSampleFont();
}

// Moving the sample on does not make Qt read every installed face again: the files shown
// before stay with Qt (their faces gone from the look-ups) until the sample's font is removed,
// and each sample still draws its own face.
TEST_F(RealSampleFonts, MovingTheSampleKeepsEarlierFilesWithQtUntilTheFontIsRemoved) {
    writeTestFont("first.ttf", {"Glyt Moved First", "Regular"});
    writeTestFont("second.ttf", {"Glyt Moved Second", "Bold"});
    loadFolder();
    auto* list = control<PreviewListBox>(sheet(), "lstPreview");
    ASSERT_EQ(test::textsOf(list->entries()),
              QStringList({"Glyt Moved First Regular", "Glyt Moved Second Bold"}));
    const QStringList families{"Glyt Moved First", "Glyt Moved Second"};
    for (const int entry : {1, 0, 1}) {
        click(list, entry);
        EXPECT_EQ(paneFace().familyName(), families[entry]);
        EXPECT_FALSE(realFonts.lookupFace(families[1 - entry]).found);
        EXPECT_TRUE(QFontDatabase::families().contains(families[1 - entry]));
    }
    page->removeSampleFont();
    for (const QString& family : families) {
        EXPECT_FALSE(QFontDatabase::families().contains(family)) << qPrintable(family);
    }
}

TEST_F(RealSampleFonts, ALongFullNameShowsTheFamilyInTheStyleItsFacesReport) {
    test::TestFontSpec layout{"Glyt Preview Long", "Semibold Italic",
                              "Glyt Preview Long Family Semibold Italic"};
    layout.weightClass = 600;
    writeTestFont("long.ttf", layout);
    loadFolder();
    ASSERT_EQ(control<PreviewListBox>(sheet(), "lstPreview")->entries().count(), 1);
    EXPECT_TRUE(state.FaceBold);
    EXPECT_TRUE(state.FaceItalic);
    const QFont font = control<QPlainTextEdit>(sheet(), "memDispPreview")->font();
    EXPECT_EQ(font.family(), "Glyt Preview Long");
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.italic());
    EXPECT_EQ(paneFace().familyName(), "Glyt Preview Long");
    EXPECT_EQ(control<QLabel>(sheet(), "lblPreviewSample")->text(),
              "Sample: Glyt Preview Long Family Semibold Italic");
}

// A face whose glyphs FreeType refuses is not added and not drawn (drawing it could bring the
// program down): the page says why, and a sound font shows as before.
TEST_F(RealSampleFonts, AFontThatCannotBeDrawnIsRefusedWithFreeTypesReason) {
    test::TestFontSpec faulty{"Glyt Preview Faulty", "Regular"};
    // As the fuzzed file that brought the program down: FreeType's render fails (its raster
    // overflows).
    faulty.fault = test::TestGlyphFault::HintedFarAway;
    writeTestFont("faulty.ttf", faulty);
    writeTestFont("sound.ttf", {"Glyt Preview Sound", "Regular"});
    QPlainTextEdit* pane = control<QPlainTextEdit>(sheet(), "memDispPreview");
    pane->setPlainText("ABC abc");
    loadFolder();
    ASSERT_EQ(test::textsOf(control<PreviewListBox>(sheet(), "lstPreview")->entries()),
              QStringList({"Glyt Preview Faulty Regular", "Glyt Preview Sound Regular"}));
    const std::optional<QString> reason = freetypeDrawFailure(pathOf("faulty.ttf"), 0, "B");
    ASSERT_TRUE(reason);
    EXPECT_EQ(control<QLabel>(sheet(), "lblPreviewSample")->text(),
              "The font Glyt Preview Faulty Regular cannot be drawn: " + *reason);
    EXPECT_EQ(realFonts.addedCount(pathOf("faulty.ttf")), 0);
    EXPECT_FALSE(realFonts.lookupFace("Glyt Preview Faulty").found);

    click(control<PreviewListBox>(sheet(), "lstPreview"), 1);
    EXPECT_EQ(control<QLabel>(sheet(), "lblPreviewSample")->text(),
              "Sample: Glyt Preview Sound Regular");
    EXPECT_EQ(paneFace().familyName(), "Glyt Preview Sound");
    EXPECT_EQ(realFonts.addedCount(pathOf("sound.ttf")), 1);

    // Back to the faulty one: the sound font's file is removed, the faulty one still refused.
    click(control<PreviewListBox>(sheet(), "lstPreview"), 0);
    EXPECT_EQ(realFonts.addedCount(pathOf("sound.ttf")), 0);
    EXPECT_EQ(realFonts.addedCount(pathOf("faulty.ttf")), 0);
    EXPECT_TRUE(control<QLabel>(sheet(), "lblPreviewSample")->text().startsWith(
        "The font Glyt Preview Faulty Regular cannot be drawn: "));
}

// The pane's text is typed in: a character the shown face cannot draw takes the face away
// before it is drawn.
TEST_F(RealSampleFonts, TypingACharacterTheFaceCannotDrawRemovesTheFace) {
    test::TestFontSpec faulty{"Glyt Preview Typed", "Regular"};
    faulty.fault = test::TestGlyphFault::HintedFarAway;
    writeTestFont("typed.ttf", faulty);
    QPlainTextEdit* pane = control<QPlainTextEdit>(sheet(), "memDispPreview");
    pane->setPlainText("A sample");
    loadFolder();
    ASSERT_EQ(control<QLabel>(sheet(), "lblPreviewSample")->text(),
              "Sample: Glyt Preview Typed Regular");
    ASSERT_EQ(realFonts.addedCount(pathOf("typed.ttf")), 1);

    pane->moveCursor(QTextCursor::End);
    pane->insertPlainText(" with a B");
    EXPECT_EQ(realFonts.addedCount(pathOf("typed.ttf")), 0);
    EXPECT_TRUE(state.PreviewSampleFile.isEmpty());
    EXPECT_TRUE(control<QLabel>(sheet(), "lblPreviewSample")->text().startsWith(
        "The font Glyt Preview Typed Regular cannot be drawn: "));
    EXPECT_NE(pane->font().family(), "Glyt Preview Typed");
    pane->repaint();
}

}  // namespace
}  // namespace glyphora
