// Install on real files in temporary folders, with the page, the dialog and the font services
// played by the test.

#include "install/font_installation.h"

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <functional>
#include <memory>
#include <stdexcept>

#include "install/font_records.h"
#include "support/fake_font_services.h"
#include "support/forked_child.h"
#include "support/scripted_messages.h"
#include "support/test_files.h"
#include "system/atomic_file.h"
#include "system/file_copy.h"
#include "system/glyphora_error.h"

namespace glyphora {
namespace {

using test::folderEntries;
using test::freshTestFolder;
using test::readBytes;
using test::writeBytes;

// The text holds the file name, so each name gives different bytes and a mixed-up copy shows in a
// comparison. "alpha.ttf" gives 23 characters, repeated 50 times: 1150 bytes.
QByteArray bytesOf(const QString& fileName) {
    return ("font bytes of " + fileName).toUtf8().repeated(50);
}

// Every entry has the same family name, so only the text and the file name can tell entries apart.
// The fields of TFontData after the file name keep their defaults here; selectFaces sets them for
// collections.
PreviewEntry entryFor(const QString& text, const QString& fileName) {
    return {text, std::make_shared<const TFontData>(TFontData{"Some Family", fileName})};
}

// What the dialog, the page and the message boxes were asked to do, in one list in the order
// it happened.
class LoggedProgress : public InstallProgress {
  public:
    // Only a reference to the list is kept, so the list must outlive this object. The page and the
    // message boxes write to the same list, which is what lets a test compare the order of calls
    // across all three.
    explicit LoggedProgress(QStringList& log) : log_(log) {}
    void begin(int selectedCount) override { log_ << QString("begin %1").arg(selectedCount); }
    void showInstalled(int installedCount) override {
        log_ << QString("installed %1").arg(installedCount);
    }
    void end() override { log_ << "end"; }

  private:
    QStringList& log_;
};

// Plays the page that owns the selection. The entries go out by value, so clearSelected can empty
// the vector here without touching a list that was fetched earlier.
class FakeHost : public InstallHost {
  public:
    explicit FakeHost(QStringList& log) : log_(log) {}
    std::vector<PreviewEntry> selectedEntries() const override { return selected; }
    void setInstalling(bool installing) override { log_ << (installing ? "hold" : "release"); }
    void clearSelected() override {
        selected.clear();
        log_ << "clear";
    }
    void markFirstMainFont() override { log_ << "mark"; }
    void updatePreviewButtons() override { log_ << "buttons"; }

    std::vector<PreviewEntry> selected;

  private:
    QStringList& log_;
};

// Logs each text first and then passes it to the scripted base class, so it can be read both from
// the shared log and from texts(). Only information and warning texts are logged here; the
// conflict tests read the question from the base class.
class LoggedMessages : public test::ScriptedMessageBoxes {
  public:
    explicit LoggedMessages(QStringList& log) : log_(log) {}
    void information(const QString& text) override {
        log_ << "information: " + text;
        ScriptedMessageBoxes::information(text);
    }
    void warning(const QString& text) override {
        log_ << "warning: " + text;
        ScriptedMessageBoxes::warning(text);
    }

  private:
    QStringList& log_;
};

// The steps around the loop, with the closing message.
QStringList runSteps(int selected, const QStringList& loop, const QString& closing) {
    // The result is the full log of a run that ends normally. With 1, {"installed 1"} and
    // "Installed 1 font" it is: hold, begin 1, installed 1, release, clear, mark, end, buttons,
    // information: Installed 1 font. Tests compare whole lists, so a step that is extra, absent or
    // out of order fails them.
    return QStringList{"hold", QString("begin %1").arg(selected)} + loop +
           QStringList{"release", "clear", "mark", "end", "buttons", "information: " + closing};
}

// One installation's world: a preview folder, a fonts folder and a registry store with the
// installed-fonts key, all in a folder of the test's own.
struct Installation {
    // Two values of the fonts folder are passed on unchanged, the empty one and "/", because the
    // run treats them specially. Other values are put under root, so "/fonts/" becomes root +
    // "/fonts/". Objects built on the same root share the folders and the store file, which the
    // tests with two runs depend on.
    explicit Installation(const QString& root,
                          const QString& fontsFolder = QStringLiteral("/fonts/"))
        : registry(root + "/registry.json") {
        // The slash at the end matters: the paths in these tests are made by putting the file name
        // straight after the folder.
        state.PreviewFolder = root + "/preview/";
        state.FontsFolder =
            fontsFolder.isEmpty() || fontsFolder == "/" ? fontsFolder : root + fontsFolder;
        state.FontsKey = kNtFontsKey;
        QDir().mkpath(state.PreviewFolder);
        // An empty folder name has nothing to create. The run itself then has to make the folder
        // it uses instead.
        if (!fontsFolder.isEmpty()) {
            QDir().mkpath(state.FontsFolder);
        }
        // This also has to hold when the key is there already, since several tests build a second
        // Installation on one root. EXPECT is used because the ASSERT macros return from the
        // function, which a constructor does not allow.
        EXPECT_TRUE(registry.createKey(kHkeyLocalMachine, kNtFontsKey));
    }

    // A font file in the preview folder, and its entry added to the selected list.
    void select(const QString& text, const QString& fileName) {
        // Writes the file anew each time, so a big file prepared beforehand must be listed with
        // selectMissing instead; this call would replace it with the short test bytes.
        writeBytes(state.PreviewFolder + fileName, bytesOf(fileName));
        selectMissing(text, fileName);
    }
    // An entry whose file is not in the preview folder.
    void selectMissing(const QString& text, const QString& fileName) {
        host.selected.push_back(entryFor(text, fileName));
    }
    // The value recorded for the font with this full name; null when there is none.
    QString value(const QString& fullName) const {
        // The suffix is part of the value's name, so a value stored under the bare full name is
        // not found here. The null string sets "no value" apart from a value that is there but
        // empty.
        if (!registry.valueExists(kHkeyLocalMachine, kNtFontsKey, fullName + " (True Type)")) {
            return {};
        }
        return registry.readString(kHkeyLocalMachine, kNtFontsKey, fullName + " (True Type)");
    }
    bool wasAdded(const QString& fileName) const {
        // True for exactly one addition. A font added twice gives false just as one never added
        // does, so tests that mean "never" compare addedCount with 0.
        return fonts.addedCount(state.FontsFolder + fileName) == 1;
    }

