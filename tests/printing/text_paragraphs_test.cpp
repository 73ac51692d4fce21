// The text paragraphs page, call by call on the recording canvas, and its size labels.
#include "printing/text_paragraphs.h"

#include <gtest/gtest.h>

#include "support/qt_print.h"

#include <QHash>

#include "support/font_page_fixture.h"
#include "system/text_wrap.h"

namespace glyphora {
namespace {

using test::FontPageFixture;

QStringList lines(std::initializer_list<QString> items) {
    return QStringList(items);
}

// A first line of its own, then thirty words of nine letters: at ten pixels a letter, 20 words
// fit a line 2070 pixels wide and 24 one 2484 wide, so the paragraph takes three lines in both.
QString threeLineParagraph() {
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

// A DrawText call in a box from (left, top) to the right and bottom given as "right, bottom".
QString drawText(const QString& text, int left, int top, const char* box, int flags, int height) {
    return QStringLiteral("DrawText(\"%1\", %2, %3, %4, %5) = %6")
        .arg(text)
        .arg(left)
        .arg(top)
        .arg(QString::fromUtf8(box))
        .arg(flags)
        .arg(height);
}

// The calls after the heading: for each size, its label and its paragraph.
struct ParagraphCase {
    int dpiX;
    int dpiY;
    std::vector<int> ticked;
    QStringList calls;
};

void PrintTo(const ParagraphCase& c, std::ostream* out) {
    *out << c.dpiX << "x" << c.dpiY;
}

class TextParagraphsCalls : public testing::TestWithParam<ParagraphCase> {};

TEST_P(TextParagraphsCalls, MoveTheRectangleDownByHeightsAndGaps) {
    const ParagraphCase& c = GetParam();
    FontPageFixture page(c.dpiX, c.dpiY);
    setSizes(page.state);
    tick(page.state, {});
    for (int entry : c.ticked) {
        page.state.ParaPointSizes[entry].Checked = true;
    }
    page.state.page.StyleSuffix = QStringLiteral(" - Bold");

    DrawTextParagraphsPage(page.state.page, page.state.ParaPointSizes, page.canvas,
                           QStringLiteral("Liberation Serif"), threeLineParagraph());

    const QStringList heading = page.headingLog(QStringLiteral("Liberation Serif - Bold"));
    const QStringList log = page.canvas.log();
    EXPECT_EQ(log.mid(0, heading.size()), heading);
    EXPECT_EQ(log.mid(heading.size()), c.calls);
}

const QString kPara = threeLineParagraph();

INSTANTIATE_TEST_SUITE_P(
    Resolutions, TextParagraphsCalls,
    testing::Values(
        // The rectangle (180, 240) to (2250, 3150) and a gap of 50: label heights 46 (11
        // points), paragraphs 3 × 31 at 7.5 points, 3 × 38 at 9 and 3 × 58 at 14.
        ParagraphCase{300,
                      300,
                      {1, 4, 12},
                      lines({"Font.Name := \"Arial\"", "Font.Size := 11",
                             drawText("7.5 point", 180, 240, "2250, 3150", 0, 46),
                             "Font.Name := \"Liberation Serif\"", "Font.Size := 7.5",
                             drawText(kPara, 180, 286, "2250, 3150", DT_WORDBREAK, 93),
                             "Font.Name := \"Arial\"", "Font.Size := 11",
                             drawText("9.0 point", 180, 429, "2250, 3150", 0, 46),
                             "Font.Name := \"Liberation Serif\"", "Font.Size := 9",
                             drawText(kPara, 180, 475, "2250, 3150", DT_WORDBREAK, 114),
                             "Font.Name := \"Arial\"", "Font.Size := 11",
                             drawText("14.0 point", 180, 639, "2250, 3150", 0, 46),
                             "Font.Name := \"Liberation Serif\"", "Font.Size := 14",
                             drawText(kPara, 180, 685, "2250, 3150", DT_WORDBREAK, 174)})},
        // (216, 144) to (2700, 1890) and a gap of 30: labels 28, paragraphs 3 × 19 and 3 × 35.
        ParagraphCase{360,
                      180,
                      {1, 12},
                      lines({"Font.Name := \"Arial\"", "Font.Size := 11",
                             drawText("7.5 point", 216, 144, "2700, 1890", 0, 28),
                             "Font.Name := \"Liberation Serif\"", "Font.Size := 7.5",
                             drawText(kPara, 216, 172, "2700, 1890", DT_WORDBREAK, 57),
                             "Font.Name := \"Arial\"", "Font.Size := 11",
                             drawText("14.0 point", 216, 259, "2700, 1890", 0, 28),
                             "Font.Name := \"Liberation Serif\"", "Font.Size := 14",
                             drawText(kPara, 216, 287, "2700, 1890", DT_WORDBREAK, 105)})}),
    [](const testing::TestParamInfo<ParagraphCase>& info) {
        return std::to_string(info.param.dpiX) + "x" + std::to_string(info.param.dpiY);
    });

TEST(TextParagraphsPage, EmptyParagraphLeavesTheLabelsAndTheirGaps) {
    FontPageFixture page(200, 200);  // the gap is 200 div 6 = 33
    setSizes(page.state);
    tick(page.state, {0, 6});

    DrawTextParagraphsPage(page.state.page, page.state.ParaPointSizes, page.canvas,
                           QStringLiteral("DejaVu Serif"), QString());

    QStringList drawn;
    for (const test::CanvasCall& call : page.canvas.calls()) {
        if (call.op == test::CanvasCall::Op::DrawText) {
            drawn << call.describe();
        }
    }
    // Labels of 11 points are Round(11 × 200 / 72) = 31 high; the box is (120, 160)-(1500, 2100).
    EXPECT_EQ(drawn, lines({drawText("7.0 point", 120, 160, "1500, 2100", 0, 31),
                            drawText("", 120, 191, "1500, 2100", DT_WORDBREAK, 0),
                            drawText("10.0 point", 120, 224, "1500, 2100", 0, 31),
                            drawText("", 120, 255, "1500, 2100", DT_WORDBREAK, 0)}));
}

TEST(TextParagraphsPage, AllSizesStayOnThePageWithTheTopPastTheBottom) {
    FontPageFixture page(300, 300);
    setSizes(page.state);
    tick(page.state, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    page.canvas.setLineHeight(100);
    const QString text = QStringLiteral("one\r\ntwo\r\nthree\r\nfour");  // 400 high

    DrawTextParagraphsPage(page.state.page, page.state.ParaPointSizes, page.canvas,
                           QStringLiteral("DejaVu Serif"), text);

    std::vector<QRect> boxes;
    for (const test::CanvasCall& call : page.canvas.calls()) {
        ASSERT_NE(call.op, test::CanvasCall::Op::Document);
        if (call.op == test::CanvasCall::Op::DrawText) {
            boxes.push_back(call.rect);
        }
    }
    ASSERT_EQ(boxes.size(), 26u);
    for (size_t i = 0; i < boxes.size(); ++i) {
        // Each size moves the top by 100 + 400 + 50; the bottom stays at 10.5 inches.
        const int top = 240 + static_cast<int>(i / 2) * 550 + static_cast<int>(i % 2) * 100;
        EXPECT_EQ(boxes[i].top(), top) << i;
        EXPECT_EQ(boxes[i].left(), 180);
        EXPECT_EQ(boxes[i].left() + boxes[i].width(), 2250);
        EXPECT_EQ(boxes[i].top() + boxes[i].height(), 3150);
    }
    EXPECT_GT(boxes.back().top(), 3150);
}

TEST(TextParagraphsPage, LabelsInTheHeadingFaceAndParagraphsAtTheirSizeBothRegular) {
    FontPageFixture page(300, 300);
    setSizes(page.state);
    tick(page.state, {1});
    page.state.page.StyleSuffix = QStringLiteral(" - Bold Italic");

    DrawTextParagraphsPage(page.state.page, page.state.ParaPointSizes, page.canvas,
                           QStringLiteral("DejaVu Serif"), QStringLiteral("Body text"));

    std::vector<test::CanvasCall> drawn;
    for (const test::CanvasCall& call : page.canvas.calls()) {
        if (call.op == test::CanvasCall::Op::DrawText) {
            drawn.push_back(call);
        }
    }
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].face, QStringLiteral("Arial"));
    EXPECT_EQ(drawn[0].size, 11.0);
    EXPECT_EQ(drawn[0].fontStyle, FontStyles());
    EXPECT_EQ(drawn[1].face, QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(drawn[1].size, 7.5);
    EXPECT_EQ(drawn[1].fontStyle, FontStyles());
    EXPECT_EQ(page.canvas.textOuts().at(0).text, QStringLiteral("DejaVu Serif - Bold Italic"));
}

TEST(ParagraphSizeLabel, OneDecimalWithTheLocalesSeparator) {
    const QLocale c = QLocale::c();
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale french(QLocale::French, QLocale::France);
    const struct {
        float size;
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

    ASSERT_GE(page.canvas.calls().size(), 11u);
    EXPECT_EQ(page.canvas.calls()[10].text, QStringLiteral("7,5 point"));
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
    EXPECT_EQ(proportional(wrapped[1]), 418 + 344 + 412 + 150 + 104 + 433 + 5 * 12);
    EXPECT_EQ(wrapTextLines(text, 2070, false, proportional).size(), 2);
}

}  // namespace
}  // namespace glyphora
