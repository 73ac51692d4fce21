// The text paragraphs page on the recording canvas (one page call by call, the others by what
// they hold), its size labels and its wrapping.
#include "printing/text_paragraphs.h"

#include <gtest/gtest.h>

#include "support/qt_print.h"

#include <QHash>

#include "support/font_page_fixture.h"
#include "support/recorded_page.h"
#include "system/text_wrap.h"

namespace glyphora {
namespace {

using test::FontPageFixture;
using test::LineDrawn;
using test::PageBox;
using test::RecordedPage;
using test::TextBoxDrawn;
using test::TextOutCall;

using Boxes = std::vector<TextBoxDrawn>;

// Lets literals and drawText() results stand together in one braced list, since each item converts
// to QString on its own.
QStringList lines(std::initializer_list<QString> items) {
    return QStringList(items);
}

// A first line of its own, then thirty words of nine letters: at ten pixels a letter, 20 words
// fit a line 2070 pixels wide and 24 one 2484 wide, so the paragraph takes three lines in both.
QString threeLineParagraph() {
    // Twenty words with their blanks are 199 letters, 1990 pixels, and a 21st would make 2090; on
    // the wider page 24 words take 2390 and a 25th would make 2490. So the thirty words need two
    // lines after the short one. trimmed() applies to the repeated part alone and drops the blank
    // after the last word.
    return QStringLiteral("Short line\r\n") + QStringLiteral("abcdefghi ").repeated(30).trimmed();
}

void tick(PrintState& state, std::initializer_list<int> entries) {
    for (ParaPointSize& entry : state.ParaPointSizes) {
        entry.Checked = false;
    }
    for (int entry : entries) {
        state.ParaPointSizes[entry].Checked = true;
    }
}

void setSizes(PrintState& state) {
    const float sizes[] = {7, 7.5, 8, 8.5, 9, 9.5, 10, 10.5, 11, 11.5, 12, 13, 14};
    for (int i = 0; i < 13; ++i) {
        state.ParaPointSizes[i].PointSize = sizes[i];
    }
}

const QString kPara = threeLineParagraph();

// A label in the heading face at 11 points, or a paragraph in Liberation Serif at its size,
// both regular, in the box from (left, top) to (right, bottom).
TextBoxDrawn label(const char* text, PageBox box, int height) {
    return {text, box, 0, height, "Arial", 11, {}};
}
TextBoxDrawn paragraph(PageBox box, double size, int height) {
    return {kPara, box, DT_WORDBREAK, height, "Liberation Serif", size, {}};
}

// A page of the three-line paragraph in Liberation Serif under the heading "Liberation Serif -
// Bold" (230 pixels wide on the recording canvas) and its rule: the paragraph sizes ticked, and
// each label and paragraph box in the order drawn.
struct ParagraphCase {
    int dpiX;
    int dpiY;
    std::vector<int> ticked;
    int headingX;
    int headingY;
    LineDrawn rule;
    Boxes boxes;
};

// GoogleTest finds this function by the argument's type and prints a failing case with it instead
// of dumping the bytes of the struct.
void PrintTo(const ParagraphCase& c, std::ostream* out) {
    *out << c.dpiX << "x" << c.dpiY;
}

// The page of the three-line paragraph at the sizes of the `ticked` entries.
void drawParagraphsPage(FontPageFixture& page, const std::vector<int>& ticked) {
    setSizes(page.state);
    tick(page.state, {});
    for (int entry : ticked) {
        page.state.ParaPointSizes[entry].Checked = true;
    }
    page.state.page.StyleSuffix = QStringLiteral(" - Bold");
    DrawTextParagraphsPage(page.state.page, page.state.ParaPointSizes, page.canvas,
                           QStringLiteral("Liberation Serif"), kPara);
}

constexpr PageBox kBoxAt300{180, 240, 2250, 3150};

// `box` with its top moved to `top`.
PageBox withTop(PageBox box, int top) {
    box.top = top;
    return box;
}

const ParagraphCase kParagraphPages[] = {
    // The rectangle (180, 240) to (2250, 3150) and a gap of 50: label heights 46 (11 points),
    // paragraphs 3 × 31 at 7.5 points, 3 × 38 at 9 and 3 × 58 at 14.
    {300,
     300,
     {1, 4, 12},
     1085,
     90,
     {{180, 180}, {2250, 180}, 3},
     {label("7.5 point", kBoxAt300, 46), paragraph(withTop(kBoxAt300, 286), 7.5, 93),
      label("9.0 point", withTop(kBoxAt300, 429), 46), paragraph(withTop(kBoxAt300, 475), 9, 114),
      label("14.0 point", withTop(kBoxAt300, 639), 46),
      paragraph(withTop(kBoxAt300, 685), 14, 174)}},
    // (216, 144) to (2700, 1890) and a gap of 30: labels 28, paragraphs 3 × 19 and 3 × 35.
    {360,
     180,
     {1, 12},
     1325,
     54,
     {{216, 108}, {2700, 108}, 1},
     {label("7.5 point", {216, 144, 2700, 1890}, 28), paragraph({216, 172, 2700, 1890}, 7.5, 57),
      label("14.0 point", {216, 259, 2700, 1890}, 28), paragraph({216, 287, 2700, 1890}, 14, 105)}},
};

class TextParagraphsBoxes : public testing::TestWithParam<ParagraphCase> {};

TEST_P(TextParagraphsBoxes, MoveTheRectangleDownByHeightsAndGaps) {
    const ParagraphCase& c = GetParam();
    FontPageFixture page(c.dpiX, c.dpiY);

    drawParagraphsPage(page, c.ticked);

    const RecordedPage drawn(page.canvas);
    EXPECT_EQ(drawn.textsDrawn(),
              (std::vector<TextOutCall>{
                  {c.headingX, c.headingY, "Liberation Serif - Bold", "Arial", 12, {}}}));
    EXPECT_EQ(drawn.linesDrawn(), std::vector<LineDrawn>{c.rule});
    EXPECT_EQ(drawn.textBoxesDrawn(), c.boxes);
}

INSTANTIATE_TEST_SUITE_P(Resolutions, TextParagraphsBoxes, testing::ValuesIn(kParagraphPages),
                         [](const testing::TestParamInfo<ParagraphCase>& info) {
                             return std::to_string(info.param.dpiX) + "x" +
                                    std::to_string(info.param.dpiY);
                         });

// A DrawText call as the canvas's log writes it.
QString drawText(const TextBoxDrawn& drawn) {
    return QStringLiteral("DrawText(\"%1\", %2, %3, %4, %5, %6) = %7")
        .arg(drawn.text)
        .arg(drawn.box.left)
        .arg(drawn.box.top)
        .arg(drawn.box.right)
        .arg(drawn.box.bottom)
        .arg(drawn.flags)
        .arg(drawn.height);
}

// The one paragraphs page that is checked call by call: every call of the first page of the table
// (300 pixels per inch, three sizes), each box after the font calls that set its face and size.
TEST(TextParagraphsPage, At300CallByCall) {
    const ParagraphCase& c = kParagraphPages[0];
    FontPageFixture page(300, 300);

    drawParagraphsPage(page, c.ticked);

    QStringList log = lines({"Font.Style := []", "Font.Name := \"Arial\"", "Font.Size := 12",
                             "TextWidth(\"Liberation Serif - Bold\") = 230",
                             "TextOut(1085, 90, \"Liberation Serif - Bold\")", "Pen.Width := 3",
                             "MoveTo(180, 180)", "LineTo(2250, 180)"});
    for (const TextBoxDrawn& drawn : c.boxes) {
        log << QStringLiteral("Font.Name := \"%1\"").arg(drawn.face)
            << QStringLiteral("Font.Size := ") + QString::number(drawn.size) << drawText(drawn);
    }
    EXPECT_EQ(page.canvas.log(), log);
}

TEST(TextParagraphsPage, EmptyParagraphLeavesTheLabelsAndTheirGaps) {
    FontPageFixture page(200, 200);  // the gap is 200 div 6 = 33
    setSizes(page.state);
    tick(page.state, {0, 6});

    DrawTextParagraphsPage(page.state.page, page.state.ParaPointSizes, page.canvas,
                           QStringLiteral("DejaVu Serif"), QString());

    // Labels of 11 points are Round(11 × 200 / 72) = 31 high; the box is (120, 160)-(1500, 2100).
    EXPECT_EQ(RecordedPage(page.canvas).textBoxesDrawn(),
              (Boxes{{"7.0 point", {120, 160, 1500, 2100}, 0, 31, "Arial", 11, {}},
                     {"", {120, 191, 1500, 2100}, DT_WORDBREAK, 0, "DejaVu Serif", 7, {}},
                     {"10.0 point", {120, 224, 1500, 2100}, 0, 31, "Arial", 11, {}},
                     {"", {120, 255, 1500, 2100}, DT_WORDBREAK, 0, "DejaVu Serif", 10, {}}}));
}

TEST(TextParagraphsPage, AllSizesStayOnThePageWithTheTopPastTheBottom) {
    FontPageFixture page(300, 300);
    setSizes(page.state);
    tick(page.state, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    page.canvas.setLineHeight(100);
    const QString text = QStringLiteral("one\r\ntwo\r\nthree\r\nfour");  // 400 high

    DrawTextParagraphsPage(page.state.page, page.state.ParaPointSizes, page.canvas,
                           QStringLiteral("DejaVu Serif"), text);

    const RecordedPage drawn(page.canvas);
    EXPECT_TRUE(drawn.documentEvents().isEmpty());
    const Boxes boxes = drawn.textBoxesDrawn();
    ASSERT_EQ(boxes.size(), 26u);
    for (size_t i = 0; i < boxes.size(); ++i) {
        // Each size moves the top by 100 + 400 + 50; the bottom stays at 10.5 inches.
        const int top = 240 + static_cast<int>(i / 2) * 550 + static_cast<int>(i % 2) * 100;
        EXPECT_EQ(boxes[i].box, (PageBox{180, top, 2250, 3150})) << i;
    }
    EXPECT_GT(boxes.back().box.top, 3150);
}

TEST(TextParagraphsPage, LabelsInTheHeadingFaceAndParagraphsAtTheirSizeBothRegular) {
    FontPageFixture page(300, 300);
    setSizes(page.state);
    tick(page.state, {1});
    page.state.page.StyleSuffix = QStringLiteral(" - Bold Italic");

    DrawTextParagraphsPage(page.state.page, page.state.ParaPointSizes, page.canvas,
                           QStringLiteral("DejaVu Serif"), QStringLiteral("Body text"));

    const RecordedPage drawn(page.canvas);
    EXPECT_EQ(
        drawn.textBoxesDrawn(),
        (Boxes{{"7.5 point", kBoxAt300, 0, 46, "Arial", 11, {}},
               {"Body text", withTop(kBoxAt300, 286), DT_WORDBREAK, 31, "DejaVu Serif", 7.5, {}}}));
    EXPECT_EQ(
        drawn.textsDrawn(),
        (std::vector<TextOutCall>{{1070, 90, "DejaVu Serif - Bold Italic", "Arial", 12, {}}}));
}

TEST(ParagraphSizeLabel, OneDecimalWithTheLocalesSeparator) {
    const QLocale c = QLocale::c();
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale french(QLocale::French, QLocale::France);
    const struct {
        float size;
        // Only a reference is held, so the locales must outlive the table; they are locals
        // declared before it.
        const QLocale& locale;
        const char* label;
    } cases[] = {
        {7.0f, c, "7.0 point"},        {7.5f, c, "7.5 point"},      {10.5f, c, "10.5 point"},
        {14.0f, c, "14.0 point"},      {7.5f, german, "7,5 point"}, {13.0f, german, "13,0 point"},
        {11.5f, french, "11,5 point"},
    };
    for (const auto& entry : cases) {
        EXPECT_EQ(paragraphSizeLabel(entry.size, entry.locale), QString::fromUtf8(entry.label));
    }
}

TEST(ParagraphSizeLabel, PageTakesTheDefaultLocale) {
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    FontPageFixture page(300, 300);
    setSizes(page.state);
    tick(page.state, {1});
    DrawTextParagraphsPage(page.state.page, page.state.ParaPointSizes, page.canvas,
                           QStringLiteral("DejaVu Serif"), QString());
    QLocale::setDefault(saved);

    const Boxes boxes = RecordedPage(page.canvas).textBoxesDrawn();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.front().text, QStringLiteral("7,5 point"));  // the first label
}

// Word widths of a proportional face; a blank is 12 pixels.
int proportional(const QString& line) {
    static const QHash<QString, int> kWords = {
        {"Typefaces", 412}, {"can", 150}, {"be", 104},      {"organized", 433},
        {"according", 451}, {"to", 88},   {"a", 52},        {"simplified", 418},
        {"scheme.", 344},   {"New", 190}, {"designs", 342}, {"daily.", 260},
    };
    int width = 0;
    for (const QString& word : line.split(u' ')) {
        // Doubled blanks split into empty words, which add nothing here because the blanks are
        // counted separately below: "a to" is 52 + 88 + 12 = 152. A word that is not in the table
        // counts as 1000, so new sample text needs its words added.
        width += word.isEmpty() ? 0 : kWords.value(word, 1000);
    }
    return width + 12 * static_cast<int>(line.count(u' '));
}

TEST(ParagraphWrapping, LinesBreakBetweenWordsWithinTheRectangleWidth) {
    // The page's rectangle is 2070 pixels wide at 300 pixels per inch.
    const QString text = QStringLiteral(
        "Typefaces can be organized according to a simplified scheme. Typefaces can be "
        "organized\r\nNew designs daily.");
    const QStringList wrapped = wrapTextLines(text, 2070, true, proportional);
    // 412+150+104+433+451+88+52+418 and 7 blanks make 2192 > 2070; without "simplified" 1762.
    EXPECT_EQ(wrapped,
              QStringList({"Typefaces can be organized according to a",
                           "simplified scheme. Typefaces can be organized", "New designs daily."}));
    for (const QString& line : wrapped) {
        EXPECT_LE(proportional(line), 2070) << line.toStdString();
    }
    // This line ends at the CR LF, not for lack of room: 1861 for the words and 60 for the blanks
    // make 1921.
    EXPECT_EQ(proportional(wrapped[1]), 418 + 344 + 412 + 150 + 104 + 433 + 5 * 12);
    // Without word wrapping only the CR LF splits the text, although the first line is then 3695
    // pixels wide.
    EXPECT_EQ(wrapTextLines(text, 2070, false, proportional).size(), 2);
}

}  // namespace
}  // namespace glyphora