    // The order of these members matters: they are built from top to bottom, and installation
    // comes last because it is handed the ones above it. The constructor's body fills state after
    // installation is built, and scripts change state during a run, so the installation has to
    // work on this very object and not on a copy.
    InstallState state;
    RegistryStore registry;
    QStringList log;
    LoggedMessages messages{log};
    test::FakeFontServices fonts;
    // A script given with at(n) runs inside the nth call. The run makes one such call per font, at
    // the start of its turn, so n is also the number of the font. The waits during a copy are
    // separate and are scripted with whileWaiting.
    test::ScriptedPump pump;
    LoggedProgress progress{log};
    FakeHost host{log};
    FontInstallation installation{state, {registry, fonts, messages, pump}, host, &progress};
};

class FontInstallationTest : public ::testing::Test {
  protected:
    // The test framework builds a new fixture object for each test, so no test sees the folders,
    // the store or the log of another.
    Installation in{freshTestFolder()};
};

TEST_F(FontInstallationTest, EachFontIsCopiedRecordedAddedAndAnnounced) {
    in.select("Alpha Sans", "alpha.ttf");
    in.select("Beta Sans", "beta.ttf");
    in.select("Gamma Sans", "gamma.ttf");
    // The run must clear this flag when it starts. If it kept the old value, the loop would end
    // before all three fonts were in.
    in.state.InstallCancelRequested = true;  // left from an earlier run

    in.installation.cmdInstallClick();

    EXPECT_EQ(in.log,
              runSteps(3, {"installed 1", "installed 2", "installed 3"}, "Installed 3 fonts"));
    EXPECT_EQ(folderEntries(in.state.FontsFolder),
              (QStringList{"alpha.ttf", "beta.ttf", "gamma.ttf"}));
    for (const QString name : {"alpha", "beta", "gamma"}) {
        const QString file = name + ".ttf";
        EXPECT_EQ(readBytes(in.state.FontsFolder + file), bytesOf(file));
        EXPECT_TRUE(in.wasAdded(file)) << file.toStdString();
    }
    EXPECT_EQ(in.value("Beta Sans"), "beta.ttf");
    // This list constructor makes one element holding the folder, so a second announcement fails
    // the comparison as surely as none at all.
    EXPECT_EQ(in.fonts.changedFolders(), QStringList(1, in.state.FontsFolder))
        << "the fonts folder is announced once, after the last font";
    // One call per font. The other tests rely on this count when they pick the turn at which a
    // script runs.
    EXPECT_EQ(in.pump.calls(), 3);
    EXPECT_TRUE(in.host.selected.empty());
    EXPECT_FALSE(in.installation.installing());
}

// Entries for faces of one collection file, in face order.
void selectFaces(Installation& in, const QString& fileName, const QStringList& fullNames) {
    writeBytes(in.state.PreviewFolder + fileName, bytesOf(fileName));
    // Faces are numbered from 0, so three names give faces 0, 1 and 2 of the same file. Each entry
    // has its own TFontData, and the file is written only once, before the loop.
    for (int face = 0; face < fullNames.size(); ++face) {
        in.host.selected.push_back({fullNames[face], std::make_shared<const TFontData>(TFontData{
                                                         "Some Family", fileName, face, true})});
    }
}

TEST_F(FontInstallationTest, ACollectionIsCopiedAndAddedOnceWithAValuePerFace) {
    selectFaces(in, "pair.ttc", {"Pair Sans", "Pair Sans Mono", "Pair Serif"});
    in.select("Alpha Sans", "alpha.ttf");
    // Once the first face is in, the source is gone: the other faces need no second copy.
    in.pump.at(2, [this] { QFile::remove(in.state.PreviewFolder + "pair.ttc"); });

    in.installation.cmdInstallClick();

    EXPECT_EQ(in.log, runSteps(4, {"installed 1", "installed 2", "installed 3", "installed 4"},
                               "Installed 4 fonts"));
    // Shows that the script did remove the source during the run. Without this check, the test
    // could pass with the file still there for a second copy.
    EXPECT_FALSE(QFile::exists(in.state.PreviewFolder + "pair.ttc"));
    EXPECT_EQ(folderEntries(in.state.FontsFolder), (QStringList{"alpha.ttf", "pair.ttc"}));
    EXPECT_EQ(readBytes(in.state.FontsFolder + "pair.ttc"), bytesOf("pair.ttc"));
    for (const QString face : {"Pair Sans", "Pair Sans Mono", "Pair Serif"}) {
        EXPECT_EQ(in.value(face), "pair.ttc") << face.toStdString();
    }
    // Three faces were installed from this file, but wasAdded accepts exactly one addition, so
    // adding the file once per face would fail here.
    EXPECT_TRUE(in.wasAdded("pair.ttc"));
    EXPECT_EQ(in.fonts.changedFolders(), QStringList(1, in.state.FontsFolder))
        << "the fonts folder is announced once, after the last font";
}

TEST_F(FontInstallationTest, FacesOfACollectionAreSkippedOrInstalledEachOnItsOwn) {
    // An earlier run installed the first face: the file is there, its value too.
    writeBytes(in.state.FontsFolder + "pair.ttc", bytesOf("pair.ttc"));
    // Only the first face has a value. The second shares its file but not its name, so the check
    // for an installed font has to go by full name and not by file.
    ASSERT_TRUE(in.registry.writeString(kHkeyLocalMachine, kNtFontsKey, "Pair Sans (True Type)",
                                        "pair.ttc"));
    selectFaces(in, "pair.ttc", {"Pair Sans", "Pair Sans Mono"});

    in.installation.cmdInstallClick();

    // The skipped face is not counted: "installed 1" belongs to the second face. The file already
    // in the fonts folder holds the same bytes, so it is accepted and gives no warning.
    EXPECT_EQ(
        in.log,
        runSteps(2, {"information: The font \"Pair Sans\" is already installed", "installed 1"},
                 "Installed 1 font"));
    EXPECT_EQ(in.value("Pair Sans Mono"), "pair.ttc");
    EXPECT_EQ(folderEntries(in.state.FontsFolder), QStringList{"pair.ttc"});
    EXPECT_TRUE(in.wasAdded("pair.ttc"));
}

TEST_F(FontInstallationTest, OneFontClosesWithTheSingular) {
    // There are two spaces on each side of the name. If they were recorded with it, the lookup of
    // "Padded Sans" below would find nothing.
    in.select("  Padded Sans  ", "padded.ttf");
    in.installation.cmdInstallClick();
    EXPECT_EQ(in.log, runSteps(1, {"installed 1"}, "Installed 1 font"));
    EXPECT_EQ(in.value("Padded Sans"), "padded.ttf") << "the trimmed name is recorded";
}

TEST_F(FontInstallationTest, FontsAlreadyRegisteredAreSkippedWithANotice) {
    in.select("Alpha Sans", "alpha.ttf");
    in.select("Beta Sans", "beta.ttf");
    // The second value is in capitals while the entry is "Beta Sans": value names are compared
    // without regard to case. The notice still shows the name as the entry spells it.
    for (const char* value : {"Alpha Sans (True Type)", "BETA SANS (TRUE TYPE)"}) {
        ASSERT_TRUE(in.registry.writeString(kHkeyLocalMachine, kNtFontsKey, value, "old.ttf"));
    }

    in.installation.cmdInstallClick();

    EXPECT_EQ(in.log, runSteps(2,
                               {"information: The font \"Alpha Sans\" is already installed",
                                "information: The font \"Beta Sans\" is already installed"},
                               "Installed 0 fonts"));
    EXPECT_TRUE(folderEntries(in.state.FontsFolder).isEmpty());
    // When no font was added there is nothing to tell other programs, so the fonts folder is not
    // announced.
    EXPECT_EQ(in.fonts.notices(), 0);
    EXPECT_EQ(in.value("Alpha Sans"), "old.ttf");
}

TEST_F(FontInstallationTest, AFontRegisteredWithoutTheSuffixIsInstalledAgain) {
    in.select("Alpha Sans", "alpha.ttf");
    // The same bytes are already in the fonts folder, so the copy step must accept the existing
    // file. The run then adds the value with the suffix and leaves the one without it as it was,
    // which is why both are read below.
    writeBytes(in.state.FontsFolder + "alpha.ttf", bytesOf("alpha.ttf"));
    ASSERT_TRUE(in.registry.writeString(kHkeyLocalMachine, kNtFontsKey, "Alpha Sans", "alpha.ttf"));

    in.installation.cmdInstallClick();

    EXPECT_EQ(in.log, runSteps(1, {"installed 1"}, "Installed 1 font"));
    EXPECT_EQ(in.value("Alpha Sans"), "alpha.ttf");
    EXPECT_EQ(in.registry.readString(kHkeyLocalMachine, kNtFontsKey, "Alpha Sans"), "alpha.ttf");
    EXPECT_TRUE(in.wasAdded("alpha.ttf"));
}

TEST_F(FontInstallationTest, CancelDuringTheSecondOfFiveStopsAfterTheThird) {
    const QStringList names{"a", "b", "c", "d", "e"};
    for (const QString& name : names) {
        in.select(name.toUpper() + " Sans", name + ".ttf");
    }
    // A click made while the second font is handled is seen when the third font's turn begins.
    in.pump.at(3, [this] { in.state.InstallCancelRequested = true; });

    in.installation.cmdInstallClick();

    EXPECT_EQ(in.log,
              runSteps(5, {"installed 1", "installed 2", "installed 3"}, "Installed 3 fonts"));
    EXPECT_EQ(folderEntries(in.state.FontsFolder), (QStringList{"a.ttf", "b.ttf", "c.ttf"}));
    // The fourth font's turn never began: it has no value and no file, and the pump was not called
    // a fourth time.
    EXPECT_TRUE(in.value("D Sans").isNull());
    EXPECT_EQ(in.pump.calls(), 3);
    EXPECT_TRUE(in.host.selected.empty()) << "the fonts left over are gone from the list too";
}

// A font file of `size` bytes, most of them a hole, so that the test writes little itself.
void writeBigFile(const QString& path, off_t size) {
    // Eight bytes are written, and truncate then stretches the file to the wanted size. The
    // stretched part reads as zeros, so a copy still has the whole length to work through.
    writeBytes(path, "big font");
    ASSERT_EQ(::truncate(QFile::encodeName(path).constData(), size), 0);
}

bool holdsHiddenCopy(const QString& folder) {
    // Any name that begins with a dot counts, so this is only useful while the folder holds no
    // other hidden files. It also needs folderEntries to list hidden names.
    for (const QString& entry : folderEntries(folder)) {
        if (entry.startsWith(u'.')) {
            return true;
        }
    }
    return false;
}

// The copy runs off the window's thread: window messages run while it goes on.
TEST_F(FontInstallationTest, WindowMessagesRunWhileABigFileIsCopied) {
    const QString big = in.state.PreviewFolder + "big.ttf";
    // 256 << 20 is 268,435,456 bytes, large enough for the run to have to wait for the copy. The
    // entry is added with selectMissing so that the file keeps this size.
    writeBigFile(big, off_t{256} << 20);
    in.selectMissing("Big Sans", "big.ttf");
    int waitsDuringTheCopy = 0;
    // The callback runs at each wait, and the bool adds 1 when a hidden file is there at that
    // moment. Waits before the copy begins or after it is in place add 0.
    in.pump.whileWaiting([&] { waitsDuringTheCopy += holdsHiddenCopy(in.state.FontsFolder); });

    in.installation.cmdInstallClick();

    EXPECT_EQ(in.log, runSteps(1, {"installed 1"}, "Installed 1 font"));
    EXPECT_GE(waitsDuringTheCopy, 1) << "no message ran while the copy went on";
    EXPECT_EQ(QFileInfo(in.state.FontsFolder + "big.ttf").size(), off_t{256} << 20);
    EXPECT_EQ(folderEntries(in.state.FontsFolder), QStringList{"big.ttf"});
    EXPECT_EQ(in.pump.calls(), 1) << "the once-per-font calls are as before";
}

// Cancel clicked while a big file is copied ends the copy: nothing is left in the fonts
// folder, nothing is recorded, no warning is shown, and the loop ends.
TEST_F(FontInstallationTest, CancelDuringABigCopyEndsItLeavingNothing) {
    writeBigFile(in.state.PreviewFolder + "big.ttf", off_t{1} << 30);
    in.selectMissing("Big Sans", "big.ttf");
    in.select("After Sans", "after.ttf");
    in.pump.whileWaiting([this] { in.state.InstallCancelRequested = true; });

    in.installation.cmdInstallClick();

    // The loop part is empty: the big font is neither counted nor reported as failed, and the
    // second font's turn never comes. The closing steps still run in full, as after any cancel.
    EXPECT_EQ(in.log, runSteps(2, {}, "Installed 0 fonts"));
    EXPECT_EQ(folderEntries(in.state.FontsFolder), QStringList());
    EXPECT_TRUE(in.value("Big Sans").isNull());
    EXPECT_TRUE(in.value("After Sans").isNull());
    EXPECT_EQ(in.fonts.addedCount(in.state.FontsFolder + "big.ttf"), 0);
}

// A program ended during a copy leaves its hidden temporary file in the fonts folder; the next
// installation removes it, and only such files.
TEST_F(FontInstallationTest, LeftoverOfACopyEndedMidwayGoesAtTheNextInstallation) {
    const QString big = in.state.PreviewFolder + "big.ttf";
    // 4 << 30 is 4,294,967,296, which does not fit in a 32-bit int, so the shift is done in off_t.
    // The size gives the parent time to catch the copy midway.
    writeBigFile(big, off_t{4} << 30);
    const QString fonts = in.state.FontsFolder;
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    // The child does nothing but the copy. It leaves through _exit, which skips destructors and
    // exit handlers, so it cannot run the test framework's cleanup or reach the rest of the test.
    if (pid == 0) {
        copyFileWithoutReplacing(big, fonts + "big.ttf");
        ::_exit(0);
    }
    bool seen = false;
    // At most 20000 rounds with a sleep of at least 100 microseconds each, so about two seconds or
    // more before the search is given up.
    for (int i = 0; i < 20000 && !seen; ++i) {
        seen = holdsHiddenCopy(fonts);
        if (!seen) {
            ::usleep(100);
        }
    }
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
    // Checked only after the child has been ended and waited for, so a failure here leaves no
    // child running, and the folder can no longer change while it is listed.
    ASSERT_TRUE(seen) << "the copy was not caught midway";
    const QStringList left = folderEntries(fonts);
    // The one entry is the temporary file. "big.ttf" itself must not be there: the final name
    // appears only when a copy is complete.
    ASSERT_EQ(left.size(), 1);
    EXPECT_TRUE(left[0].startsWith(".glyphora.")) << left[0].toStdString();
    // ".glyphora." takes 10 characters, which leaves 6 for the part that differs from copy to
    // copy.
    EXPECT_EQ(left[0].size(), 16) << "a short name, whatever the font file's name";
    // ".big.ttf.backup" and ".old.ttf.Qw3rtY" both end in a dot and six characters, yet the first
    // must stay and the second must go. The shape of the name alone is therefore not enough to
    // call a file a leftover, and removing files by that rule would delete a user's own.
    writeBytes(fonts + ".big.ttf.backup", "the user's own hidden file");
    writeBytes(fonts + ".uuid", "fontconfig's");
    writeBytes(fonts + ".old.ttf.Qw3rtY", "a copy ended midway by an earlier version");

    in.select("Alpha Sans", "alpha.ttf");
    in.installation.cmdInstallClick();

    EXPECT_EQ(folderEntries(fonts), (QStringList{".big.ttf.backup", ".uuid", "alpha.ttf"}));
}

// How often a file of the folder was opened while `work` ran.
int opensDuring(const QString& folder, const QString& fileName, const std::function<void()>& work) {
    // Non-blocking, so that once the queue is empty the read below returns -1 and ends the loop
    // instead of waiting for more events.
    const int watcher = inotify_init1(IN_NONBLOCK);
    EXPECT_GE(watcher, 0);
    // Closes are watched too: inotify takes an event for the one before it when nothing comes
    // between them.
    EXPECT_GE(inotify_add_watch(watcher, QFile::encodeName(folder).constData(),
                                IN_OPEN | IN_CLOSE),
              0);
    // The kernel queues the events while the work runs; they are read only afterwards. The watch
    // covers the folder itself and not its subfolders, so opens in the preview and fonts folders
    // are not counted.
    work();
    int opens = 0;
    // Aligned for inotify_event because the bytes are read in place through a pointer to that
    // type.
    alignas(inotify_event) char buffer[64 * 1024];
    for (ssize_t got; (got = read(watcher, buffer, sizeof buffer)) > 0;) {
        // Events vary in length: each is a fixed header followed by len bytes of name with
        // padding. The step at the end must add both, or the next header would be read from the
        // wrong place.
        for (char* at = buffer; at < buffer + got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            // An event with len 0 concerns the watched folder itself and has no name to compare.
            if ((event->mask & IN_OPEN) != 0 && event->len > 0 &&
                QFile::decodeName(event->name) == fileName) {
                ++opens;
            }
            at += sizeof(inotify_event) + event->len;
        }
    }
    close(watcher);
    return opens;
}

// The registry store is read once for the installed fonts of a run, not once per font: the
// opens of the store do not grow with the fonts installed.
TEST(FontInstallationStore, IsReadAsOftenForTwentyFontsAsForTwo) {
    std::vector<int> opens;
    for (const int fonts : {2, 20}) {
        const QString root = freshTestFolder();
        Installation in(root);
        for (int i = 0; i < fonts; ++i) {
            in.select(QString("Store Sans %1").arg(i), QString("store%1.ttf").arg(i));
        }
        // The preview files are written before the watch starts and the results are checked after
        // it ends, so only the opens of the installation itself are counted.
        opens.push_back(
            opensDuring(root, "registry.json", [&] { in.installation.cmdInstallClick(); }));
        // Shows that every font was really installed. Equal counts from two runs that failed early
        // would prove nothing.
        EXPECT_EQ(in.log.back(), QString("information: Installed %1 fonts").arg(fonts));
        EXPECT_EQ(in.value("Store Sans 1"), "store1.ttf");
    }
    // Two counts of zero would also be equal, for instance if the store's file had another name,
    // so the comparison needs this first.
    EXPECT_GT(opens[0], 0);
    // With 2 fonts one value is written at once and 1 at the end; with 20 fonts it is one at once
    // and 19 at the end. Both runs write twice, so their opens must match.
    EXPECT_EQ(opens[0], opens[1]);
}

// Two runs of the program installing other fonts at the same time, into one fonts folder with
// one registry store: each says it installed its fonts, and every font of both is recorded.
TEST(FontInstallationTogether, TwoRunsAtTheSameTimeRecordEveryFont) {
    const QString root = freshTestFolder();
    constexpr int kRuns = 2;
    constexpr int kFonts = 300;
    // The run number is part of both names: run 0 has "Run0 Sans 5" in "run0-5.ttf", run 1 has
    // "Run1 Sans 5" in "run1-5.ttf". Neither run can skip a font because the other has already
    // installed it.
    const auto fontName = [](int run, int i) { return QString("Run%1 Sans %2").arg(run).arg(i); };
    const auto fileName = [](int run, int i) { return QString("run%1-%2.ttf").arg(run).arg(i); };

    // Each child builds its own Installation on the shared root, so making the key and the folders
    // also happens side by side, and not only the installing.
    const int failed = test::runTogetherInChildren(kRuns, [&](int run) {
        Installation in(root);
        for (int i = 0; i < kFonts; ++i) {
            in.select(fontName(run, i), fileName(run, i));
        }
        in.installation.cmdInstallClick();
        return in.log.back() == QString("information: Installed %1 fonts").arg(kFonts);
    });

    EXPECT_EQ(failed, 0);
    const Installation after(root);
    // 2 runs of 300 fonts make 600 files. Hidden names are listed too, so a temporary file left
    // behind by either run would make the number wrong.
    EXPECT_EQ(folderEntries(after.state.FontsFolder).size(), kRuns * kFonts);
    for (int run = 0; run < kRuns; ++run) {
        for (int i = 0; i < kFonts; ++i) {
            // A run that wrote back a store it had read before the other's change would lose the
            // other's values. Looking up all 600 by name shows that none was overwritten.
            EXPECT_EQ(after.value(fontName(run, i)), fileName(run, i));
        }
    }
}

// While another run holds the registry store's change lock past the wait, Install says so; the
// copied file stays in the fonts folder, unrecorded, and nothing else is lost.
TEST(FontInstallationTogether, AStoreHeldByAnotherRunStopsTheInstallationWithTheMessage) {
    const QString root = freshTestFolder();
    // Built before the lock is taken, so the key and the folders are there when the child starts.
    const Installation before(root);
    const ChangeLock held(before.registry.path());
    // Taking the lock can fail, and the test would then say nothing about a busy store. The lock
    // is kept until the test ends, so it covers the child's whole run.
    ASSERT_TRUE(held.held());

    const test::ChildOutcome outcome = test::runInChild([&] {
        Installation in(root);
        in.select("Alpha Sans", "alpha.ttf");
        try {
            in.installation.cmdInstallClick();
        } catch (const GlyphoraError& e) {
            // The child can only hand back text, so the error's message becomes its output. A run
            // that ends normally gives "no error", which fails the comparison below.
            return e.text().toStdString();
        }
        return std::string("no error");
    });

    EXPECT_EQ(outcome.output, registryBusyMessage(before.registry.path()).toStdString());
    EXPECT_TRUE(before.value("Alpha Sans").isNull());
    // The copy comes before the recording, so the file is already in place when the store turns
    // out to be busy.
    EXPECT_EQ(folderEntries(before.state.FontsFolder), QStringList{"alpha.ttf"});
}

// When the store is held past the wait at the end of a run, the values waiting for it are not
// written and their fonts not added; the font recorded at once is added and announced all the
// same, and then the holder's message ends the run.
TEST_F(FontInstallationTest, AStoreHeldAtTheEndKeepsWhatWasRecordedAndSaysSo) {
    in.select("Alpha Sans", "alpha.ttf");
    in.select("Beta Sans", "beta.ttf");
    in.select("Gamma Sans", "gamma.ttf");
    std::unique_ptr<ChangeLock> held;
    // Taken at the third font's turn. By then "Alpha Sans" is in the store and "Beta Sans" is
    // waiting, and "Gamma Sans" joins it, so the lock is met only when the waiting values are
    // written together.
    in.pump.at(3, [&] { held = std::make_unique<ChangeLock>(in.registry.path()); });

    try {
        in.installation.cmdInstallClick();
        ADD_FAILURE() << "the run ended without the holder's message";
    } catch (const GlyphoraError& error) {
        EXPECT_EQ(error.text(), registryBusyMessage(in.registry.path()));
    }

    // Checks that the script ran and really got the lock; otherwise the message would have come
    // from somewhere else.
    ASSERT_TRUE(held != nullptr && held->held());
    EXPECT_EQ(in.value("Alpha Sans"), "alpha.ttf");
    EXPECT_TRUE(in.value("Beta Sans").isNull());
    EXPECT_TRUE(in.value("Gamma Sans").isNull());
    EXPECT_TRUE(in.wasAdded("alpha.ttf"));
    EXPECT_FALSE(in.wasAdded("beta.ttf"));
    EXPECT_FALSE(in.wasAdded("gamma.ttf"));
    // The announcement has to come before the error leaves the run, or other programs would not
    // hear of the one font that was added.
    EXPECT_EQ(in.fonts.changedFolders(), QStringList{in.state.FontsFolder});
    EXPECT_FALSE(in.installation.installing());
}

// A file name as long as the file system allows (255 bytes) is installed under that name.
TEST_F(FontInstallationTest, AFileNameOfTheLongestLengthIsInstalled) {
    // 251 letters and 4 characters of ".ttf" make 255 bytes. The second name has only 130
    // characters, but 125 of them take two bytes each: 250 + 1 + 4 is 255 as well. A temporary
    // name made by adding to either would be over the limit, so the copy needs one that does not
    // grow with the font's name.
    const QString longest = QString(251, u'l') + ".ttf";
    const QString multiByte = QString(125, QChar(0x00E9)) + "x.otf";  // 2 bytes a letter
    ASSERT_EQ(QFile::encodeName(longest).size(), 255);
    ASSERT_EQ(QFile::encodeName(multiByte).size(), 255);
    in.select("Long Sans", longest);
    in.select("Accent Sans", multiByte);

    in.installation.cmdInstallClick();

    EXPECT_EQ(in.log, runSteps(2, {"installed 1", "installed 2"}, "Installed 2 fonts"));
    EXPECT_EQ(readBytes(in.state.FontsFolder + longest), bytesOf(longest));
    EXPECT_EQ(in.value("Long Sans"), longest);
    EXPECT_EQ(in.value("Accent Sans"), multiByte);
    EXPECT_EQ(folderEntries(in.state.FontsFolder), (QStringList{longest, multiByte}));
}

TEST_F(FontInstallationTest, ACopyThatFailsIsReportedAndTheLoopGoesOn) {
    in.selectMissing("Missing Sans", "missing.ttf");
    in.select("Beta Sans", "beta.ttf");

    in.installation.cmdInstallClick();

    // "installed 1" is for the second font: a failed one gets its warning and does not raise the
    // count.
    EXPECT_EQ(in.log, runSteps(2, {"warning: Unable to install font Missing Sans", "installed 1"},
                               "Installed 1 font"));
    EXPECT_TRUE(in.value("Missing Sans").isNull());
    EXPECT_EQ(in.fonts.addedCount(in.state.FontsFolder + "missing.ttf"), 0);
    EXPECT_EQ(in.fonts.changedFolders(), QStringList{in.state.FontsFolder});
}

TEST_F(FontInstallationTest, AnotherFileOfTheSameNameIsKeptAndReported) {
    in.select("Kept Sans", "kept.ttf");
    in.select("Same Sans", "same.ttf");
    // The two files differ in one point: "kept.ttf" has other bytes than the preview file,
    // "same.ttf" has the same ones. Different contents are never overwritten and count as a failed
    // copy; equal contents count as a copy already made.
    writeBytes(in.state.FontsFolder + "kept.ttf", "another font that was there first");
    writeBytes(in.state.FontsFolder + "same.ttf", bytesOf("same.ttf"));

    in.installation.cmdInstallClick();

    EXPECT_EQ(in.log, runSteps(2, {"warning: Unable to install font Kept Sans", "installed 1"},
                               "Installed 1 font"));
    EXPECT_EQ(readBytes(in.state.FontsFolder + "kept.ttf"), "another font that was there first");
    EXPECT_TRUE(in.value("Kept Sans").isNull());
    EXPECT_FALSE(in.wasAdded("kept.ttf"));
    EXPECT_EQ(in.value("Same Sans"), "same.ttf");
    EXPECT_TRUE(in.wasAdded("same.ttf"));
    EXPECT_EQ(folderEntries(in.state.FontsFolder), (QStringList{"kept.ttf", "same.ttf"}));
}

TEST_F(FontInstallationTest, InstallDoesNothingWhileAnInstallationRuns) {
    in.select("Alpha Sans", "alpha.ttf");
    // The second click comes from inside the first run, as it can when window messages are handled
    // between fonts. It has to return at once: a nested run would put a second "hold" and "begin
    // 1" into the log.
    in.pump.at(1, [this] { in.installation.cmdInstallClick(); });
    in.installation.cmdInstallClick();
    EXPECT_EQ(in.log, runSteps(1, {"installed 1"}, "Installed 1 font"));
}

TEST_F(FontInstallationTest, AnErrorThatEndsTheRunGivesThePageBackAndClosesTheDialog) {
    in.select("Alpha Sans", "alpha.ttf");
    in.select("Beta Sans", "beta.ttf");
    in.pump.at(2, [] { throw std::runtime_error("list index out of bounds"); });

    EXPECT_THROW(in.installation.cmdInstallClick(), std::runtime_error);

    // After an error the page is released and the dialog closed, in that order, but the selection
    // is not cleared, no main font is marked, the buttons are not updated and no closing message
    // is shown.
    EXPECT_EQ(in.log, (QStringList{"hold", "begin 2", "installed 1", "release", "end"}));
    EXPECT_FALSE(in.installation.installing());
}

// The first value of a run goes into the store at once, the others together when the loop ends:
// however it ends, every font counted is recorded and added once the loop is over.
TEST_F(FontInstallationTest, EveryFontCountedIsRecordedAndAddedHoweverTheLoopEnds) {
    struct Case {
        const char* how;
        // Takes the Installation as a parameter because a new one is made for each case. Scripts
        // that keep a reference to it are used only while that object lives.
        std::function<void(Installation&)> script;
        QStringList installed;  // full names
    };
    const std::vector<Case> cases{
        {"to its end", [](Installation&) {}, {"A Sans", "B Sans", "C Sans", "D Sans"}},
        {"by a cancel",
         [](Installation& in) { in.pump.at(3, [&in] { in.state.InstallCancelRequested = true; }); },
         {"A Sans", "B Sans", "C Sans"}},
        {"by an error",
         [](Installation& in) {
             // Thrown in the same call where the case above cancels, but with another result: the
             // cancel still lets the third font through, while the error stops before it is
             // handled. Hence three fonts there and two here.
             in.pump.at(3, [] { throw std::runtime_error("list index out of bounds"); });
         },
         {"A Sans", "B Sans"}},
    };
    for (const Case& c : cases) {
        Installation in(freshTestFolder());
        for (const QString name : {"a", "b", "c", "d"}) {
            in.select(name.toUpper() + " Sans", name + ".ttf");
        }
        c.script(in);

        // Only the scripted error is expected. An exception of another type passes through and
        // fails the test.
        try {
            in.installation.cmdInstallClick();
        } catch (const std::runtime_error&) {
        }

        for (const QString name : {"A", "B", "C", "D"}) {
            const QString fullName = name + " Sans";
            const QString file = name.toLower() + ".ttf";
            const bool installed = c.installed.contains(fullName);
            // For a font that was not installed, value gives a null string, which equals the
            // QString() expected here.
            EXPECT_EQ(in.value(fullName), installed ? file : QString())
                << c.how << " " << file.toStdString();
            EXPECT_EQ(in.wasAdded(file), installed) << c.how << " " << file.toStdString();
        }
        // The values that wait are written and their fonts added on every way out of the loop, and
        // the folder is still announced only once.
        EXPECT_EQ(in.fonts.changedFolders(), QStringList{in.state.FontsFolder}) << c.how;
    }
}

// When the values that wait cannot be written at the loop's end, each of their fonts is reported
// then, in order, and not counted; their files stay in the fonts folder, not added.
TEST_F(FontInstallationTest, ValuesThatCannotBeWrittenAtTheEndAreReportedThen) {
    in.select("Alpha Sans", "alpha.ttf");
    in.select("Beta Sans", "beta.ttf");
    in.select("Gamma Sans", "gamma.ttf");
    // After the first font: a store nobody may write is not replaced, not even by root.
    in.pump.at(2, [this] { ::chmod(QFile::encodeName(in.registry.path()).constData(), 0444); });

    in.installation.cmdInstallClick();

    // The dialog counts a font while its value is still waiting, so it reaches 3. The two values
    // that fail at the end are then taken off, 3 - 2 = 1, and the closing message says 1.
    EXPECT_EQ(in.log, runSteps(3,
                               {"installed 1", "installed 2", "installed 3",
                                "warning: Unable to install font Beta Sans",
                                "warning: Unable to install font Gamma Sans"},
                               "Installed 1 font"));
    EXPECT_EQ(in.value("Alpha Sans"), "alpha.ttf");
    EXPECT_TRUE(in.value("Beta Sans").isNull());
    EXPECT_TRUE(in.value("Gamma Sans").isNull());
    EXPECT_EQ(folderEntries(in.state.FontsFolder),
              (QStringList{"alpha.ttf", "beta.ttf", "gamma.ttf"}));
    EXPECT_TRUE(in.wasAdded("alpha.ttf"));
    EXPECT_FALSE(in.wasAdded("beta.ttf"));
    EXPECT_FALSE(in.wasAdded("gamma.ttf"));
    EXPECT_EQ(in.fonts.changedFolders(), QStringList{in.state.FontsFolder});
}

// A font whose value waits counts as installed for the rest of the loop: a second entry of the
// same name is skipped with the notice.
TEST_F(FontInstallationTest, AFontWhoseValueWaitsIsInstalledAlready) {
    in.select("Alpha Sans", "alpha.ttf");
    in.select("Beta Sans", "beta.ttf");
    // The same name in capitals, but in another file. "Beta Sans" is not in the store at this
    // point, so a check of the store alone would let this entry through and copy "beta2.ttf".
    in.select("BETA SANS", "beta2.ttf");

    in.installation.cmdInstallClick();

    EXPECT_EQ(in.log, runSteps(3,
                               {"installed 1", "installed 2",
                                "information: The font \"BETA SANS\" is already installed"},
                               "Installed 2 fonts"));
    EXPECT_EQ(in.value("Beta Sans"), "beta.ttf");
    EXPECT_EQ(folderEntries(in.state.FontsFolder), (QStringList{"alpha.ttf", "beta.ttf"}));
}

// Sets an environment variable for as long as it lives.
class EnvironmentOverride {
  public:
    // The old value is read before the new one is set. Only the pointer to the name is kept, so
    // the name must outlive the object, as a string literal does.
    EnvironmentOverride(const char* name, const QString& value) : name_(name), old_(qgetenv(name)) {
        qputenv(name, QFile::encodeName(value));
    }
    ~EnvironmentOverride() { qputenv(name_, old_); }

