// The character chart, text paragraphs and full page sample pages in real PDF files from the
// built-in PDF printer: text read back with pdftotext -bbox, glyphs from the rendered page.
#include <gtest/gtest.h>

#include "support/qt_print.h"

#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QRawFont>
#include <functional>

#include "platform/fontconfig_font_services.h"
#include "platform/qt_printer_device.h"
#include "printing/character_chart.h"
#include "printing/full_page_sample.h"
#include "printing/page_parts.h"
#include "printing/print_state.h"
#include "printing/text_paragraphs.h"
#include "support/family_font_services.h"
#include "support/fixed_sample_text_fields.h"
#include "support/pdf_raster.h"
#include "support/pdf_words.h"
#include "support/sealed_environment.h"
#include "support/test_fonts.h"

namespace glyphora {
namespace {

using test::PdfWord;

// The PDF printer leaves a quarter inch (75 pixels) unprinted around the page.
const test::PrintableArea kArea{18.0, 300};
constexpr int kMarginPixels = 75;

// The Windows-1252 characters of the codes 128 to 159 that it defines.
const std::pair<int, char16_t> kWindows1252[] = {
    {128, u'\u20AC'}, {130, u'\u201A'}, {131, u'\u0192'}, {132, u'\u201E'}, {133, u'\u2026'},
    {134, u'\u2020'}, {135, u'\u2021'}, {136, u'\u02C6'}, {137, u'\u2030'}, {138, u'\u0160'},
    {139, u'\u2039'}, {140, u'\u0152'}, {142, u'\u017D'}, {145, u'\u2018'}, {146, u'\u2019'},
    {147, u'\u201C'}, {148, u'\u201D'}, {149, u'\u2022'}, {150, u'\u2013'}, {151, u'\u2014'},
    {152, u'\u02DC'}, {153, u'\u2122'}, {154, u'\u0161'}, {155, u'\u203A'}, {156, u'\u0153'},
    {158, u'\u017E'}, {159, u'\u0178'},
};

// Top-left corners of the chart's label and character of a code at 300 pixels per inch.
int chartX(int code, int offset) {
    return offset + 150 * ((code - 33) % 14 + 1);
}
int chartY(int code, int offset) {
    return offset + 165 * ((code - 33) / 14);
}

// The dark share of a box of the page, given in printer pixels of the printable area.
double darkShare(const QImage& page, const QRect& box) {
    int dark = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            dark += qGray(page.pixel(x + kMarginPixels, y + kMarginPixels)) < 128 ? 1 : 0;
        }
    }
    return static_cast<double>(dark) / (box.width() * box.height());
}

class FontPagesPdfTest : public testing::Test {
  protected:
    FontPagesPdfTest()
        : folder_(test::SealedEnvironment::instance().makeFolder(
              QString::fromUtf8(testing::UnitTest::GetInstance()->current_test_info()->name()))) {}

    // Begins a document on `printer` and gives the state a print run leaves for it.
    static PrintState begin(QtPrinterDevice& printer) {
        printer.BeginDoc();
        PrintState state;
        state.page.HeadingFontName = QStringLiteral("DejaVu Sans");
        state.page.PrinterDpiX = printer.DpiX();
        state.page.PrinterDpiY = printer.DpiY();
        state.SampleLines = {QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"),
                             QStringLiteral("abcdefghijklmnopqrstuvwxyz 1234567890"),
                             QStringLiteral("Quick brown foxes")};
        return state;
    }

    // Begins a document with the canvas in DejaVu Sans at `points`.
    static QtPrinterCanvas& beginInDejaVuSans(QtPrinterDevice& printer, double points) {
        begin(printer);
        QtPrinterCanvas& canvas = printer.Canvas();
        canvas.SetFontName(QStringLiteral("DejaVu Sans"));
        canvas.SetFontSize(points);
        return canvas;
    }

    // Expects a word `text` with its top-left corner at (x, y).
    static void expectWordAt(const std::vector<PdfWord>& words, int x, int y, const QString& text) {
        const PdfWord* word = test::wordAt(words, kArea, x, y);
        ASSERT_TRUE(word) << "nothing at " << x << ", " << y << " for " << text.toStdString();
        EXPECT_EQ(word->text, text) << "at " << x << ", " << y;
    }

    test::FamilyFontServices fonts_;
    QString folder_;
};

