// The sample pane on the page: the file added for as long as its sample shows and removed
// exactly once, the face asked for, the size boxes.

#include <QKeyEvent>

#include "install/ui/install_page_fixture.h"

namespace glyphora {
namespace {

class PreviewSampleTest : public test::InstallPageFixture {};

// Loading adds Ash; the first click removes it and adds Beech; the second click on the same row
// removes and adds Beech again. The first explicit removal takes Beech away and the second finds
// nothing to do, which makes six log entries.
TEST_F(PreviewSampleTest, EachSampleAddsItsFileOnceAndTheNextRemovesIt) {
    loadFonts({"Ash", "Beech"});
    click(page.lstPreview, 1);
    click(page.lstPreview, 1);
    handlers->sample.RemovePreviewSampleFont();
    handlers->sample.RemovePreviewSampleFont();
    EXPECT_EQ(fonts.log,
              QStringList({added("Ash.ttf"), removed("Ash.ttf"), added("Beech.ttf"),
                           removed("Beech.ttf"), added("Beech.ttf"), removed("Beech.ttf")}));
    // One notice for each addition and each removal, six in all.
    EXPECT_EQ(fonts.notices(), fonts.log.size());
    EXPECT_EQ(fonts.addedCount(pathOf("Ash.ttf")), 0);
    EXPECT_EQ(fonts.addedCount(pathOf("Beech.ttf")), 0);
    EXPECT_EQ(state.PreviewSampleFile, QString());
}

TEST_F(PreviewSampleTest, TheSelectedListShowsItsSampleToo) {
    loadFonts({"Ash", "Beech"});
    page.cmdAddAll->click();
    click(page.lstSelected, 1);
    EXPECT_EQ(page.lblPreviewSample->text(), "Sample: Beech");
    EXPECT_EQ(state.PreviewSampleFile, pathOf("Beech.ttf"));
}

TEST_F(PreviewSampleTest, ChoosingAnEntryByKeyboardShowsItsSample) {
    loadFonts({"Ash", "Beech"});
    // After loading, the first row is current, so one press of Down reaches Beech in the second.
    page.lstPreview->setFocus();
    QTest::keyClick(page.lstPreview, Qt::Key_Down);
    EXPECT_EQ(page.lblPreviewSample->text(), "Sample: Beech");
}

TEST_F(PreviewSampleTest, AShortFullNameIsTheFaceAndALongOneTheFamilyWithItsStyle) {
    // With 46 characters the name is too long for a face name, so the family stands in for it and
    // the style has to come from the faces that family reports.
    const QString longName = "Extraordinarily Long Font Name Semibold Italic";
    fonts.addTrueTypeFamily("Long Family", {"Semibold Italic"});
    fonts.addTrueTypeFamily("Short Face", {"Regular"});
    writeFont("long.ttf", longName, "Long Family");
    // The family differs from the full name on purpose, so the check shows which of the two was
    // asked for.
    writeFont("short.ttf", "Short Face", "Unused Family");
    loadFolder();
    // Makes sure that the long name is in the first row, whose sample is shown on loading.
    ASSERT_EQ(page.lstPreview->entries().entry(0).Text, longName);
    QFont font = page.memDispPreview->font();
    EXPECT_EQ(font.family(), "Long Family");
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.italic());
    EXPECT_TRUE(state.FaceBold);
    EXPECT_EQ(page.lblPreviewSample->text(), "Sample: " + longName);
    click(page.lstPreview, 1);
    font = page.memDispPreview->font();
    EXPECT_EQ(font.family(), "Short Face");
    EXPECT_FALSE(font.bold());
    EXPECT_FALSE(font.italic());
    EXPECT_EQ(font.pointSize(), 12);
}

// What is typed into the size box and the point size the pane should then have, starting from 12.
struct SizeCase {
    QString typed;
    int pointSize;
};

class SampleSize : public test::InstallPageFixture,
                   public ::testing::WithParamInterface<SizeCase> {};

TEST_P(SampleSize, AppliesValuesInsideTheBoxRange) {
    page.spnPreviewSize->setText(GetParam().typed);
    EXPECT_EQ(page.memDispPreview->font().pointSize(), GetParam().pointSize);
}

// The ends of the range, 4 and 20, are taken; 3 and 21 lie just outside and leave the 12 points as
// they were. An empty box counts as the smallest size, 4.
INSTANTIATE_TEST_SUITE_P(Cases, SampleSize,
                         ::testing::Values(SizeCase{"20", 20}, SizeCase{"21", 12}, SizeCase{"", 4},
                                           SizeCase{"4", 4}, SizeCase{"3", 12}));

TEST_F(PreviewSampleTest, ThePrintSizeBoxReappliesTheSampleSize) {
    loadFonts({"Ash"});
    page.spnPreviewSize->setText("16");
    // Gives the pane a size that neither box holds. Coming back to 16 and not 18 shows that the
    // print size box reapplies the preview size and not its own value.
    QFont font = page.memDispPreview->font();
    font.setPointSize(9);
    page.memDispPreview->setFont(font);
    page.spnPreviewPrintSize->setText("18");
    EXPECT_EQ(page.memDispPreview->font().pointSize(), 16);
    EXPECT_EQ(page.lblPreviewSample->text(), "Sample: Ash");
    // Only the addition made on loading: changing a size does not add the file again.
    EXPECT_EQ(fonts.log.size(), 1);
}

}  // namespace
}  // namespace glyphora
