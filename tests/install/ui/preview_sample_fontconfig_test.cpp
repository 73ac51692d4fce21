// The sample pane over the real font services: a font file that fontconfig does not know is
// drawn in its own face while its sample shows, and is gone again once removed.

#include <QRawFont>

#include "install/ui/install_page_fixture.h"
#include "platform/fontconfig_font_services.h"
#include "support/test_fonts.h"

namespace glyphora {
namespace {

using test::control;

class RealSampleFonts : public test::InstallPageFixture {
  protected:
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

}  // namespace
}  // namespace glyphora
