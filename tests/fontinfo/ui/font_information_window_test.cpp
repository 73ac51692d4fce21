// The Font Information window on a reader of the test's own: the faces in the chooser, the
// chosen face's text with its web links, Copy All, reading on a thread of its own while the
// window answers, a second font shown while the first is still read, and its access keys.
#include "fontinfo/ui/font_information_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "fontinfo/face_information_text.h"
#include "support/fake_face_information.h"
#include "support/test_files.h"

namespace glyphora {
namespace {

// How long a test waits for the window to read its faces on its thread: generous, for a
// loaded machine.
constexpr int kReadingWait = 10000;

// A reader that holds each read until the test lets it go.
class GatedReader : public test::FakeFaceInformationReader {
  public:
    FaceInformationResult readFace(const QString& path, int faceIndex) const override {
        std::unique_lock lock(mutex_);
        opened_.wait(lock, [this] { return open_; });
        return FakeFaceInformationReader::readFace(path, faceIndex);
    }
    void open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        opened_.notify_all();
    }

  private:
    mutable std::mutex mutex_;
    mutable std::condition_variable opened_;
    bool open_ = false;
};

class FontInformationWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        FaceInformation regular = test::fakeFace("/f/a.ttc", 0, "Glyt Sans");
        regular.names.push_back({14, 3, 1, 0x409, "https://example.org/licence"});
        regular.names.push_back({13, 3, 1, 0x409, "Read file:///etc/passwd"});
        FaceInformation mono = test::fakeFace("/f/a.ttc", 1, "Glyt Sans Mono", 0x0002);
        reader.files["/f/a.ttc"] = {{regular, mono}, {}};
        reader.files["/f/b.ttf"] = {{test::fakeFace("/f/b.ttf", 0, "Glyt Other")}, {}};
    }
    std::vector<FaceToShow> collection() const {
        return {{"Glyt Sans", "/f/a.ttc", 0},
                {"Glyt Sans Mono", "/f/a.ttc", 1},
                {"Gone", "/f/gone.ttf", 0}};
    }

    GatedReader reader;
};

TEST_F(FontInformationWindowTest, ShowsTheChosenFaceAndCopiesThemAll) {
    reader.open();
    const BlocksOf blocks = [](const FaceInformation& face) {
        return std::vector<BlockCount>{{"Basic Latin", 90 + face.faceIndex, 128}};
    };
    TfrmFontInformation window(reader, blocks);
    window.showFaces("Glyt Sans", collection(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isReading(); }, kReadingWait));

    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Font Information - Glyt Sans"));
    ASSERT_EQ(window.cboFace->count(), 3);
    EXPECT_EQ(window.cboFace->currentIndex(), 1);
    EXPECT_TRUE(window.cboFace->isEnabled());
    EXPECT_TRUE(window.shownText().contains("Family: Glyt Sans Mono\n"));
    EXPECT_TRUE(window.shownText().contains("Embedding: restricted licence (fsType 0x0002)"));
    EXPECT_TRUE(window.shownText().contains("Basic Latin: 91/128\n"));

    window.cboFace->setCurrentIndex(0);
    EXPECT_TRUE(window.shownText().contains("Family: Glyt Sans\n"));
    const QString html = window.txtInformation->toHtml();
    EXPECT_TRUE(html.contains("href=\"https://example.org/licence\"")) << html.toStdString();
    EXPECT_FALSE(html.contains("href=\"file:")) << html.toStdString();
    window.cboFace->setCurrentIndex(2);
    EXPECT_EQ(window.shownText(), QStringLiteral("/f/gone.ttf: no such file"));

    const FaceInformationResult read = reader.readFile("/f/a.ttc");
    EXPECT_EQ(window.allText(), facesInformationText(read.faces, blocks) +
                                    "\nNot read:\n/f/gone.ttf: no such file\n");
    window.cmdCopyAll->click();
    EXPECT_EQ(QApplication::clipboard()->text(), window.allText());
}

TEST_F(FontInformationWindowTest, ReadsOnAThreadWhileTheWindowAnswers) {
    TfrmFontInformation window(reader);
    window.showFaces("Glyt Sans", collection());
    // The reads are held; the window is up, says so, and its events run.
    bool timerRan = false;
    QTimer::singleShot(0, [&] { timerRan = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return timerRan; }, kReadingWait));
    EXPECT_TRUE(window.isReading());
    EXPECT_EQ(window.shownText(), QStringLiteral("Reading Glyt Sans..."));
    EXPECT_FALSE(window.cmdCopyAll->isEnabled());
    reader.open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isReading(); }, kReadingWait));
    EXPECT_TRUE(window.cmdCopyAll->isEnabled());
    EXPECT_TRUE(window.shownText().contains("Family: Glyt Sans\n"));
}

TEST_F(FontInformationWindowTest, ALaterFontReplacesOneStillBeingRead) {
    TfrmFontInformation window(reader);
    window.showFaces("Glyt Sans", collection());
    // The second font waits for the face being read to end (the rest of the first font is not
    // read); the read ends on another thread meanwhile.
    std::thread opener([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        reader.open();
    });
    window.showFaces("Glyt Other", {{"Glyt Other", "/f/b.ttf", 0}});
    opener.join();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isReading(); }, kReadingWait));
    QCoreApplication::processEvents();
    EXPECT_EQ(window.cboFace->count(), 1);
    EXPECT_FALSE(window.cboFace->isEnabled());
    EXPECT_TRUE(window.shownText().contains("Family: Glyt Other\n"));
    EXPECT_EQ(window.allText(), facesInformationText(reader.readFile("/f/b.ttf").faces));
}

TEST_F(FontInformationWindowTest, EachControlHasAnAccessKeyOfItsOwn) {
    reader.open();
    TfrmFontInformation window(reader);
    QStringList keys;
    for (const QString& caption :
         {window.lblFace->text(), window.cmdCopyAll->text(), window.cmdClose->text()}) {
        const QKeySequence key = QKeySequence::mnemonic(caption);
        ASSERT_FALSE(key.isEmpty()) << caption.toStdString();
        EXPECT_FALSE(keys.contains(key.toString())) << caption.toStdString();
        keys << key.toString();
    }
    EXPECT_EQ(window.lblFace->buddy(), window.cboFace);
}

}  // namespace
}  // namespace glyphora
