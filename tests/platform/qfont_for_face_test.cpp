// fontForFace draws the face a name means, with its own glyphs alone and with the bold and italic
// it lacks made up: checked on the face Qt really chose (QRawFont) and on pictures, not
// on what the QFont asks for.
#include <gtest/gtest.h>

#include <QDir>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <functional>

#include "platform/face_fonts.h"
#include "platform/fontconfig_font_services.h"
#include "platform/painter_text_canvas.h"
#include "platform/qfont_for_face.h"
#include "support/qstring_printer.h"
#include "support/sealed_environment.h"
#include "support/test_fonts.h"

namespace glyphora {
namespace {

using test::SealedEnvironment;

// The names carried by the face that Qt picked, as opposed to those asked for.
struct ChosenFace {
    QString family;
    QString style;
};

// QRawFont::fromFont makes Qt resolve the request to an actual face. QFont::family() would only
// repeat the name asked for, even when another font is drawn in its place.
ChosenFace chosenFace(const QFont& font) {
    const QRawFont raw = QRawFont::fromFont(font);
    return {raw.familyName(), raw.styleName()};
}

// Draws `text` in `font` on a white picture, as a view would.
QImage pictureOf(const QFont& font, const QString& text, QSize size = QSize(200, 60)) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // The y given to drawText is the baseline: 40 in the default picture of 60 rows, which leaves
    // the lower third for descenders.
    painter.drawText(5, size.height() * 2 / 3, text);
    return image;
}

// Draws some text to make Qt load the face's file.
void drawWith(const QFont& font) {
    pictureOf(font, QStringLiteral("ABC abc \u00e9"));
}

// Counts the pixels darker than middle grey. Text edges are smoothed into greys, so a pixel of
// grey 100 counts and one of 128 does not; the count is a measure of ink and not of every pixel
// touched.
qsizetype darkPixels(const QImage& image) {
    qsizetype dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        }
    }
    return dark;
}

// The font services are built once per suite and shared by its tests, so a test that adds a font
// file must remove it again or later tests would still find its family. The parameterized classes
// below are suites of their own and each get a fresh object through the same static pointer, which
// works because suites run one after another.
class QFontForFaceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { fonts_ = new FontconfigFontServices; }
    static void TearDownTestSuite() {
        delete fonts_;
        fonts_ = nullptr;
    }
    static FontconfigFontServices* fonts_;
};
FontconfigFontServices* QFontForFaceTest::fonts_ = nullptr;

// The first three fields are what is asked for; `family` and `style` are the face that must be
// drawn.
struct FaceCase {
    const char* name;
    bool bold;
    bool italic;
    const char* family;
    const char* style;
};

class QFontForFaceCase : public QFontForFaceTest, public ::testing::WithParamInterface<FaceCase> {};

// Checks the resolved face and not the QFont, so a substituted font or a bold made up from the
// regular face shows as a wrong family or style.
TEST_P(QFontForFaceCase, DrawsTheRealFace) {
    const FaceCase& c = GetParam();
    const QFont font = fontForFace(*fonts_, QString::fromUtf8(c.name), 12, c.bold, c.italic);
    const ChosenFace chosen = chosenFace(font);
    EXPECT_EQ(chosen.family, QString::fromUtf8(c.family));
    EXPECT_EQ(chosen.style, QString::fromUtf8(c.style));
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 12);
}