TEST_F(FontPagesPdfTest, ChartOfAnOrdinaryFontHoldsItsPositionsAndWindows1252Characters) {
    QtPrinterDevice printer(fonts_, PrinterTarget::pdf(folder_));
    PrintState state = begin(printer);
    DrawCharacterChartPage(state.page, printer.Canvas(), QStringLiteral("DejaVu Serif"), {});
    printer.EndDoc();

    const std::vector<PdfWord> words = test::pdfWords(printer.outputFile());
    for (int code = 33; code <= 255; ++code) {
        SCOPED_TRACE(code);
        const PdfWord* label = test::wordAt(words, kArea, chartX(code, 75), chartY(code, 300));
        ASSERT_TRUE(label);
        EXPECT_EQ(label->text, QString::number(code));
        if (code <= 126) {  // the character follows on the label's line
            const PdfWord& beside = *(label + 1);
            EXPECT_EQ(beside.text, QString(QChar(code)));
            EXPECT_NEAR(beside.yMin, label->yMin, 0.1);
        }
    }
    for (int code = 33; code <= 126; ++code) {
        expectWordAt(words, chartX(code, 84), chartY(code, 345), QString(QChar(code)));
    }
    for (const auto& [code, character] : kWindows1252) {
        expectWordAt(words, chartX(code, 84), chartY(code, 345), QString(QChar(character)));
    }
    // From 161 on, Latin-1 and Windows-1252 agree, the soft hyphen (173) included; the
    // no-break space (160) has no ink to read back.
    for (int code = 161; code <= 255; ++code) {
        expectWordAt(words, chartX(code, 84), chartY(code, 345), QString(QChar(code)));
    }
    // 127 and the codes Windows-1252 leaves undefined show the font's missing-glyph box.
    const QImage page = test::renderPdfPage(printer.outputFile(), 1, 300);
    ASSERT_FALSE(page.isNull());
    for (int code : {127, 129, 141, 143, 144, 157}) {
        EXPECT_GT(darkShare(page, QRect(chartX(code, 84), chartY(code, 345), 40, 60)), 0.05)
            << code;
    }
    // Nothing in the fourteenth column of the last row.
    EXPECT_FALSE(test::wordAt(words, kArea, 2175, 2775, 5));
    EXPECT_FALSE(test::wordAt(words, kArea, 2184, 2820, 5));
    EXPECT_EQ(test::pdfFontNames(printer.outputFile()), QStringList({"DejaVuSans", "DejaVuSerif"}));
}

TEST_F(FontPagesPdfTest, ChartOfASymbolFontShowsThatFontsOwnGlyphs) {
    // Every code from 33 on is a filled box 0.05 to 0.85 em across and 0.7 em high, standing on
    // the baseline; the font's missing-glyph box is hollow.
    test::TestFontSpec layout{QStringLiteral("Glyt Chart Symbols"), QStringLiteral("Regular")};
    layout.cmap = test::TestCmap::Symbol;
    layout.advance = 900;
    const QString path = test::writeTestFont(QDir(folder_).filePath("symbols.ttf"), layout);
    FontconfigFontServices fonts;
    ASSERT_TRUE(fonts.addFontFile(path));
    ASSERT_TRUE(fonts.lookupFace(layout.family).symbol);
    QtPrinterDevice printer(fonts, PrinterTarget::pdf(folder_));
    PrintState state = begin(printer);
    DrawCharacterChartPage(state.page, printer.Canvas(), layout.family, {});
    const QFontMetrics metrics(printer.Canvas().currentFont());
    printer.EndDoc();

    const int em = 67;  // Round(16 × 300 / 72)
    const QImage page = test::renderPdfPage(printer.outputFile(), 1, 300);
    ASSERT_FALSE(page.isNull());
    for (int code = 33; code <= 255; ++code) {
        SCOPED_TRACE(code);
        const int x = chartX(code, 84);
        const int baseline = chartY(code, 345) + metrics.ascent();
        const QRect box(QPoint(x + em * 5 / 100 + 2, baseline - em * 70 / 100 + 2),
                        QPoint(x + em * 85 / 100 - 2, baseline - 2));
        EXPECT_GT(darkShare(page, box), 0.98);
        EXPECT_EQ(darkShare(page, box.translated(box.width() + 8, 0)), 0.0);
        EXPECT_EQ(darkShare(page, QRect(x, baseline + 2, em, 10)), 0.0);
    }
    // The labels are the heading face's: the letter A beside 65.
    const std::vector<PdfWord> words = test::pdfWords(printer.outputFile());
    const PdfWord* label = test::wordAt(words, kArea, chartX(65, 75), chartY(65, 300));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text, QStringLiteral("65"));
    EXPECT_EQ((label + 1)->text, QStringLiteral("A"));
    EXPECT_EQ(test::pdfFontNames(printer.outputFile()).size(), 2);
    EXPECT_TRUE(fonts.removeFontFile(path));
}

