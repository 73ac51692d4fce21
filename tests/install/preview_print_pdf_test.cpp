// Preview printing on the built-in PDF printer with the real font services: two fonts that are
// not installed, previewed from a folder of their own, print in their own faces on one page,
// where the sample layout puts their blocks (read back with pdftotext -bbox and pdffonts).
#include <gtest/gtest.h>

#include "support/qt_print.h"

#include <QDir>

#include "install/preview_list.h"
#include "install/preview_printout.h"
#include "platform/current_printer_device.h"
#include "platform/fontconfig_font_services.h"
#include "platform/freetype_draw_check.h"
#include "support/fake_print_run.h"
#include "support/fake_printer_services.h"
#include "support/pdf_words.h"
#include "support/sealed_environment.h"
#include "support/test_fonts.h"
#include "system/script_samples.h"

namespace glyphora {
namespace {

using test::PdfWord;
using test::toPrinterPixels;

// Two fonts that are not installed, previewed from a folder of their own, and the printout's
// state and printer.
class PreviewPrintPdf : public ::testing::Test {
  protected:
    PreviewPrintPdf() {
        printing.page.HeadingFontName = QStringLiteral("Liberation Sans");
        printing.SampleLines[0] = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        printing.SampleLines[1] = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
        state.PreviewFolder = fontFolder;
    }

    // Writes the font of `family` (its file the family's name in lower case) and selects it.
    void select(const char* family, test::TestGlyphFault fault = test::TestGlyphFault::None,
                test::TestCmap cmap = test::TestCmap::Unicode) {
        const QString name = QString::fromLatin1(family);
        const QString fileName = name.toLower() + QStringLiteral(".ttf");
        test::TestFontSpec layout{name, QStringLiteral("Regular"), name};
        layout.fault = fault;
        layout.cmap = cmap;
        test::writeTestFont(fontFolder + fileName, layout);
        ASSERT_TRUE(fonts.enumerateFamily(name).empty()) << family << " is installed";
        std::optional<PreviewEntry> entry = ReadPreviewEntry(fontFolder, fileName);
        ASSERT_TRUE(entry);
        selected.add(std::move(*entry));
    }

    // Prints the selected list (with `compare`, its comparison sheet) and returns the one PDF
    // file it made.
    QString print(bool compare = false) {
        printout.print({current.device(), progress}, selected,
                       {11, QStringLiteral("Sphinx"), QStringLiteral("Specimens"), compare});
        const QStringList files =
            QDir(printFolder).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
        EXPECT_EQ(files.size(), 1);
        return files.isEmpty() ? QString() : QDir(printFolder).filePath(files[0]);
    }

    // A word and the height its top stands at, in printer pixels.
    struct Placed {
        const char* word;
        int y;
    };
    // Each word at the left edge of the text, 0.6 inches, and at its height.
    static void expectAtLeftEdge(const std::vector<PdfWord>& words,
                                 const std::vector<Placed>& placed) {
        for (const Placed& p : placed) {
            const PdfWord* word = test::findPdfWord(words, QString::fromLatin1(p.word));
            ASSERT_TRUE(word) << p.word;
            EXPECT_NEAR(toPrinterPixels(word->xMin), 180, 1.0) << p.word;
            EXPECT_NEAR(toPrinterPixels(word->yMin), p.y, 1.0) << p.word;
        }
    }