// The flags add to what the name already says: "DejaVu Sans Bold" with italic gives Bold Oblique,
// and a name that is already bold and oblique stays the same with both flags set. Letter case does
// not matter, and the slanted face is found whether its family calls it Oblique or Italic. The
// cases need the DejaVu, Liberation and Nimbus fonts installed.
INSTANTIATE_TEST_SUITE_P(
    Names, QFontForFaceCase,
    ::testing::Values(
        FaceCase{"DejaVu Sans", false, false, "DejaVu Sans", "Book"},
        FaceCase{"DejaVu Sans", true, false, "DejaVu Sans", "Bold"},
        FaceCase{"DejaVu Sans", true, true, "DejaVu Sans", "Bold Oblique"},
        FaceCase{"DejaVu Sans Bold", false, false, "DejaVu Sans", "Bold"},
        FaceCase{"dejavu sans bold", false, false, "DejaVu Sans", "Bold"},
        FaceCase{"DejaVu Sans Bold", false, true, "DejaVu Sans", "Bold Oblique"},
        FaceCase{"DejaVu Sans Condensed", false, false, "DejaVu Sans", "Condensed"},
        FaceCase{"DejaVu Sans Condensed", true, false, "DejaVu Sans", "Condensed Bold"},
        FaceCase{"DejaVu Sans Condensed Oblique", true, false, "DejaVu Sans",
                 "Condensed Bold Oblique"},
        FaceCase{"DejaVu Sans Bold Oblique", true, true, "DejaVu Sans", "Bold Oblique"},
        FaceCase{"DejaVu Sans ExtraLight", false, false, "DejaVu Sans", "ExtraLight"},
        FaceCase{"Liberation Serif Bold Italic", false, false, "Liberation Serif", "Bold Italic"},
        FaceCase{"Liberation Serif", false, true, "Liberation Serif", "Italic"},
        FaceCase{"Nimbus Roman Bold", false, false, "Nimbus Roman", "Bold"}));

TEST_F(QFontForFaceTest, PlainQFontOfAFullNameWouldDrawTheRegularFace) {
    // Why the look-up is needed: Qt takes the full name for a family it lacks.
    EXPECT_NE(chosenFace(QFont("DejaVu Sans Bold")).style, QStringLiteral("Bold"));
}

TEST_F(QFontForFaceTest, UnknownNameIsAskedForAsItIsAndSubstituted) {
    const QFont font = fontForFace(*fonts_, "No Such Face Anywhere", 10, true, false);
    EXPECT_EQ(font.family(), QStringLiteral("No Such Face Anywhere"));
    EXPECT_TRUE(font.bold());
    const QRawFont raw = QRawFont::fromFont(font);
    EXPECT_TRUE(raw.isValid());
    EXPECT_FALSE(raw.familyName().isEmpty());
    drawWith(font);
}

TEST_F(QFontForFaceTest, NameIsCutTo31Characters) {
    // The name has 41 characters, and the first 31 are "Unknown Face With A Very Long N". It has
    // to be unknown, because only then does the family repeat the name asked for.
    const QString name = QStringLiteral("Unknown Face With A Very Long Name Indeed");
    EXPECT_EQ(fontForFace(*fonts_, name, 10, false, false).family(), name.left(31));
}

// A way a surface draws text in a face: the sample memos take fontForFace or withFace, Show All
// Selected its painter canvas.
struct SurfaceCase {
    // Also used as the test's name and as part of its folder's name, so it must be unique and hold
    // only letters, digits and underscores.
    const char* name;
    std::function<QImage(const FontServices&, const QString& face, const QString& text)> draw;
};

class OwnGlyphs : public QFontForFaceTest, public ::testing::WithParamInterface<SurfaceCase> {};

TEST_P(OwnGlyphs, CharactersTheFaceLacksShowItsOwnMissingGlyphBox) {
    // The test face maps Latin-1 alone: an omega and a zhe are both its hollow missing-glyph
    // box, where another font would lend each its own letter.
    const QString folder = SealedEnvironment::instance().makeFolder(
        QStringLiteral("qfont_own_glyphs_") + QString::fromUtf8(GetParam().name));
    // The family name is the same for every surface, so each run works in a folder of its own and
    // takes its file out again at the end.
    const QString path =
        test::writeTestFont(QDir(folder).filePath("latin.ttf"), {"Glyt Latin Only", "Regular"});
    ASSERT_TRUE(fonts_->addFontFile(path));
    const auto draw = [&](const char16_t* text) {
        return GetParam().draw(*fonts_, QStringLiteral("Glyt Latin Only"), QString::fromUtf16(text));
    };
    const QImage omega = draw(u"\u03A9");
    // Two different letters give the same picture only when both are drawn as the same box; a
    // borrowed omega and zhe would differ.
    EXPECT_EQ(omega, draw(u"\u0416"));
    // Two blank pictures would be equal too, so the box must also leave some ink.
    EXPECT_GT(darkPixels(omega), 20);
    // Shows that the face does draw the letters it has, and not the box for everything.
    EXPECT_NE(omega, draw(u"A"));
    EXPECT_TRUE(fonts_->removeFontFile(path));
}

