// The loop of a preview load over real files in a folder: one entry per file that yields a
// name, messages let run before each file, Cancel before the next file, the gauge after each.

#include "install/preview_load.h"

#include <gtest/gtest.h>

#include "install/name_table_writer.h"
#include "install/preview_entries.h"
#include "support/scripted_messages.h"
#include "support/test_files.h"

namespace glyphora {
namespace {

using test::fontNamed;
using test::textsOf;

// Keeps each reported value in order, so a test can check both the values and how many times the
// gauge was moved.
class RecordedGauge : public PreviewLoadDisplay {
  public:
    void showProgress(int percent) override { shown << percent; }
    QList<int> shown;
};

class PreviewLoad : public ::testing::Test {
  protected:
    // The closing slash is needed because paths are made by plain joining, `folder_ + name`, here
    // and in the tests.
    void SetUp() override { folder_ = test::freshTestFolder() + "/"; }

    // Writes fonts named "Font 1" … in files f01.ttf …, and text files where `notFonts` says.
    QStringList writeFiles(int count, const QList<int>& notFonts = {}) {
        QStringList names;
        for (int i = 1; i <= count; ++i) {
            const QString name = QStringLiteral("f%1.ttf").arg(i, 2, 10, QLatin1Char('0'));
            const std::string bytes =
                notFonts.contains(i)
                    ? std::string("not a font\n")
                    : fontNamed(u"Font", QStringLiteral("Font %1").arg(i).toStdU16String());
            test::writeBytes(QFile::encodeName(folder_ + name).toStdString(), bytes);
            names << name;
        }
        return names;
    }

    // `cancel_` has to reach the loop by reference: the pump's callbacks change it while the load
    // is running, and a copy would never show the change.
    void load(const QStringList& files) {
        LoadPreviewEntries(folder_, files, pump_, cancel_, gauge_, lstPreview2_);
    }

    QString folder_;
    test::ScriptedPump pump_;
    bool cancel_ = false;
    RecordedGauge gauge_;
    PreviewList lstPreview2_{PreviewList::Order::AsAdded};
};

TEST_F(PreviewLoad, FilesThatAreNotFontsAreSkippedSilently) {
    // Ten files less two give eight entries. The pump is still called ten times, because a file
    // that yields no name takes its turn like the others.
    load(writeFiles(10, {3, 8}));
    EXPECT_EQ(lstPreview2_.count(), 8);
    EXPECT_EQ(textsOf(lstPreview2_).first(), "Font 1");
    EXPECT_FALSE(textsOf(lstPreview2_).contains("Font 3"));
    EXPECT_EQ(pump_.calls(), 10);
}

TEST_F(PreviewLoad, EntriesFollowTheFileListsOrderWithTheirFileNames) {
    // The files are listed backwards so that a load going by name or by folder order would fail
    // here.
    QStringList files = writeFiles(3);
    std::reverse(files.begin(), files.end());
    load(files);
    EXPECT_EQ(textsOf(lstPreview2_), QStringList({"Font 3", "Font 2", "Font 1"}));
    EXPECT_EQ(test::fileNamesOf(lstPreview2_), files);
}

TEST_F(PreviewLoad, GaugeShowsEachFilesShareAndNeverReaches100) {
    load(writeFiles(4));
    // The value after file i, counted from 0, is i * 100 / count, so four files give 0, 25, 50,
    // 75. The last is (count - 1) * 100 / count, which stays below 100.
    EXPECT_EQ(gauge_.shown, QList<int>({0, 25, 50, 75}));
}

TEST_F(PreviewLoad, CancelDuringTheFourthFileStopsBeforeTheFifth) {
    const QStringList files = writeFiles(8);
    // The messages of the fourth file's turn run when the fifth turn begins.
    pump_.at(5, [this] { cancel_ = true; });
    load(files);
    EXPECT_EQ(textsOf(lstPreview2_), QStringList({"Font 1", "Font 2", "Font 3", "Font 4"}));
    EXPECT_EQ(pump_.calls(), 5);
    EXPECT_EQ(gauge_.shown.size(), 4);
}

TEST_F(PreviewLoad, ReadsItsOwnCopyOfTheFileList) {
    QStringList files = writeFiles(3);
    // Empties the caller's list during the first turn, with the loop already under way. A loop
    // that went through the caller's own list would lose the other two files or reach into removed
    // elements.
    pump_.at(1, [&files] { files.clear(); });
    load(files);
    EXPECT_EQ(lstPreview2_.count(), 3);
}

TEST_F(PreviewLoad, MissingFilesAndFoldersGiveNothing) {
    // Three ways to yield no name: no such file, a file of zero bytes, and a folder whose name
    // looks like a font's. Each still moves the gauge.
    test::writeBytes(QFile::encodeName(folder_ + "empty.ttf").toStdString(), "");
    QDir(folder_).mkdir("folder.ttf");
    load({"gone.ttf", "empty.ttf", "folder.ttf"});
    EXPECT_EQ(lstPreview2_.count(), 0);
    EXPECT_EQ(gauge_.shown, QList<int>({0, 33, 66}));
}

struct GaugeCase {
    int index;
    int count;
    int percent;
};

class LoadingGauge : public ::testing::TestWithParam<GaugeCase> {};

TEST_P(LoadingGauge, IsTheTruncatedShare) {
    EXPECT_EQ(loadingGaugePercent(GetParam().index, GetParam().count), GetParam().percent);
}

// 29 of 100 and 57 of 100 guard against going through floating point: 0.29 * 100 in doubles is
// slightly below 29 and would be cut to 28. 46 of 47 is 97.87, so it shows cutting off, not
// rounding.
INSTANTIATE_TEST_SUITE_P(Cases, LoadingGauge,
                         ::testing::Values(GaugeCase{0, 1, 0}, GaugeCase{1, 3, 33},
                                           GaugeCase{2, 3, 66}, GaugeCase{29, 100, 29},
                                           GaugeCase{57, 100, 57}, GaugeCase{9999, 10000, 99},
                                           GaugeCase{46, 47, 97}));

}  // namespace
}  // namespace glyphora