  private:
    const char* name_;
    QByteArray old_;
};

TEST(FontInstallationFolders, AnEmptyFontsFolderMeansTheUserFontsFolderMadeWhenMissing) {
    for (const QString fontsFolder : {"", "/"}) {
        const QString root = freshTestFolder() + "/" + (fontsFolder.isEmpty() ? "empty" : "root");
        // Declared before the Installation, so the variable is set for as long as that object
        // lives and gets its old value back only after it is gone.
        const EnvironmentOverride dataHome("XDG_DATA_HOME", root + "/data");
        // The name holds the case's folder, "empty" or "root", and is unusual enough for the check
        // of "/" below not to meet an unrelated file there.
        const QString fileName =
            "glyphora-installation-test-" + QFileInfo(root).fileName() + ".ttf";
        Installation in(root, fontsFolder);
        in.select("Alpha Sans", fileName);

        in.installation.cmdInstallClick();

        // Nothing above creates this folder, so finding the font in it shows that the run made it.
        const QString userFonts = root + "/data/fonts/";
        EXPECT_EQ(in.log, runSteps(1, {"installed 1"}, "Installed 1 font"))
            << fontsFolder.toStdString();
        EXPECT_EQ(readBytes(userFonts + fileName), bytesOf(fileName)) << fontsFolder.toStdString();
        // With "/" as the folder, joining folder and file name would put the font at the top of
        // the file system. The run has to treat "/" like the empty setting.
        EXPECT_FALSE(QFileInfo::exists("/" + fileName)) << fontsFolder.toStdString();
        EXPECT_EQ(in.fonts.addedCount(userFonts + fileName), 1) << fontsFolder.toStdString();
        EXPECT_EQ(in.fonts.changedFolders(), QStringList{userFonts}) << fontsFolder.toStdString();
    }
}

TEST(FontInstallationFolders, WithoutTheRightToWriteTheRegistryEachFontIsCopiedAndReported) {
    const test::OpenFolder preview;
    const test::OpenFolder fontsFolder;
    const test::OpenFolder storeFolder;
    for (const char* name : {"alpha.ttf", "beta.ttf"}) {
        writeBytes(preview.filePath(name), bytesOf(name));
        ::chmod(QFile::encodeName(preview.filePath(name)).constData(), 0644);
    }
    // The child loses its rights later, so it must be able to write here for the copies to
    // succeed. The store's folder is not opened up in this way and the store's file is writable by
    // its owner only, so just the recording fails.
    fontsFolder.setMode(0777);
    RegistryStore registry(storeFolder.filePath("registry.json"));
    ASSERT_TRUE(registry.createKey(kHkeyLocalMachine, kNtFontsKey));
    ::chmod(QFile::encodeName(registry.path()).constData(), 0644);

    // Rights that are dropped stay dropped for the whole process, so this is done in a child and
    // the tests that follow keep theirs.
    const test::ChildOutcome outcome = test::runInChild([&] {
        if (!test::dropRootPrivileges()) {
            return std::string(test::kCannotDropPrivileges);
        }
        InstallState state;
        state.PreviewFolder = preview.path() + "/";
        state.FontsFolder = fontsFolder.path() + "/";
        state.FontsKey = kNtFontsKey;
        QStringList log;
        test::ScriptedMessageBoxes messages;
        test::FakeFontServices fonts;
        test::ScriptedPump pump;
        LoggedProgress progress(log);
        FakeHost host(log);
        host.selected = {entryFor("Alpha Sans", "alpha.ttf"), entryFor("Beta Sans", "beta.ttf")};
        FontInstallation installation(state, {registry, fonts, messages, pump}, host, &progress);
        installation.cmdInstallClick();
        // Everything the parent has to check goes into one text: each message on its own line,
        // then the number of announcements.
        return (messages.texts() << QString("notices %1").arg(fonts.notices()))
            .join("\n")
            .toStdString();
    });

    // Where the rights cannot be dropped, the store might still be writable and the result would
    // mean nothing, so the test is skipped.
    if (outcome.output == test::kCannotDropPrivileges) {
        GTEST_SKIP() << outcome.output;
    }
    EXPECT_EQ(outcome.output,
              "Unable to install font Alpha Sans\nUnable to install font Beta Sans\n"
              "Installed 0 fonts\nnotices 0");
    EXPECT_EQ(folderEntries(fontsFolder.path()), (QStringList{"alpha.ttf", "beta.ttf"}))
        << "the copies stay";
    EXPECT_FALSE(registry.valueExists(kHkeyLocalMachine, kNtFontsKey, "Alpha Sans (True Type)"));
}

TEST(FontInstallationNames, TheFullNameIsTheEntryTextWithoutSpacesAtItsEnds) {
    // Only the ordinary space is removed, and only at the ends; the two spaces inside stay.
    // QString::trimmed would not do, as it also removes the tabs and no-break spaces that the next
    // checks want kept.
    EXPECT_EQ(trimmedFullName("  Alpha  Sans  "), "Alpha  Sans");
    EXPECT_EQ(trimmedFullName("\tAlpha Sans\t"), "\tAlpha Sans\t") << "a tab is kept";
    EXPECT_EQ(trimmedFullName(QString::fromUtf8("\u00a0Alpha\u00a0 ")),
              QString::fromUtf8("\u00a0Alpha\u00a0"))
        << "a no-break space (code 160) is kept";
    // A text of spaces alone leaves an empty name.
    EXPECT_EQ(trimmedFullName("   "), "");
}

// The sample pane and Install take the same full name: one ending in a no-break space is
// recorded with it.
TEST_F(FontInstallationTest, AFullNameEndingInANoBreakSpaceIsRecordedWithIt) {
    // One ordinary space follows the no-break space. Trimming stops after the first of them, so
    // the value's name is the text with its no-break space, then the suffix.
    const QString text = QString::fromUtf8("Name\u00a0 ");
    in.select(text, "name.ttf");
    in.installation.cmdInstallClick();
    EXPECT_EQ(in.value(QString::fromUtf8("Name\u00a0")), "name.ttf");
}

TEST(FontInstallationNames, AFontIsInstalledWhenItsValueNameWithTheSuffixIsThere) {
    RegistryStore registry(freshTestFolder() + "/registry.json");
    // A key that does not exist means "not installed" and is not an error.
    EXPECT_FALSE(IsFontInstalled(registry, kNtFontsKey, "Alpha Sans")) << "no key";
    ASSERT_TRUE(registry.createKey(kHkeyLocalMachine, kNtFontsKey));
    ASSERT_TRUE(registry.writeString(kHkeyLocalMachine, kNtFontsKey, "Alpha Sans", "a.ttf"));
    // Close to the suffix but without the space between the two words, so it does not count. The
    // match is on the whole suffix and not on something similar.
    ASSERT_TRUE(
        registry.writeString(kHkeyLocalMachine, kNtFontsKey, "Beta Sans (TrueType)", "b.ttf"));
    ASSERT_TRUE(
        registry.writeString(kHkeyLocalMachine, kNtFontsKey, "Gamma Sans (True Type)", "g.ttf"));

    EXPECT_FALSE(IsFontInstalled(registry, kNtFontsKey, "Alpha Sans"));
    EXPECT_FALSE(IsFontInstalled(registry, kNtFontsKey, "Beta Sans"));
    EXPECT_TRUE(IsFontInstalled(registry, kNtFontsKey, "Gamma Sans"));
    // The case of the letters does not matter, the same rule that lets Install skip a font
    // recorded in capitals.
    EXPECT_TRUE(IsFontInstalled(registry, kNtFontsKey, "gamma sans"));
    EXPECT_FALSE(IsFontInstalled(registry, kWindowsFontsKey, "Gamma Sans")) << "other key";
}

TEST(FontInstallationNames, TheTextsOfTheDialogAndTheMessages) {
    EXPECT_EQ(fontsSelectedCaption(5), "Fonts Selected: 5");
    EXPECT_EQ(installedCaption(0), "Installed: 0");
    EXPECT_EQ(installedCaption(12), "Installed: 12");
    // Only the count 1 takes the singular; 0 takes the plural like the larger numbers.
    for (const auto& [count, text] :
         std::initializer_list<std::pair<int, const char*>>{{0, "Installed 0 fonts"},
                                                            {1, "Installed 1 font"},
                                                            {2, "Installed 2 fonts"},
                                                            {3, "Installed 3 fonts"}}) {
        EXPECT_EQ(installedFontsMessage(count), text);
    }
}

}  // namespace
}  // namespace glyphora