INSTANTIATE_TEST_SUITE_P(
    Surfaces, OwnGlyphs,
    ::testing::Values(
        SurfaceCase{"fontForFace",
                    [](const FontServices& fonts, const QString& face, const QString& text) {
                        const QFont font = fontForFace(fonts, face, 24, false, false);
                        // NoFontMerging is the flag that keeps Qt from borrowing a missing
                        // character's glyph from another font.
                        EXPECT_TRUE(font.styleStrategy() & QFont::NoFontMerging);
                        return pictureOf(font, text);
                    }},
        SurfaceCase{"withFace",
                    [](const FontServices& fonts, const QString& face, const QString& text) {
                        QFont memo;
                        // withFace is given no size, so the size is set on the font it starts
                        // from, the same 24 points as on the other surfaces.
                        memo.setPointSize(24);
                        return pictureOf(withFace(memo, fonts, face, false, false), text);
                    }},
        SurfaceCase{"PainterTextCanvas",
                    [](const FontServices& fonts, const QString& face, const QString& text) {
                        // The canvas draws on a painter it is handed, so this case cannot use
                        // pictureOf and sets up the white ground and black pen itself.
                        QImage image(200, 60, QImage::Format_ARGB32);
                        image.fill(Qt::white);
                        QPainter painter(&image);
                        painter.setPen(Qt::black);
                        PainterTextCanvas canvas(painter, fonts);
                        canvas.setFont(face, 24, false, false);
                        canvas.textOut(5, 10, text);
                        return image;
                    }}),
    [](const ::testing::TestParamInfo<SurfaceCase>& info) { return info.param.name; });

struct MadeUpStyleCase {
    const char* family;
    int pointSize;
};

class MadeUpStyle : public QFontForFaceTest,
                    public ::testing::WithParamInterface<MadeUpStyleCase> {};

TEST_P(MadeUpStyle, BoldAndItalicOfAFamilyWithoutThemDifferFromItsRegularFace) {
    // These families have a regular face alone; bold thickens it, italic slants it, at the
    // smallest and the largest size a sample shows.
    const MadeUpStyleCase& c = GetParam();
    const QString family = QString::fromUtf8(c.family);
    const QString text = QStringLiteral("ABCabc");
    // The picture grows with the text, 96 by 36 at 12 points and 480 by 180 at 60. All styles of
    // one case share a size, so their pictures can be compared pixel by pixel.
    const QSize size(c.pointSize * 8, c.pointSize * 3);
    const auto picture = [&](bool bold, bool italic) {
        return pictureOf(fontForFace(*fonts_, family, c.pointSize, bold, italic), text, size);
    };
    // Even with both flags the face behind the font is the regular one, so whatever differs below
    // was made up by Qt and did not come from a real bold or italic face.
    ASSERT_EQ(chosenFace(fontForFace(*fonts_, family, c.pointSize, true, true)).style,
              QStringLiteral("Regular"));
    const QImage regular = picture(false, false);
    const QImage bold = picture(true, false);
    const QImage italic = picture(false, true);
    // Bold must have over a tenth more ink: with 200 dark pixels in the regular picture it needs
    // at least 221.
    EXPECT_GT(darkPixels(bold), darkPixels(regular) * 11 / 10);
    EXPECT_NE(italic, regular);
    // Catches an italic that is dropped once bold is asked for as well.
    EXPECT_NE(picture(true, true), bold);
}

