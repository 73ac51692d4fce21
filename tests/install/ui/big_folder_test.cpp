// A folder of a hundred thousand files chosen on the Preview/Install page: the window keeps
// answering while the file list fills, and the list ends as a plain sorted listing of the folder.

#include <fcntl.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <functional>
#include <string>

#include "install_page_fixture.h"

namespace glyphora::test {
namespace {

using namespace std::chrono_literals;

constexpr int kBigFolderFiles = 100'000;

// Measures the longest time the window's event loop goes without running its events, from
// start() on: a zero timer, which runs whenever the loop gets round to it.
class EventLoopGaps {
  public:
    EventLoopGaps() {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
    }
    void start() {
        clock_.start();
        timer_.start();
    }
    void stop() {
        tick();
        timer_.stop();
    }
    std::chrono::milliseconds longest() const { return std::chrono::milliseconds(longest_); }

  private:
    void tick() {
        longest_ = std::max(longest_, clock_.restart());
    }

    QTimer timer_;
    QElapsedTimer clock_;
    qint64 longest_ = 0;
};

class BigFolder : public InstallPageFixture {
  public:
    // For the steps of the cases below.
    using InstallPageFixture::folder;
    using InstallPageFixture::page;
    using InstallPageFixture::sheet;
    using InstallPageFixture::writeText;

    // Empty files "f<number>.ttf" made in an order of their own, and `otherFiles` besides;
    // returns the font file names in their sorted order.
    QStringList makeFiles(int count, const QStringList& otherFiles = {}) {
        QStringList names;
        names.reserve(count);
        for (int i = 0; i < count; ++i) {
            // 7919 is prime to the count: every number once, not in order.
            names << QString::asprintf("f%06d.ttf", static_cast<int>((i * 7919LL) % count));
        }
        for (const QString& name : names + otherFiles) {
            const int fd = ::creat(QFile::encodeName(pathOf(name)).constData(), 0644);
            EXPECT_GE(fd, 0);
            ::close(fd);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    FileListBox* files() const { return control<FileListBox>(sheet(), "File1"); }
    QString fontFilesCaption() const { return control<QLabel>(sheet(), "lblFontFiles")->text(); }

    // Runs the window's events until the file list counts `count` files.
    void waitForCount(int count) {
        const QString caption = QStringLiteral("Font Files: %1").arg(count);
        ASSERT_TRUE(QTest::qWaitFor([&] { return fontFilesCaption() == caption; }, 60'000))
            << fontFilesCaption().toStdString();
    }

    QStringList shownNames() const {
        QStringList shown;
        for (int row = 0; row < files()->count(); ++row) {
            shown << files()->item(row)->text();
        }
        return shown;
    }
};

TEST_F(BigFolder, ChosenInTheFolderListTheWindowKeepsAnsweringAndTheListEndsSorted) {
    const QStringList names = makeFiles(kBigFolderFiles);
    EventLoopGaps gaps;
    gaps.start();
    QElapsedTimer choice;
    choice.start();
    openFolder();
    // How long the choice itself holds the event loop: listing the whole folder in one piece
    // takes about 0.3 s here.
    const auto held = std::chrono::milliseconds(choice.elapsed());
    waitForCount(kBigFolderFiles);
    gaps.stop();

    // Generous bounds for a loaded machine.
    EXPECT_LT(held, 100ms);
    EXPECT_LT(gaps.longest(), 250ms);
    EXPECT_EQ(files()->fileNames(), names);
    EXPECT_EQ(shownNames(), names);
    EXPECT_TRUE(control<QPushButton>(sheet(), "cmdPreview")->isEnabled());
}

// What is done while a big folder is still listing, and the files the list ends with.
struct WhileListingCase {
    std::string name;
    std::function<void(BigFolder&)> whileListing;
    // The font file names the page ends with, from the big folder's TrueType files.
    std::function<QStringList(BigFolder&, const QStringList&)> expected;
};

class WhileListing : public BigFolder, public ::testing::WithParamInterface<WhileListingCase> {};

// More entries than a folder that is listed at once.
constexpr int kListedLaterFiles = 20'000;

TEST_P(WhileListing, KeepsThePageTrueToTheListing) {
    const QStringList names = makeFiles(kListedLaterFiles, {"one.otf", "two.otf", "three.otf"});
    openFolder();
    ASSERT_TRUE(files()->isListing());
    EXPECT_EQ(fontFilesCaption(), "Font Files: \u2026");
    EXPECT_FALSE(control<QPushButton>(sheet(), "cmdPreview")->isEnabled());
    EXPECT_TRUE(files()->fileNames().isEmpty());

    GetParam().whileListing(*this);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !files()->isListing(); }, 60'000));
    // A reading that was dropped changes nothing when it ends.
    QTest::qWait(500);

    const QStringList expected = GetParam().expected(*this, names);
    EXPECT_EQ(files()->fileNames(), expected);
    EXPECT_EQ(shownNames(), expected);
    EXPECT_EQ(fontFilesCaption(), QStringLiteral("Font Files: %1").arg(expected.size()));
    EXPECT_TRUE(control<QPushButton>(sheet(), "cmdPreview")->isEnabled());
}

const auto sameNames = [](BigFolder&, const QStringList& names) { return names; };

INSTANTIATE_TEST_SUITE_P(
    Cases, WhileListing,
    ::testing::Values(
        WhileListingCase{"Nothing", [](BigFolder&) {}, sameNames},
        WhileListingCase{"ASecondFolderChosen",
                         [](BigFolder& test) {
                             QDir(test.folder).mkdir("small");
                             for (const char* name : {"small/b.ttf", "small/A.ttf"}) {
                                 test.writeText(name);
                             }
                             control<DirectoryListBox>(test.sheet(), "Dir1")
                                 ->setDirectory(test.folder + "/small");
                         },
                         [](BigFolder&, const QStringList&) {
                             return QStringList{"A.ttf", "b.ttf"};
                         }},
        WhileListingCase{"OpenTypeChosen",
                         [](BigFolder& test) {
                             control<FilterComboBox>(test.sheet(), "Filter1")->setCurrentIndex(1);
                         },
                         [](BigFolder&, const QStringList&) {
                             return QStringList{"one.otf", "three.otf", "two.otf"};
                         }},
        WhileListingCase{"ThePageLeftWithOpenTypeChosen",
                         [](BigFolder& test) {
                             control<FilterComboBox>(test.sheet(), "Filter1")->setCurrentIndex(1);
                             test.page->leave();
                         },
                         sameNames},
        WhileListingCase{"AskedWhetherFontsCanBePreviewed",
                         [](BigFolder& test) {
                             // As the command line's start asks right after opening the folder.
                             EXPECT_TRUE(test.page->canPreviewFonts());
                             EXPECT_FALSE(
                                 control<FileListBox>(test.sheet(), "File1")->isListing());
                         },
                         sameNames}),
    [](const ::testing::TestParamInfo<WhileListingCase>& info) { return info.param.name; });

}  // namespace
}  // namespace glyphora::test