TEST_F(FontPagesPdfTest, ParagraphsBreakWhereTheirWordWidthsSayAndStackByTheirHeights) {
    // Every character of the test face is half an em wide; at 12 points (50 pixels) that is 25
    // pixels, so eight words of nine letters and their blanks (8 × 250 - 25 = 1975) fit the
    // 2070 pixels of the rectangle and a ninth does not. A line is an em high (0.8 + 0.2).
    test::TestFontSpec layout{QStringLiteral("Glyt Paragraphs"), QStringLiteral("Regular")};
    layout.advance = 500;
    const QString path = test::writeTestFont(QDir(folder_).filePath("paragraphs.ttf"), layout);
    FontconfigFontServices fonts;
    ASSERT_TRUE(fonts.addFontFile(path));
    QStringList numbered;
    for (int i = 1; i <= 30; ++i) {
        numbered << QStringLiteral("word%1end").arg(i, 2, 10, QLatin1Char('0'));
    }
    const QString text = QStringLiteral("First line\r\n") + numbered.join(u' ');

    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QtPrinterDevice printer(fonts, PrinterTarget::pdf(folder_));
    PrintState state = begin(printer);
    const float sizes[] = {7, 7.5, 8, 8.5, 9, 9.5, 10, 10.5, 11, 11.5, 12, 13, 14};
    for (int i = 0; i < 13; ++i) {
        state.ParaPointSizes[i] = {i == 1 || i == 10, sizes[i]};
    }
    QtPrinterCanvas& canvas = printer.Canvas();
    canvas.SetFontName(state.page.HeadingFontName);
    canvas.SetFontSize(11);
    const QFontMetrics label(canvas.currentFont());
    canvas.SetFontName(layout.family);
    canvas.SetFontSize(7.5);
    const QFontMetrics small(canvas.currentFont());
    DrawTextParagraphsPage(state.page, state.ParaPointSizes, canvas, layout.family, text);
    printer.EndDoc();
    QLocale::setDefault(saved);

    const int labelHeight = label.ascent() + label.descent();
    const int smallLine = small.ascent() + small.descent();
    const int smallLines = 1 + 3;  // the first line, then 13 words of 10 characters at 15.5
    const std::vector<PdfWord> words = test::pdfWords(printer.outputFile());
    expectWordAt(words, 180, 240, QStringLiteral("7,5"));
    expectWordAt(words, 180, 240 + labelHeight, QStringLiteral("First"));
    const int twelveTop = 240 + labelHeight + smallLines * smallLine + 50;
    expectWordAt(words, 180, twelveTop, QStringLiteral("12,0"));
    const int top = twelveTop + labelHeight;
    const char* lineStarts[] = {"First", "word01end", "word09end", "word17end", "word25end"};
    for (int line = 0; line < 5; ++line) {
        expectWordAt(words, 180, top + 50 * line, QString::fromUtf8(lineStarts[line]));
    }
    // The eighth word of a line ends 1975 pixels from the left edge of the rectangle.
    const PdfWord* eighth = test::wordAt(words, kArea, 180 + 7 * 250, top + 50);
    ASSERT_TRUE(eighth);
    EXPECT_EQ(eighth->text, QStringLiteral("word08end"));
    EXPECT_NEAR(kArea.pixels(eighth->xMax), 180 + 1975, 1.0);
    // Nothing follows the last paragraph but its gap.
    for (const PdfWord& word : words) {
        EXPECT_LT(kArea.pixels(word.yMin), top + 5 * 50) << word.text.toStdString();
    }
    EXPECT_TRUE(fonts.removeFontFile(path));
}