INSTANTIATE_TEST_SUITE_P(Families, MadeUpStyle,
                         ::testing::Values(MadeUpStyleCase{"Standard Symbols PS", 12},
                                           MadeUpStyleCase{"Standard Symbols PS", 60},
                                           MadeUpStyleCase{"D050000L", 12},
                                           MadeUpStyleCase{"D050000L", 60}));

TEST_F(QFontForFaceTest, AddedFileIsDrawnByFullNameWithItsOwnStyleName) {
    const QString folder = SealedEnvironment::instance().makeFolder("qfont_added");
    const QString regular =
        test::writeTestFont(QDir(folder).filePath("regular.ttf"), {"Glyt Drawn", "Regular"});
    // The full name "Glyt Drawn Demi" is not the family and style put together, which would be
    // "Glyt Drawn Demi-Bold", so the face can only be found by its full name.
    const QString demi = test::writeTestFont(
        QDir(folder).filePath("demi.ttf"),
        {"Glyt Drawn", "Demi-Bold", "Glyt Drawn Demi", test::TestCmap::Unicode, 600, 0, 500});
    ASSERT_TRUE(fonts_->addFontFile(regular));
    ASSERT_TRUE(fonts_->addFontFile(demi));
    const ChosenFace byFull = chosenFace(fontForFace(*fonts_, "Glyt Drawn Demi", 12, false, false));
    EXPECT_EQ(byFull.family, QStringLiteral("Glyt Drawn"));
    EXPECT_EQ(byFull.style, QStringLiteral("Demi-Bold"));
    // With both files added, the bare family name must still mean the regular face.
    EXPECT_EQ(chosenFace(fontForFace(*fonts_, "Glyt Drawn", 12, false, false)).style,
              QStringLiteral("Regular"));
    EXPECT_TRUE(fonts_->removeFontFile(regular));
    EXPECT_TRUE(fonts_->removeFontFile(demi));
}

TEST_F(QFontForFaceTest, SymbolFontDrawsItsOwnGlyphsForByteCodes) {
    const QString folder = SealedEnvironment::instance().makeFolder("qfont_symbol");
    test::TestFontSpec layout{"Glyt Drawn Symbols", "Regular"};
    layout.cmap = test::TestCmap::Symbol;
    const QString path = test::writeTestFont(QDir(folder).filePath("symbols.ttf"), layout);
    ASSERT_TRUE(fonts_->addFontFile(path));
    const QFont font =
        fontForFace(*fonts_, "Glyt Drawn Symbols", 12, false, false);
    const QRawFont raw = QRawFont::fromFont(font);
    EXPECT_EQ(raw.familyName(), QStringLiteral("Glyt Drawn Symbols"));
    // The byte 0x41 passed as U+0041 reaches the glyph the symbol cmap gives U+F041.
    const QList<quint32> glyphs = raw.glyphIndexesForString(QStringLiteral("A\u00ff"));
    ASSERT_EQ(glyphs.size(), 2);
    // The expected indexes count from character 0x20 at glyph 1: 0x41 gives 1 + 65 - 32 = 34, and
    // 0xFF gives 1 + 255 - 32 = 224. An index of 0 would be the missing glyph.
    EXPECT_EQ(glyphs[0], 1u + 0x41 - 0x20);
    EXPECT_EQ(glyphs[1], 1u + 0xFF - 0x20);
    EXPECT_TRUE(fonts_->removeFontFile(path));
}

