// The working sample texts before and after the Edit Sample Text page is made: a text read back
// before the page exists is the text the page's field gives back for it, and once the page is
// made its fields hold the texts, what the user types included.
#include "settings/ui/working_sample_texts.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "settings/ui/edit_sample_text_page.h"
#include "support/named_controls.h"
#include "support/null_message_boxes.h"

namespace glyphora {
namespace {

using test::control;

// The page on a sheet of its own, as the window makes it on its tab.
struct PageOnSheet {
    explicit PageOnSheet(SampleTextFields& texts) : page(sheet, QString(), texts, messages) {}

    QWidget sheet;
    test::NullMessageBoxes messages;
    EditSampleTextPage page;
};

struct KeptText {
    const char* name;
    QString text;
};

// Texts that a field does not give back as they were set.
const std::vector<KeptText> kTexts{
    {"Plain", QStringLiteral("The quick brown fox jumps over the lazy dog.")},
    {"Empty", QString()},
    {"CrLfAndLf", QStringLiteral("one\r\ntwo\nthree\r\n")},
    {"LoneCr", QStringLiteral("one\rtwo")},
    {"LineAndParagraphSeparators", QString::fromUtf16(u"a\u2028b\u2029c")},
    {"NoBreakSpace", QString::fromUtf16(u"no\u00a0break")},
    {"FrameMarks", QString::fromUtf16(u"x\ufdd0y\ufdd1z")},
    {"LongerThanALineFieldTakes", QString(40000, QLatin1Char('w'))},
};

class WorkingSampleTextsTest : public testing::TestWithParam<KeptText> {};

TEST_P(WorkingSampleTextsTest, ATextReadsBackBeforeThePageAsThePageGivesItBack) {
    for (int index : {0, kDefSampleIndex, kParaTextIndex}) {
        QString heading;
        WorkingSampleTexts texts(heading);
        texts.setFieldText(index, GetParam().text);
        const QString before = texts.fieldText(index);

        PageOnSheet made(texts);
        texts.moveInto(made.page);
        EXPECT_EQ(texts.fieldText(index), before) << index;

        QString otherHeading;
        WorkingSampleTexts otherTexts(otherHeading);
        PageOnSheet givenDirectly(otherTexts);
        givenDirectly.page.setFieldText(index, GetParam().text);
        EXPECT_EQ(givenDirectly.page.fieldText(index), before) << index;
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, WorkingSampleTextsTest, testing::ValuesIn(kTexts),
                         [](const testing::TestParamInfo<KeptText>& info) {
                             return std::string(info.param.name);
                         });

TEST(WorkingSampleTextsPageTest, OnceMadeThePageHoldsTheTextsAndWhatIsTyped) {
    QString heading = QStringLiteral("Arial");
    WorkingSampleTexts texts(heading);
    for (int i = 0; i < kSampleTextFieldCount; ++i) {
        texts.setFieldText(i, QStringLiteral("text %1").arg(i));
    }
    EXPECT_TRUE(texts.title().isEmpty());

    PageOnSheet made(texts);
    texts.moveInto(made.page);
    for (int i = 0; i <= kDefSampleIndex; ++i) {
        EXPECT_EQ(control<QLineEdit>(made.sheet, sampleTextKeys()[i].fieldName)->text(),
                  QStringLiteral("text %1").arg(i));
    }
    EXPECT_EQ(control<QPlainTextEdit>(made.sheet, "txtPara")->toPlainText(), "text 13");

    control<QLineEdit>(made.sheet, "txtSample")->clear();
    QTest::keyClicks(control<QLineEdit>(made.sheet, "txtSample"), "Typed");
    QTest::keyClicks(control<QLineEdit>(made.sheet, "txtTitle"), "Title");
    EXPECT_EQ(texts.sample(), "Typed");
    EXPECT_EQ(texts.title(), "Title");

    texts.setFieldText(kParaTextIndex, QStringLiteral("first\r\nsecond"));
    EXPECT_EQ(control<QPlainTextEdit>(made.sheet, "txtPara")->toPlainText(), "first\nsecond");
    EXPECT_EQ(texts.fieldText(kParaTextIndex), "first\r\nsecond");
    texts.setHeadingFontName(QStringLiteral("Courier New"));
    EXPECT_EQ(heading, "Courier New");
}

}  // namespace
}  // namespace glyphora