TEST_F(FontPagesPdfTest, ParagraphsAreClippedAtTenAndAHalfInches) {
    QtPrinterDevice printer(fonts_, PrinterTarget::pdf(folder_));
    PrintState state = begin(printer);
    const float sizes[] = {7, 7.5, 8, 8.5, 9, 9.5, 10, 10.5, 11, 11.5, 12, 13, 14};
    for (int i = 0; i < 13; ++i) {
        state.ParaPointSizes[i] = {true, sizes[i]};
    }
    const test::FixedSampleTextFields fields;
    DrawTextParagraphsPage(state.page, state.ParaPointSizes, printer.Canvas(),
                           QStringLiteral("DejaVu Serif"), fields.fieldText(kParaTextIndex));
    printer.EndDoc();

    const QImage page = test::renderPdfPage(printer.outputFile(), 1, 300);
    ASSERT_FALSE(page.isNull());
    // A line is cut at the bottom edge, within a pixel; nothing shows below it.
    EXPECT_GT(darkShare(page, QRect(180, 3140, 2070, 10)), 0.02);
    EXPECT_EQ(darkShare(page, QRect(0, 3151, 2400, kMarginPixels - 2)), 0.0);
}

TEST_F(FontPagesPdfTest, FullPageHoldsItsPositions) {
    QtPrinterDevice printer(fonts_, PrinterTarget::pdf(folder_));
    PrintState state = begin(printer);
    const test::FixedSampleTextFields fields;
    DrawFullPagePage(state.page, state.SampleLines, printer.Canvas(),
                     QStringLiteral("DejaVu Serif"), fields);
    printer.EndDoc();

    const std::vector<PdfWord> words = test::pdfWords(printer.outputFile());
    const int sizeLineY[] = {210, 261, 315, 375, 441, 510, 585, 675, 771, 900, 1080, 1320};
    for (int i = 0; i < 12; ++i) {
        expectWordAt(words, 180, sizeLineY[i], fields.fieldText(i).section(u' ', 0, 0));
    }
    const char* labels[] = {"Normal", "Bold", "Italic", "Bold"};
    const char* firstWords[] = {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz",
                                "Quick"};
    for (int section = 0; section < 4; ++section) {
        const int y = 1650 + 261 * section;
        expectWordAt(words, 180, y, QString::fromUtf8(labels[section]));
        for (int line = 0; line < 3; ++line) {
            expectWordAt(words, 180, y + 51 + 60 * line, QString::fromUtf8(firstWords[line]));
        }
    }
    expectWordAt(words, 180, 2694, QStringLiteral("Extended"));
    // Lines 2 to 4 begin with the characters of 159, 191 and 223; the first begins with 127,
    // which has no ink, and a blank.
    expectWordAt(words, 180, 2823, QString(QChar(0x0178)));
    expectWordAt(words, 180, 2892, QString(QChar(0xBF)));
    expectWordAt(words, 180, 2961, QString(QChar(0xDF)));
    QString lastLine;
    for (const PdfWord& word : words) {
        if (std::abs(kArea.pixels(word.yMin) - 2961) <= 1.0) {
            lastLine += word.text;
        }
    }
    QString expected;
    for (int code = 223; code <= 255; ++code) {
        expected += QChar(code);
    }
    EXPECT_EQ(lastLine, expected);
    EXPECT_EQ(test::pdfFontNames(printer.outputFile()),
              QStringList({"DejaVuSans", "DejaVuSerif", "DejaVuSerif-Bold", "DejaVuSerif-Italic",
                           "DejaVuSerif-BoldItalic"}));
}

TEST_F(FontPagesPdfTest, TextOutDrawsTheFacesGlyphForEveryCharacter) {
    // Text layout would leave out the soft hyphen and the control character; the canvas draws
    // their glyphs and counts their advances.
    QtPrinterDevice printer(fonts_, PrinterTarget::pdf(folder_));
    QtPrinterCanvas& canvas = beginInDejaVuSans(printer, 24);
    const QString text = QString::fromUtf16(u"A\u00AD\u0081B");
    const int before = canvas.TextWidth(QString::fromUtf16(u"A\u00AD\u0081"));
    EXPECT_GT(before, canvas.TextWidth(QStringLiteral("A")) + 20);
    EXPECT_EQ(canvas.TextWidth(text), before + canvas.TextWidth(QStringLiteral("B")));
    canvas.TextOut(300, 300, text);
    printer.EndDoc();

    const std::vector<PdfWord> words = test::pdfWords(printer.outputFile());
    ASSERT_FALSE(words.empty());  // the missing-glyph box may part them
    EXPECT_EQ(words.front().text, QString::fromUtf16(u"A\u00AD"));
    EXPECT_NEAR(kArea.pixels(words.front().xMin), 300, 1.0);
    EXPECT_EQ(words.back().text, QStringLiteral("B"));
    EXPECT_NEAR(kArea.pixels(words.back().xMin), 300 + before, 1.0);
}