// Additions of one file are counted, so a file added twice needs two removals before its face can
// no longer be drawn.
TEST_F(QFontForFaceTest, AddedFileStaysDrawableUntilItsLastRemoval) {
    const QString folder = SealedEnvironment::instance().makeFolder("qfont_count");
    const QString kept =
        test::writeTestFont(QDir(folder).filePath("kept.ttf"), {"Glyt Kept", "Regular"});
    const QString other =
        test::writeTestFont(QDir(folder).filePath("other.ttf"), {"Glyt Other", "Regular"});
    // Resolves the face anew on each call, so every check sees the state after the latest addition
    // or removal.
    const auto drawnFamily = [&](const char* name) {
        return chosenFace(fontForFace(*fonts_, name, 12, false, false)).family;
    };
    ASSERT_TRUE(fonts_->addFontFile(kept));
    ASSERT_TRUE(fonts_->addFontFile(kept));
    ASSERT_TRUE(fonts_->addFontFile(other));
    EXPECT_EQ(drawnFamily("Glyt Kept"), QStringLiteral("Glyt Kept"));

    // Removing another file, and one of two additions, leaves the face drawable.
    EXPECT_TRUE(fonts_->removeFontFile(other));
    EXPECT_NE(drawnFamily("Glyt Other"), QStringLiteral("Glyt Other"));
    EXPECT_EQ(drawnFamily("Glyt Kept"), QStringLiteral("Glyt Kept"));
    // The count goes from two to one here and the face must stay; the second removal below takes
    // it to none.
    EXPECT_TRUE(fonts_->removeFontFile(kept));
    EXPECT_EQ(drawnFamily("Glyt Kept"), QStringLiteral("Glyt Kept"));

    EXPECT_TRUE(fonts_->removeFontFile(kept));
    EXPECT_NE(drawnFamily("Glyt Kept"), QStringLiteral("Glyt Kept"));
}

// A sample moving through files sets each aside: Qt keeps it until the files set aside are
// released, and a file added again draws its own face even when a file of the same family and
// style was registered after it.
TEST_F(QFontForFaceTest, FilesSetAsideInTurnEachDrawTheirOwnFace) {
    const QString folder = SealedEnvironment::instance().makeFolder("qfont_set_aside");
    // The two files share family and style and differ only in their advance width, so the width of
    // a drawn letter is what tells which file was used.
    const auto twin = [&](const char* file, int advance) {
        test::TestFontSpec layout{"Glyt Twin", "Regular"};
        layout.advance = advance;
        return test::writeTestFont(QDir(folder).filePath(file), layout);
    };
    const QString narrow = twin("narrow.ttf", 500);
    const QString wide = twin("wide.ttf", 900);
    // At 100 pixels per em an advance of 500 comes out as 50 and one of 900 as 90, the numbers in
    // the steps below.
    const auto drawnAdvance = [&] {
        QFont font = fontForFace(*fonts_, "Glyt Twin", 12, false, false);
        font.setPixelSize(100);
        return qRound(QFontMetricsF(font).horizontalAdvance(QLatin1Char('x')));
    };
    // Holds a reference, which is fine because `narrow` and `wide` outlive the loop.
    struct Step {
        const QString& file;
        int advance;
    };
    // The order covers a first addition of each file, a return to the older one after the newer
    // was registered, the same file twice running, and a change back.
    for (const Step& step : {Step{narrow, 50}, Step{wide, 90}, Step{narrow, 50}, Step{narrow, 50},
                             Step{wide, 90}}) {
        ASSERT_TRUE(fonts_->addFontFile(step.file));
        EXPECT_EQ(fonts_->addedCount(step.file), 1);
        EXPECT_EQ(drawnAdvance(), step.advance) << qPrintable(step.file);
        EXPECT_TRUE(fonts_->setAsideFontFile(step.file));
        EXPECT_EQ(fonts_->addedCount(step.file), 0);
        // A file set aside is gone for look-ups at once, although Qt still holds it, as the check
        // after the loop shows.
        EXPECT_FALSE(fonts_->lookupFace("Glyt Twin").found);
        // Nothing is left to set aside the second time, so the answer is false.
        EXPECT_FALSE(fonts_->setAsideFontFile(step.file));
    }
    // Qt lists the family until the release below; only then is it really unloaded.
    EXPECT_TRUE(QFontDatabase::families().contains(QStringLiteral("Glyt Twin")));
    fonts_->releaseSetAsideFonts();
    EXPECT_FALSE(QFontDatabase::families().contains(QStringLiteral("Glyt Twin")));
    // Setting aside already took the count to 0, so there is no addition left to remove.
    EXPECT_FALSE(fonts_->removeFontFile(narrow));
}