    test::SealedEnvironment& environment = test::SealedEnvironment::instance();
    const QString fontFolder =
        environment.makeFolder(QStringLiteral("PreviewPrintPdfFonts")) + u'/';
    const QString printFolder = environment.makeFolder(QStringLiteral("PreviewPrintPdfOutput"));
    FontconfigFontServices fonts;
    test::FakePrinterServices printers{
        {{QStringLiteral("Office"), {}}, {QStringLiteral("Glyphora PDF"), {}}}, 1};
    CurrentPrinterDevice current{fonts, printers, printFolder};
    PreviewList selected{PreviewList::Order::ByText};
    PrintState printing;
    InstallState state;
    test::ScriptedPump pump;
    test::FakePrintProgress progress;
    PreviewPrintout printout{state, printing, fonts, pump};
};

TEST_F(PreviewPrintPdf, PreviewedFontsPrintInTheirOwnFacesInTheOrderOfTheSelectedList) {
    select("Glyppbirch");
    select("Glyppalder");
    const QString pdf = print();
    ASSERT_FALSE(pdf.isEmpty());
    const std::vector<PdfWord> words = test::pdfWords(pdf);
    // The worked layout at 300 pixels per inch and 11 points: name lines at 240 and 501, the
    // sample lines 51, 111 and 171 below them.
    expectAtLeftEdge(words, {{"Specimens", 135}, {"Glyppalder", 240}, {"Glyppbirch", 501}});
    const std::vector<PdfWord> sphinx = test::pdfWordsNamed(words, QStringLiteral("Sphinx"));
    ASSERT_EQ(sphinx.size(), 2u);
    EXPECT_NEAR(toPrinterPixels(sphinx[0].yMin), 240 + 171, 1.0);
    EXPECT_NEAR(toPrinterPixels(sphinx[1].yMin), 501 + 171, 1.0);
    const QStringList pdfFonts = test::pdfFontNames(pdf);
    EXPECT_TRUE(pdfFonts.contains(QStringLiteral("Glyppalder")))
        << pdfFonts.join(u' ').toStdString();
    EXPECT_TRUE(pdfFonts.contains(QStringLiteral("Glyppbirch")))
        << pdfFonts.join(u' ').toStdString();

    // The files stay added after the printout, until they are removed.
    EXPECT_EQ(fonts.addedCount(fontFolder + "glyppalder.ttf"), 1);
    EXPECT_EQ(fonts.addedCount(fontFolder + "glyppbirch.ttf"), 1);
    printout.RemovePrintAddedFonts();
    EXPECT_EQ(fonts.addedCount(fontFolder + "glyppalder.ttf"), 0);
    EXPECT_TRUE(fonts.enumerateFamily(QStringLiteral("Glyppalder")).empty());
}

// A font whose "B" FreeType cannot draw is not added and not drawn: its block says why, and the
// other fonts print as before.
TEST_F(PreviewPrintPdf, AFontThatCannotBeDrawnIsNotAddedAndItsBlockSaysWhy) {
    select("Glyppbirch");
    select("Glyppfaulty", test::TestGlyphFault::ContoursOutOfOrder);
    const QString pdf = print();
    ASSERT_FALSE(pdf.isEmpty());
    const std::optional<QString> reason =
        freetypeDrawFailure(fontFolder + "glyppfaulty.ttf", 0, printing.SampleLines[0]);
    ASSERT_TRUE(reason);
    const std::vector<PdfWord> words = test::pdfWords(pdf);
    QStringList texts;
    for (const PdfWord& word : words) {
        texts.append(word.text);
    }
    const QString text = texts.join(u' ');
    EXPECT_TRUE(text.contains(QStringLiteral("The font Glyppfaulty cannot be drawn: ") + *reason))
        << text.toStdString();
    const QStringList pdfFonts = test::pdfFontNames(pdf);
    EXPECT_FALSE(pdfFonts.contains(QStringLiteral("Glyppfaulty")));
    EXPECT_TRUE(pdfFonts.contains(QStringLiteral("Glyppbirch")));
    EXPECT_EQ(fonts.addedCount(fontFolder + "glyppfaulty.ttf"), 0);
    EXPECT_EQ(fonts.addedCount(fontFolder + "glyppbirch.ttf"), 1);
    EXPECT_EQ(test::pdfWordsNamed(words, QStringLiteral("Sphinx")).size(), 1u);
    printout.RemovePrintAddedFonts();
}

// Compare: the selected list's fonts one under the other on the comparison sheet, each name
// over the sample in its own face; a font that cannot be drawn gives its reason instead.
TEST_F(PreviewPrintPdf, CompareListsTheSelectedFontsInOrderEachInItsOwnFace) {
    select("Glyppbirch");
    select("Glyppfaulty", test::TestGlyphFault::ContoursOutOfOrder);
    select("Glyppalder");
    const QString pdf = print(true);
    ASSERT_FALSE(pdf.isEmpty());
    const std::vector<PdfWord> words = test::pdfWords(pdf);
    // At 300 pixels per inch and 11 points: rows 104 pixels apart from 240, the sample 44
    // below the name.
    expectAtLeftEdge(words, {{"Compare", 135},
                             {"Glyppalder", 240},
                             {"Glyppbirch", 344},
                             {"Glyppfaulty", 448}});
    const std::vector<PdfWord> sphinx = test::pdfWordsNamed(words, QStringLiteral("Sphinx"));
    ASSERT_EQ(sphinx.size(), 2u);
    EXPECT_NEAR(toPrinterPixels(sphinx[0].yMin), 240 + 44, 1.0);
    EXPECT_NEAR(toPrinterPixels(sphinx[1].yMin), 344 + 44, 1.0);
    QStringList texts;
    for (const PdfWord& word : words) {
        texts.append(word.text);
    }
    EXPECT_TRUE(texts.join(u' ').contains(QStringLiteral("The font Glyppfaulty cannot be drawn")))
        << texts.join(u' ').toStdString();
    const QStringList pdfFonts = test::pdfFontNames(pdf);
    EXPECT_TRUE(pdfFonts.contains(QStringLiteral("Glyppalder")));
    EXPECT_TRUE(pdfFonts.contains(QStringLiteral("Glyppbirch")));
    EXPECT_FALSE(pdfFonts.contains(QStringLiteral("Glyppfaulty")));
    EXPECT_EQ(progress.printed, QStringLiteral("Fonts Compared: 3"));
    printout.RemovePrintAddedFonts();
}

// An Arabic-only and a Han-only font print letters of their own scripts in their own faces,
// their names marked; a Latin font prints the sample as before.
TEST_F(PreviewPrintPdf, FontsWithoutLatinLettersPrintTheirOwnScriptsMarkedAfterTheirNames) {
    OwnScriptSamples ownScript(fonts);
    printing.page.OwnScript = &ownScript;
    select("Glyppnaskh", test::TestGlyphFault::None, test::TestCmap::Arabic);
    select("Glyppming", test::TestGlyphFault::None, test::TestCmap::Han);
    select("Glyppbirch");
    const QString pdf = print();
    ASSERT_FALSE(pdf.isEmpty());

    QString text;
    for (const PdfWord& word : test::pdfWords(pdf)) {
        text += word.text + u' ';
    }
    EXPECT_TRUE(text.contains(QStringLiteral("Glyppnaskh (Arabic sample)"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Glyppming (Han sample)"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Glyppbirch ABCDEFGHIJKLMNOPQRSTUVWXYZ")))
        << text.toStdString();
    EXPECT_EQ(test::pdfWordsNamed(test::pdfWords(pdf), QStringLiteral("Sphinx")).size(), 1u);
    // Every letter of each own line is in the text, read back from the faces' glyphs.
    for (const QString& line : {QStringLiteral("ابتثجحخدذرزسشصضطظعغفقكلمنهوي"),
                                QStringLiteral("一二三四五六七八九十百千日月火水木金土")}) {
        for (const QChar letter : line) {
            EXPECT_TRUE(text.contains(letter))
                << "U+" << std::hex << static_cast<unsigned>(letter.unicode()) << " in "
                << text.toStdString();
        }
    }
    const QStringList pdfFonts = test::pdfFontNames(pdf);
    for (const char* face : {"Glyppnaskh", "Glyppming", "Glyppbirch"}) {
        EXPECT_TRUE(pdfFonts.contains(QString::fromLatin1(face)))
            << face << ": " << pdfFonts.join(u' ').toStdString();
    }
    // The printouts of the font list find the face by its name, as the font list names it.
    const QString sample = QStringLiteral("The quick brown fox");
    EXPECT_EQ(ownScript.shownIn(QStringLiteral("Glyppnaskh"), sample).scriptName, "Arabic");
    EXPECT_EQ(ownScript.shownIn(QStringLiteral("Glyppming"), sample).scriptName, "Han");
    EXPECT_EQ(ownScript.shownIn(QStringLiteral("Glyppbirch"), sample), (ShownSample{sample, {}}));
    printout.RemovePrintAddedFonts();
}

}  // namespace
}  // namespace glyphora