TEST_F(FontPagesPdfTest, DrawTextWithItsTopBelowTheBottomShowsNothing) {
    QtPrinterDevice printer(fonts_, PrinterTarget::pdf(folder_));
    QtPrinterCanvas& canvas = beginInDejaVuSans(printer, 12);
    // A box from (180, 2000) to (2250, 1950), as when the top has moved past the bottom.
    const int height =
        canvas.DrawText(QStringLiteral("Below\r\nthe bottom"), QRect(180, 2000, 2070, -50), 0);
    printer.EndDoc();

    EXPECT_EQ(height, 2 * (QFontMetrics(canvas.currentFont()).ascent() +
                           QFontMetrics(canvas.currentFont()).descent()));
    const QImage page = test::renderPdfPage(printer.outputFile(), 1, 300);
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(darkShare(page, QRect(0, 1900, 2400, 400)), 0.0);
}

// The printable area of the PDF printer's Letter page is 8 by 10.5 inches.
constexpr int kPrintableWidth = 2400;

// A line of capital Ws many times wider than the page.
QString overlongLine() {
    return QString(200, u'W');
}

struct EdgeCase {
    const char* name;
    // Draws a page with an overlong line on the open document; gives the band it is in.
    std::function<QRect(PrintState&, QtPrinterDevice&)> draw;
};

class PrintableAreaEdge : public FontPagesPdfTest, public testing::WithParamInterface<EdgeCase> {};

TEST_P(PrintableAreaEdge, InkStopsAtTheEdgeOfThePrintableArea) {
    QtPrinterDevice printer(fonts_, PrinterTarget::pdf(folder_));
    PrintState state = begin(printer);
    const QRect band = GetParam().draw(state, printer);
    printer.EndDoc();

    const QImage page = test::renderPdfPage(printer.outputFile(), 1, 300);
    ASSERT_FALSE(page.isNull());
    ASSERT_EQ(page.width(), kPrintableWidth + 2 * kMarginPixels);
    // The line reaches the edge, and nothing of it lies in the margin beyond (but for the
    // pixel column on the edge, which poppler's rendering of a clipped glyph may cover).
    EXPECT_GT(darkShare(page, QRect(kPrintableWidth - 40, band.top(), 40, band.height())), 0.1);
    EXPECT_EQ(
        darkShare(page, QRect(kPrintableWidth + 1, band.top(), kMarginPixels - 2, band.height())),
        0.0);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, PrintableAreaEdge,
    testing::Values(EdgeCase{"FullPageAtSixtyPoints",
                             [](PrintState& state, QtPrinterDevice& printer) {
                                 test::FixedSampleTextFields fields;
                                 fields.setFieldText(
                                     11, overlongLine());  // the 60-point line, at y 1320
                                 DrawFullPagePage(state.page, state.SampleLines, printer.Canvas(),
                                                  QStringLiteral("DejaVu Serif"), fields);
                                 return QRect(0, 1320, 0, 200);
                             }},
                    EdgeCase{"SamplePageAtFourteenPoints",
                             [](PrintState& state, QtPrinterDevice& printer) {
                                 state.SampleLines[2] = overlongLine();
                                 SamplePosition pos = DrawSamplePageHeading(
                                     state.page, printer.Canvas(), QString(), 14);
                                 DrawSampleBlock(state.page, state.SampleLines, printer, QString(),
                                                 pos, QStringLiteral("Serif"),
                                                 QStringLiteral("DejaVu Serif"), {}, 14, 14);
                                 // The third sample line: 240 + 51 + 2 × 73.
                                 return QRect(0, 437, 0, 50);
                             }}),
    [](const testing::TestParamInfo<EdgeCase>& info) { return info.param.name; });

class MadeUpStylesOnPaper : public FontPagesPdfTest,
                            public testing::WithParamInterface<const char*> {};