// A file changed while it was set aside is read afresh when it is added again.
TEST_F(QFontForFaceTest, FileChangedWhileSetAsideIsReadAgain) {
    const QString folder = SealedEnvironment::instance().makeFolder("qfont_set_aside_changed");
    const QString path = QDir(folder).filePath("changing.ttf");
    test::writeTestFont(path, {"Glyt Before", "Regular"});
    ASSERT_TRUE(fonts_->addFontFile(path));
    EXPECT_TRUE(fonts_->setAsideFontFile(path));
    // The same path now holds a font of another family, so a face kept from the first reading
    // would show by its old name.
    test::writeTestFont(path, {"Glyt After Change", "Regular"});
    QFile(path).setFileTime(QDateTime::currentDateTime().addSecs(5),
                            QFileDevice::FileModificationTime);
    ASSERT_TRUE(fonts_->addFontFile(path));
    // Adding the path again must not bring back the names read before the change.
    EXPECT_FALSE(fonts_->lookupFace("Glyt Before").found);
    EXPECT_EQ(chosenFace(fontForFace(*fonts_, "Glyt After Change", 12, false, false)).family,
              QStringLiteral("Glyt After Change"));
    EXPECT_TRUE(fonts_->removeFontFile(path));
    fonts_->releaseSetAsideFonts();
    // After the release Qt must no longer list the family from the first reading either.
    EXPECT_FALSE(QFontDatabase::families().contains(QStringLiteral("Glyt Before")));
}

TEST_F(QFontForFaceTest, AddedFileThatBrokeAfterwardsDrawsWithoutCrashing) {
    const QString folder = SealedEnvironment::instance().makeFolder("qfont_broken");
    const QString path =
        test::writeTestFont(QDir(folder).filePath("broken.ttf"), {"Glyt Breaks", "Regular"});
    ASSERT_TRUE(fonts_->addFontFile(path));
    {
        // The block closes the file before anything is drawn, so the broken contents are on the
        // disk by then.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::Truncate));
        file.write("no longer a font");
    }
    const QFont font = fontForFace(*fonts_, "Glyt Breaks", 12, false, false);
    drawWith(font);
    // The result is dropped on purpose: all that is asked of the call is that it returns.
    QRawFont::fromFont(font);
    QFile::remove(path);
    // The file is now gone altogether, and another size with bold makes a request that differs
    // from the one already drawn.
    drawWith(fontForFace(*fonts_, "Glyt Breaks", 14, true, false));
    // Removal goes by the record of the addition and must succeed although the file no longer
    // exists.
    EXPECT_TRUE(fonts_->removeFontFile(path));
}

TEST_F(QFontForFaceTest, ListedFontWhoseFileIsGoneDrawsWithoutCrashing) {
    const QString folder = SealedEnvironment::instance().testFontsFolder();
    const QString path =
        test::writeTestFont(QDir(folder).filePath("gone_later.ttf"), {"Glyt Gone", "Regular"});
    // Built after the file is written, so that the face is found through the font folder and not
    // through addFontFile. The look-up that follows makes sure it was listed before its file is
    // deleted.
    const FontconfigFontServices fonts;
    ASSERT_TRUE(fonts.lookupFace("Glyt Gone").found);
    QFile::remove(path);
    const QFont font = fontForFace(fonts, "Glyt Gone", 12, false, false);
    drawWith(font);
    // The face was listed but cannot be read any more, so Qt has to end up with some usable font
    // instead of an invalid one.
    EXPECT_TRUE(QRawFont::fromFont(font).isValid());
}

}  // namespace
}  // namespace glyphora