namespace glyphora {
namespace {

// The full name is the one the conflict tests select, so this face competes with the font to be
// installed. Only the file differs from call to call.
FaceInfo alphaFaceIn(const QString& file) {
    FaceInfo face;
    face.family = "Some Family";
    face.fullName = "Alpha Sans";
    face.styleName = "Regular";
    face.file = file;
    return face;
}

// An installed face of another file with the full name of the font to install: the question,
// naming both files, and what each answer does with that font and the ones after it.
TEST(FontInstallationConflict, AnInstalledFaceOfAnotherFileAsksFirst) {
    // A choice is the position of the answer in conflictAnswers(). An empty list means that no
    // answer is given, and the run must then end as it does for cancel, with neither font
    // installed.
    const struct {
        const char* what;
        std::vector<int> choices;
        QStringList installedFiles;  // in the fonts folder afterwards
        QStringList closing;
    } cases[] = {
        {"install it as well", {0}, {"alpha.ttf", "beta.ttf"}, {"Installed 2 fonts"}},
        {"skip it", {1}, {"beta.ttf"}, {"Installed 1 font"}},
        {"cancel the installation", {2}, {}, {"Installed 0 fonts"}},
        {"the box closed without an answer", {}, {}, {"Installed 0 fonts"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString root = freshTestFolder() + "/" + QString(c.what).replace(' ', '-');
        QDir().mkpath(root);
        Installation in(root);
        const QString elsewhere = root + "/system/alpha-old.ttf";
        QDir().mkpath(root + "/system");
        // These bytes differ from those of the preview file. With equal bytes no question would be
        // asked.
        writeBytes(elsewhere, "an older alpha");
        in.fonts.addFace(alphaFaceIn(elsewhere));
        in.select("Alpha Sans", "alpha.ttf");
        in.select("Beta Sans", "beta.ttf");
        for (const int choice : c.choices) {
            in.messages.choose({choice});
        }

        in.installation.cmdInstallClick();

        // Exactly one question for two fonts: no installed face has the name "Beta Sans", so that
        // font goes in without asking, unless the run was cancelled before it.
        ASSERT_EQ(in.messages.offered().size(), 1u);
        EXPECT_EQ(in.messages.offered()[0], conflictAnswers());
        const QString question = in.messages.shown().front().text;
        EXPECT_TRUE(question.contains(elsewhere)) << question.toStdString();
        EXPECT_TRUE(question.contains(in.state.PreviewFolder + "alpha.ttf"));
        EXPECT_EQ(folderEntries(in.state.FontsFolder), c.installedFiles);
        // The first text is the question, so the list is compared from the second one on. Skipping
        // a font here adds no notice of its own, only the lower count at the end.
        EXPECT_EQ(in.messages.texts().mid(1), c.closing);
        EXPECT_EQ(in.value("Alpha Sans").isEmpty(), !c.installedFiles.contains("alpha.ttf"));
    }
}

TEST(FontInstallationConflict, TheSameBytesAndFilesAddedForTheRunAskNothing) {
    const QString root = freshTestFolder();
    Installation in(root);
    in.select("Alpha Sans", "alpha.ttf");
    const QString copy = root + "/copy.ttf";
    // Each of the two faces below tests one reason for not asking: this file is at another path
    // but has the same contents as the font to be installed.
    writeBytes(copy, bytesOf("alpha.ttf"));  // the same font, byte for byte
    const QString previewed = root + "/previewed-elsewhere.ttf";
    writeBytes(previewed, "another alpha, added for the run only");
    // This file has other contents, so the bytes alone would call for the question. Having been
    // added through the font services for the run is what exempts it.
    in.fonts.addFontFile(previewed);
    in.fonts.addFace(alphaFaceIn(copy));
    in.fonts.addFace(alphaFaceIn(previewed));

    in.installation.cmdInstallClick();

    EXPECT_TRUE(in.messages.offered().empty());
    EXPECT_EQ(in.messages.texts(), QStringList{"Installed 1 font"});
    EXPECT_EQ(folderEntries(in.state.FontsFolder), QStringList{"alpha.ttf"});
}

}  // namespace
}  // namespace glyphora