TEST_P(MadeUpStylesOnPaper, FullPageShowsBoldAndItalicOfAFamilyWithoutThem) {
    // The family has a regular face alone: the Bold, Italic and Bold Italic sections show it
    // thickened, slanted and both, and their text is still there to read, once.
    const QString family = QString::fromUtf8(GetParam());
    QtPrinterDevice printer(fonts_, PrinterTarget::pdf(folder_));
    PrintState state = begin(printer);
    const test::FixedSampleTextFields fields;
    DrawFullPagePage(state.page, state.SampleLines, printer.Canvas(), family, fields);
    printer.EndDoc();

    const QImage page = test::renderPdfPage(printer.outputFile(), 1, 300);
    ASSERT_FALSE(page.isNull());
    // The three sample lines of each section, the first at 1701 + 261 × section.
    const auto section = [&](int index) {
        return page.copy(QRect(180 + kMarginPixels, 1701 + 261 * index + kMarginPixels, 2200, 170));
    };
    const QImage normal = section(0);
    const QImage bold = section(1);
    const QImage italic = section(2);
    const QImage boldItalic = section(3);
    const auto dark = [](const QImage& image) { return test::darkPixels(image); };
    ASSERT_GT(dark(normal), 1000);
    EXPECT_GT(dark(bold), dark(normal) * 11 / 10);
    EXPECT_NE(italic, normal);
    EXPECT_LT(std::abs(dark(italic) - dark(normal)), dark(normal) / 10);
    EXPECT_GT(dark(boldItalic), dark(italic) * 11 / 10);
    EXPECT_NE(boldItalic, bold);

    const std::vector<PdfWord> words = test::pdfWords(printer.outputFile());
    // The words of the line at y: pdftotext puts their tops by the face's own ascent, which
    // may lie some pixels from the character cells' top, so within a third of the line step.
    const auto lineText = [&](int y) {
        QString text;
        for (const PdfWord& word : words) {
            if (std::abs(kArea.pixels(word.yMin) - y) <= 20.0) {
                text += word.text;
            }
        }
        return text;
    };
    const QString first = lineText(1701);
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(lineText(1962), first);
}

INSTANTIATE_TEST_SUITE_P(Families, MadeUpStylesOnPaper,
                         testing::Values("Standard Symbols PS", "D050000L"));

struct AdvanceCase {
    const char* family;
    FontStyles style;
    FontStyles faceStyle;  // the style of the face the family has for it
    bool widened;
};

class MadeUpBoldAdvances : public FontPagesPdfTest,
                           public testing::WithParamInterface<AdvanceCase> {};

TEST_P(MadeUpBoldAdvances, WidenOnlyAMadeUpBold) {
    // A made-up bold widens each advance by 1/24 em (at 12 points, 50 pixels: 2.08); a real bold
    // face, and a made-up italic, keep the face's own advances.
    const AdvanceCase& c = GetParam();
    QtPrinterDevice printer(fonts_, PrinterTarget::pdf(folder_));
    begin(printer);
    QtPrinterCanvas& canvas = printer.Canvas();
    canvas.SetFontName(QString::fromUtf8(c.family));
    canvas.SetFontSize(12);
    canvas.SetFontStyle(c.faceStyle);
    const QString text = QStringLiteral("ABCDEFGHIJKL");
    const QRawFont face = QRawFont::fromFont(canvas.currentFont());
    double own = 0;
    for (const QPointF& advance : face.advancesForGlyphIndexes(face.glyphIndexesForString(text))) {
        own += advance.x();
    }
    canvas.SetFontStyle(c.style);
    const double widening = c.widened ? 12 * 50.0 / 24 : 0;
    EXPECT_NEAR(canvas.TextWidth(text), own + widening, 1.0);
    printer.Abort();
}

INSTANTIATE_TEST_SUITE_P(
    Faces, MadeUpBoldAdvances,
    testing::Values(AdvanceCase{"Standard Symbols PS", FontStyles(fsBold), {}, true},
                    AdvanceCase{"Standard Symbols PS", FontStyles(fsBold) | fsItalic, {}, true},
                    AdvanceCase{"Standard Symbols PS", FontStyles(fsItalic), {}, false},
                    AdvanceCase{"DejaVu Serif", FontStyles(fsBold), FontStyles(fsBold), false}));

}  // namespace
}  // namespace glyphora
