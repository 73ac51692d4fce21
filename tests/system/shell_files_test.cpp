// The copy into a watched folder and the shell's file operations on real files.

#include "system/shell_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>

#include "support/forked_child.h"
#include "support/test_files.h"
#include "system/file_copy.h"

namespace glyphora {
namespace {

using test::folderEntries;
using test::freshTestFolder;
using test::readBytes;
using test::writeBytes;

// The fill byte tells the files apart, so a test can see from the content which source a file came
// from.
QByteArray fontBytes(char fill, int size = 3000) {
    return QByteArray(size, fill);
}

// The paths in the shell's list form.
QByteArray listOf(const QStringList& paths) {
    // Each path ends with a null byte and one more closes the list: /a and /b become "/a\0/b\0\0".
    // A list without paths stays without any bytes.
    QByteArray list;
    for (const QString& path : paths) {
        list += QFile::encodeName(path) + '\0';
    }
    return list.isEmpty() ? list : list + '\0';
}

// Gives each test its own pair of folders, "from" with one font and "to" empty, so whatever turns
// up in "to" was put there by the test.
class FileCopyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const QString root = freshTestFolder();
        from = root + "/from";
        to = root + "/to";
        QDir().mkpath(from);
        QDir().mkpath(to);
        writeBytes(from + "/a.ttf", fontBytes('a'));
    }
    QString from;
    QString to;
};

TEST_F(FileCopyTest, CopiesTheBytesUnderTheNewNameAndLeavesNoHiddenFile) {
    ASSERT_TRUE(copyFileWithoutReplacing(from + "/a.ttf", to + "/a.ttf"));
    EXPECT_EQ(readBytes(to + "/a.ttf"), fontBytes('a'));
    EXPECT_EQ(folderEntries(to), QStringList{"a.ttf"});
    EXPECT_TRUE(QFileInfo(to + "/a.ttf").permission(QFile::ReadOther)) << "0666 less the umask";
}

TEST_F(FileCopyTest, KeepsAFileOfOtherBytesAndAcceptsOneOfTheSameBytes) {
    writeBytes(to + "/other.ttf", fontBytes('o'));
    writeBytes(to + "/same.ttf", fontBytes('a'));
    // The inode shows whether the file was replaced: a new file renamed onto the name would have
    // the same bytes but another inode.
    const ino_t sameInode = test::inodeOf(to + "/same.ttf");

    // Existing files decide the result: other bytes make the copy fail and stay untouched, the
    // same bytes count as success with nothing written.
    EXPECT_FALSE(copyFileWithoutReplacing(from + "/a.ttf", to + "/other.ttf"));
    EXPECT_EQ(readBytes(to + "/other.ttf"), fontBytes('o'));
    EXPECT_TRUE(copyFileWithoutReplacing(from + "/a.ttf", to + "/same.ttf"));
    EXPECT_EQ(test::inodeOf(to + "/same.ttf"), sameInode) << "left as it was";
    EXPECT_TRUE(copyFileWithoutReplacing(from + "/a.ttf", from + "/a.ttf")) << "onto itself";
    EXPECT_EQ(folderEntries(to), (QStringList{"other.ttf", "same.ttf"}));
}

TEST_F(FileCopyTest, FailsWithoutLeavingAFile) {
    // Prepared as the destination of the last case; it is also the only entry that may be there
    // after each case.
    QDir().mkpath(to + "/folder.ttf");
    struct Case {
        const char* what;
        QString source;
        QString destination;
    };
    for (const Case& c : {Case{"missing source", from + "/missing.ttf", to + "/missing.ttf"},
                          Case{"source is a folder", to, to + "/x.ttf"},
                          Case{"missing folder", from + "/a.ttf", to + "/none/a.ttf"},
                          Case{"destination is a folder", from + "/a.ttf", to + "/folder.ttf"}}) {
        EXPECT_FALSE(copyFileWithoutReplacing(c.source, c.destination)) << c.what;
        // Checked within the loop, so that a leftover is reported with the case that caused it.
        EXPECT_EQ(folderEntries(to), QStringList{"folder.ttf"}) << c.what;
    }
}

