// Rules every printer canvas keeps: face names, 8-bit codes and the lines of word-wrapped text.
#include <gtest/gtest.h>

#include "support/qt_print.h"

#include "support/recorded_page.h"
#include "support/recording_canvas.h"
#include "system/printer_canvas.h"
#include "system/text_wrap.h"

namespace glyphora {
namespace {

TEST(FaceNameAfter, EmptyKeepsTheFaceAndLongNamesAreCut) {
    const QString current = QStringLiteral("Old Face");
    EXPECT_EQ(faceNameAfter(current, QString()), current);
    EXPECT_EQ(faceNameAfter(current, QStringLiteral("DejaVu Sans")), QStringLiteral("DejaVu Sans"));
    // Exactly 31 characters, the longest name that is kept whole; the three added below are cut
    // off again.
    const QString name31 = QStringLiteral("A123456789B123456789C123456789D");
    EXPECT_EQ(faceNameAfter(current, name31), name31);
    EXPECT_EQ(faceNameAfter(current, name31 + QStringLiteral("EFG")), name31);
}

TEST(TextOutCodes, OrdinaryFacesReadWindows1252AndSymbolFacesTheirOwnCodes) {
    test::RecordingCanvas canvas;
    canvas.setSymbolFaces({QStringLiteral("Standard Symbols PS")});
    // The bytes above 0x7F tell the two readings apart: Windows-1252 turns 0x80 into U+20AC and
    // 0x9F into U+0178, while a symbol face keeps each code as the character of the same number.
    // 0x41 and 0xE9 come out alike either way.
    const QByteArray codes("\x41\x80\x9f\xe9", 4);

    canvas.SetFontName(QStringLiteral("DejaVu Sans"));
    TextOutCodes(canvas, 10, 20, codes);
    // Written in lower case on purpose of the check: a symbol face is recognised whatever the case
    // of its name.
    canvas.SetFontName(QStringLiteral("standard symbols ps"));
    TextOutCodes(canvas, 30, 40, codes);

    const std::vector<test::TextOutCall> texts = canvas.textOuts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, QString::fromUtf16(u"A\u20AC\u0178\u00E9"));
    EXPECT_EQ(texts[1].text, QString::fromUtf16(u"A\u0080\u009F\u00E9"));
    EXPECT_EQ(texts[1].x, 30);
    EXPECT_EQ(texts[1].y, 40);
}

// Ten pixels a character, as the recording canvas measures by default.
int tenPerChar(const QString& text) {
    return static_cast<int>(text.size()) * 10;
}

TEST(WrapTextLines, BreaksAtLineBreaksAndBetweenWords) {
    // At ten pixels a character "aaa bbb" is 70 wide, so it fits a width of 70 and breaks at 69.
    // Blanks at a break are dropped but leading ones stay, and a word wider than the box keeps a
    // line to itself. Without wordBreak the width has no effect. An empty line between two breaks
    // is kept, while a break at the very end adds no line.
    const struct {
        const char* text;
        int width;
        bool wordBreak;
        QStringList lines;
    } cases[] = {
        {"", 100, true, {}},
        {"one line", 30, false, {"one line"}},
        {"a\r\nb\rc\nd", 100, false, {"a", "b", "c", "d"}},
        {"a\r\n\r\nb", 100, false, {"a", "", "b"}},
        {"ends with a break\r\n", 1000, true, {"ends with a break"}},
        {"aaa bbb ccc", 70, true, {"aaa bbb", "ccc"}},
        {"aaa bbb ccc", 69, true, {"aaa", "bbb", "ccc"}},
        {"aaa   bbb", 60, true, {"aaa", "bbb"}},
        {"  indented text", 140, true, {"  indented", "text"}},
        {"a wordtoolongforthebox b", 50, true, {"a", "wordtoolongforthebox", "b"}},
        {"aa bb\r\ncc dd", 50, true, {"aa bb", "cc dd"}},
        {"aa bb\r\ncc dd", 40, true, {"aa", "bb", "cc", "dd"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wrapTextLines(QString::fromUtf8(c.text), c.width, c.wordBreak, tenPerChar),
                  c.lines)
            << '"' << c.text << "\" in " << c.width;
    }
}

TEST(RecordingCanvas, DrawTextGivesLinesTimesLineHeight) {
    test::RecordingCanvas canvas;
    canvas.setPixelsPerInch(300);
    canvas.SetFontSize(7.5);  // em height Round(7.5 × 300 / 72) = 31
    const QRect box(180, 240, 70, 2910);

    // The box is 70 wide, so the text wraps into "aaa bbb" and "ccc", two lines of 31. Without
    // DT_WORDBREAK it stays on one line.
    EXPECT_EQ(canvas.DrawText(QStringLiteral("aaa bbb ccc"), box, DT_WORDBREAK), 2 * 31);
    EXPECT_EQ(canvas.DrawText(QStringLiteral("aaa bbb ccc"), box, 0), 31);
    // A line height set outright takes the place of the one derived from the font size.
    canvas.setLineHeight(40);
    EXPECT_EQ(canvas.DrawText(QStringLiteral("7.5 point"), box, 0), 40);
    // The log gives the box by its edges, 180 + 70 = 250 and 240 + 2910 = 3150, not by
    // QRect::right() and bottom(), which are one less.
    EXPECT_EQ(canvas.log().last(),
              QStringLiteral("DrawText(\"7.5 point\", 180, 240, 250, 3150, 0) = 40"));
}

TEST(RecordedPage, MarksCutThePageAndLinesKeepTheirStartAndPen) {
    test::RecordingCanvas canvas;
    canvas.TextOut(10, 20, QStringLiteral("first"));
    canvas.recordDocumentEvent(QStringLiteral("EndDoc"));
    canvas.SetPenWidth(3);
    canvas.MoveTo(1, 2);
    canvas.LineTo(30, 2);
    canvas.LineTo(30, 40);
    canvas.TextOut(10, 50, QStringLiteral("second"));

    const test::RecordedPage page(canvas);
    // The second line starts at (30, 2), where the first LineTo ended, without another MoveTo.
    EXPECT_EQ(page.linesDrawn(),
              (std::vector<test::LineDrawn>{{{1, 2}, {30, 2}, 3}, {{30, 2}, {30, 40}, 3}}));
    // A mark may be a document event or a drawn text. from() keeps the mark itself, after() leaves
    // it out, and between() leaves out both its marks, so the middle page has the two lines and no
    // text.
    EXPECT_EQ(page.from("EndDoc").documentEvents(), QStringList{"EndDoc"});
    EXPECT_TRUE(page.after("EndDoc").documentEvents().isEmpty());
    EXPECT_EQ(page.after("EndDoc").textsDrawn().size(), 1u);
    const test::RecordedPage middle = page.between("first", "second");
    EXPECT_EQ(middle.linesDrawn().size(), 2u);
    EXPECT_TRUE(middle.textsDrawn().empty());
    // A mark that is not found gives an empty page rather than the whole one.
    EXPECT_TRUE(page.from("missing").isEmpty());
    EXPECT_TRUE(page.between("missing", "second").isEmpty());
    // The position must match exactly: one pixel lower finds nothing.
    EXPECT_EQ(page.textAt(10, 50)->text, QStringLiteral("second"));
    EXPECT_FALSE(page.textAt(10, 51).has_value());
    EXPECT_EQ(page.textsAtHeight(20).size(), 1u);
}

}  // namespace
}  // namespace glyphora
