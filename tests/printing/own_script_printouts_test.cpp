// The printouts in a face's own script: a face that lacks the letters of the printed texts
// prints its own script's line in their place, with the mark after its name; a Latin face and a
// rule turned off print as before.

#include <gtest/gtest.h>

#include "support/qt_print.h"

#include "printing/full_page_sample.h"
#include "printing/page_parts.h"
#include "printing/text_paragraphs.h"
#include "support/fake_printer_device.h"
#include "support/fixed_sample_text_fields.h"
#include "support/font_page_fixture.h"
#include "support/own_script_fonts.h"
#include "support/recorded_page.h"

namespace glyphora {
namespace {

using test::kArabicFace;
using test::kArabicLine;
using test::kHanFace;
using test::kHanLine;
using test::kLatinFace;
using test::RecordedPage;

class OwnScriptPrintouts : public testing::Test {
  protected:
    OwnScriptPrintouts() { test::addOwnScriptFaces(fonts); }

    // Members are built in the order they are declared, so fonts has to stand before samples,
    // which is built from it. The constructor adds the faces once both exist.
    test::FakeFontServices fonts;
    OwnScriptSamples samples{fonts};
};

TEST_F(OwnScriptPrintouts, ASampleBlockPrintsTheFacesOwnLineMarkedAfterItsName) {
    for (const bool on : {true, false}) {
        samples.setEnabled(on);
        for (const test::OwnScriptFaceCase& c : test::kOwnScriptFaceCases) {
            test::FakePrinterDevice printer(300, 300);
            printer.BeginDoc();
            PrintState state;
            state.page = {QStringLiteral("Arial"), QString(), 300, 300, &samples};
            state.SampleLines = {QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"),
                                 QStringLiteral("abcdefghijklmnopqrstuvwxyz1234567890"),
                                 QStringLiteral("The quick brown fox jumps over the lazy dog.")};
            // Drops what was recorded up to here, so the four texts below are the block's own.
            printer.Canvas().clearCalls();
            SamplePosition pos{180, 240};
            DrawSampleBlock(state.page, state.SampleLines, printer, QString(), pos, c.face, c.face,
                            {}, 12, 12.0f);

            // An empty line in the case stands for a face that prints the usual samples even with
            // the rule on.
            const bool switched = on && !c.line.isEmpty();
            const std::vector<test::TextOutCall> texts =
                RecordedPage(printer.Canvas()).textsDrawn();
            ASSERT_EQ(texts.size(), 4u);
            EXPECT_EQ(texts[0].text, c.face + (switched ? c.mark : QString()));
            // The own line takes the first of the three places and the other two are drawn with an
            // empty text, so there are four texts either way.
            const QStringList expected =
                switched ? QStringList{c.line, QString(), QString()}
                         : QStringList(state.SampleLines.begin(), state.SampleLines.end());
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(texts[1 + i].text, expected[i]) << c.face.toStdString() << " " << on;
                EXPECT_EQ(texts[1 + i].face, c.face);
            }
            // The block keeps its height whatever it prints.
            EXPECT_EQ(pos, (SamplePosition{180, 240 + 51 + 3 * 65 + 30}));
        }
    }
}

TEST_F(OwnScriptPrintouts, AFullPagePrintsTheOwnLineForEverySizeAndStyleAndMarksItsHeading) {
    for (const test::OwnScriptFaceCase& c : test::kOwnScriptFaceCases) {
        test::FontPageFixture page(300, 300);
        // The rule is not switched on here: the fixture is built anew for each test, so what the
        // block test set does not carry over.
        page.state.page.OwnScript = &samples;
        page.state.page.StyleSuffix = QStringLiteral(" - Bold");
        const test::FixedSampleTextFields fields;
        DrawFullPagePage(page.state.page, page.state.SampleLines, page.canvas, c.face, fields);

        const RecordedPage drawn(page.canvas);
        // The mark stands between the face's name and the style suffix.
        EXPECT_TRUE(drawn.has(c.face + c.mark + QStringLiteral(" - Bold"))) << c.face.toStdString();
        int ownLines = 0;
        int fieldLines = 0;
        for (const test::TextOutCall& text : drawn.textsDrawn()) {
            // Leaves out the heading and the labels, which are in the heading face.
            if (text.face != c.face) {
                continue;
            }
            // Without the check for an empty line, an empty text would count as an own line for a
            // face that has none.
            ownLines += !c.line.isEmpty() && text.text == c.line ? 1 : 0;
            for (int i = 0; i < kDefSampleIndex; ++i) {
                // The text is held against the fields one by one, so two fields with the same text
                // would count a line twice and upset the twelve expected below.
                fieldLines += text.text == fields.fieldText(i) ? 1 : 0;
            }
        }
        // Twelve size lines and the first line of each of the four style sections.
        EXPECT_EQ(ownLines, c.line.isEmpty() ? 0 : 12 + 4) << c.face.toStdString();
        EXPECT_EQ(fieldLines, c.line.isEmpty() ? 12 : 0) << c.face.toStdString();
    }
}

TEST_F(OwnScriptPrintouts, TextParagraphsPrintTheOwnLineAtEverySizeAndMarkTheHeading) {
    const QString paragraph = QStringLiteral("When Gutenberg printed his Bible, he had one face.");
    for (const test::OwnScriptFaceCase& c : test::kOwnScriptFaceCases) {
        test::FontPageFixture page(300, 300);
        page.state.page.OwnScript = &samples;
        // Two entries are switched on, which is why two boxes are expected in the face, one per
        // size.
        page.state.ParaPointSizes[0] = {true, 7.0f};
        page.state.ParaPointSizes[5] = {true, 12.0f};
        DrawTextParagraphsPage(page.state.page, page.state.ParaPointSizes, page.canvas, c.face,
                               paragraph);

        const RecordedPage drawn(page.canvas);
        EXPECT_TRUE(drawn.has(c.face + c.mark)) << c.face.toStdString();
        QStringList inFace;
        for (const test::TextBoxDrawn& box : drawn.textBoxesDrawn()) {
            if (box.face == c.face) {
                inFace << box.text;
            }
        }
        const QString printed = c.line.isEmpty() ? paragraph : c.line;
        // The outer parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ(inFace, QStringList({printed, printed})) << c.face.toStdString();
    }
}

}  // namespace
}  // namespace glyphora