TEST(FileCopyLimits, AWriteThatFailsMidwayLeavesNoPartOfTheFile) {
    const QString root = freshTestFolder();
    writeBytes(root + "/big.ttf", fontBytes('b', 200 * 1024));
    QDir().mkpath(root + "/to");

    const test::ChildOutcome outcome = test::runInChild([&] {
        // The source has 200 KiB and the limit is 64 KiB, so the copy starts well and fails with
        // part of the bytes written. The limit is set in the child, after the source has been
        // made.
        if (!test::limitFileSize(64 * 1024)) {
            return std::string("no limit");
        }
        return std::string(copyFileWithoutReplacing(root + "/big.ttf", root + "/to/big.ttf")
                               ? "copied"
                               : "failed");
    });

    EXPECT_EQ(outcome.output, "failed");
    EXPECT_TRUE(folderEntries(root + "/to").isEmpty());
}

TEST(FileCopyLimits, AFolderThatCannotBeWrittenGetsNothing) {
    // The source lies in an open folder with mode 0644, so that the child can read it without
    // privileges and only the target can be the reason for the failure.
    const test::OpenFolder source;
    const test::OpenFolder target;
    writeBytes(source.filePath("a.ttf"), fontBytes('a'));
    ::chmod(QFile::encodeName(source.filePath("a.ttf")).constData(), 0644);
    // The folder can be entered and listed, but no file can be created in it.
    target.setMode(0555);

    const test::ChildOutcome outcome = test::runInChild([&] {
        // Root is not held back by the folder's mode, so without this step the copy would succeed.
        if (!test::dropRootPrivileges()) {
            return std::string(test::kCannotDropPrivileges);
        }
        const bool copied =
            copyFileWithoutReplacing(source.filePath("a.ttf"), target.filePath("a.ttf"));
        return std::string(copied ? "copied" : "failed");
    });

    if (outcome.output == test::kCannotDropPrivileges) {
        GTEST_SKIP() << outcome.output;
    }
    EXPECT_EQ(outcome.output, "failed");
    EXPECT_TRUE(folderEntries(target.path()).isEmpty());
}

TEST(ShellPathLists, GiveTheirPathsUpToTheEmptyOne) {
    EXPECT_EQ(pathsOfShellList(listOf({"/a/b.ttf", "/c d.ttf"})),
              (QStringList{"/a/b.ttf", "/c d.ttf"}));
    EXPECT_TRUE(pathsOfShellList(QByteArray()).isEmpty());
    // The length is given because the literal holds null bytes. The two nulls after /y, bytes 6
    // and 7, end the list, so /z is not read although it lies within the 11 bytes.
    EXPECT_EQ(pathsOfShellList(QByteArray("/x\0/y\0\0/z\0\0", 11)), (QStringList{"/x", "/y"}));
    // Here the bytes end right after /y with no null at all, and the last path still counts.
    EXPECT_EQ(pathsOfShellList(QByteArray("/x\0/y", 5)), (QStringList{"/x", "/y"}));
}

// Sets up two fonts with different bytes and an empty folder "into", and lets the tests name files
// relative to the fresh root.
class ShellRequestTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root = freshTestFolder();
        QDir().mkpath(root + "/into");
        writeBytes(root + "/a.ttf", fontBytes('a'));
        writeBytes(root + "/b.ttf", fontBytes('b'));
    }
    // Turns the names into full paths and then into list form. An empty list of names stays empty,
    // which is how the tests ask for a request without source or destination. No abort flag is
    // passed here.
    ShellFileResult run(int operation, const QStringList& from, const QStringList& to) {
        const auto inRoot = [this](QStringList names) {
            for (QString& name : names) {
                name.prepend(root + "/");
            }
            return names;
        };
        return runShellFileRequest({operation, listOf(inRoot(from)), listOf(inRoot(to)), 0x14});
    }
    QStringList entries(const QString& folder = {}) const {
        return folderEntries(root + (folder.isEmpty() ? "" : "/" + folder));
    }
    QString root;
};

TEST_F(ShellRequestTest, CopiesPairwiseOrIntoOneFolder) {
    EXPECT_EQ(run(FO_COPY, {"a.ttf"}, {"into/c.ttf"}).returnCode, 0);
    // One destination for two sources works because "into" is an existing folder; each file keeps
    // its own name there.
    EXPECT_EQ(run(FO_COPY, {"a.ttf", "b.ttf"}, {"into"}).returnCode, 0);
    EXPECT_EQ(entries("into"), (QStringList{"a.ttf", "b.ttf", "c.ttf"}));
    EXPECT_EQ(readBytes(root + "/into/c.ttf"), fontBytes('a'));
    EXPECT_EQ(entries(), (QStringList{"a.ttf", "b.ttf", "into"}));
}

TEST_F(ShellRequestTest, MovesRenamesAndDeletesFiles) {
    EXPECT_EQ(run(FO_MOVE, {"a.ttf"}, {"into/a.ttf"}).returnCode, 0);
    EXPECT_EQ(run(FO_RENAME, {"b.ttf"}, {"c.ttf"}).returnCode, 0);
    EXPECT_EQ(entries(), (QStringList{"c.ttf", "into"}));
    EXPECT_EQ(readBytes(root + "/into/a.ttf"), fontBytes('a'));
    EXPECT_EQ(readBytes(root + "/c.ttf"), fontBytes('b'));

    // Deleting takes no destination, so the empty list is valid here, whereas a copy with one is
    // refused as a bad request.
    EXPECT_EQ(run(FO_DELETE, {"c.ttf", "into/a.ttf"}, {}).returnCode, 0);
    EXPECT_EQ(entries(), QStringList{"into"});
    EXPECT_EQ(run(FO_DELETE, {"into"}, {}).returnCode, kShellFailed) << "folders stay";
    EXPECT_EQ(entries(), QStringList{"into"});
}

// The destination must not be overwritten, and the source must not be removed before its content
// has arrived; otherwise one of the two fonts would be lost.
TEST_F(ShellRequestTest, AMoveOntoOtherBytesFailsAndKeepsBothFiles) {
    EXPECT_EQ(run(FO_MOVE, {"a.ttf"}, {"b.ttf"}).returnCode, kShellFailed);
    EXPECT_EQ(run(FO_RENAME, {"a.ttf"}, {"b.ttf"}).returnCode, kShellFailed);
    EXPECT_EQ(readBytes(root + "/a.ttf"), fontBytes('a'));
    EXPECT_EQ(readBytes(root + "/b.ttf"), fontBytes('b'));
}

TEST_F(ShellRequestTest, RefusesRequestsThatDoNotFit) {
    struct Case {
        const char* what;
        int operation;
        QStringList from;
        QStringList to;
    };
    // The Windows shell numbers its operations 1 to 4, so 0 and 5 lie just outside. In the last
    // case c.ttf is not an existing folder, so two sources cannot be paired with it.
    for (const Case& c :
         {Case{"operation 0", 0, {"a.ttf"}, {"into/a.ttf"}},
          Case{"operation 5", 5, {"a.ttf"}, {"into/a.ttf"}},
          Case{"no source", FO_COPY, {}, {"into"}}, Case{"no destination", FO_COPY, {"a.ttf"}, {}},
          Case{"two sources into a file", FO_COPY, {"a.ttf", "b.ttf"}, {"c.ttf"}}}) {
        EXPECT_EQ(run(c.operation, c.from, c.to).returnCode, kShellBadRequest) << c.what;
    }
    // A request that does not fit is refused as a whole: even its first file is not copied.
    EXPECT_EQ(entries(), (QStringList{"a.ttf", "b.ttf", "into"}));
    EXPECT_TRUE(entries("into").isEmpty());
}

// An abort flag set while a copy runs ends it: nothing is left at the destination, and the
// result tells that the operation was aborted.
TEST_F(ShellRequestTest, AnAbortedCopyLeavesNothing) {
    // Set before the request starts, so the outcome does not depend on timing between threads.
    const std::atomic<bool> abort = true;
    const ShellFileResult result = runShellFileRequest(
        {FO_COPY, listOf({root + "/a.ttf"}), listOf({root + "/into/a.ttf"}), 0x14, &abort});
    EXPECT_EQ(result.returnCode, kShellFailed);
    // Tells an abort from an ordinary failure, as both return kShellFailed.
    EXPECT_TRUE(result.anyOperationsAborted);
    EXPECT_TRUE(entries("into").isEmpty());

    // Passing a flag that stays false must not disturb the copy.
    const std::atomic<bool> notSet = false;
    EXPECT_TRUE(copyFileWithoutReplacing(root + "/b.ttf", root + "/into/b.ttf", &notSet));
    EXPECT_EQ(entries("into"), QStringList{"b.ttf"});
}

TEST_F(ShellRequestTest, StopsAtTheFirstOperationThatFails) {
    // The missing file stands in the middle: a.ttf is already copied and stays, while b.ttf, which
    // could be copied, is no longer tried. Nothing is rolled back.
    const ShellFileResult result = run(FO_COPY, {"a.ttf", "missing.ttf", "b.ttf"}, {"into"});
    EXPECT_EQ(result.returnCode, kShellFailed);
    EXPECT_FALSE(result.anyOperationsAborted);
    EXPECT_EQ(entries("into"), QStringList{"a.ttf"});
}

}  // namespace
}  // namespace glyphora
