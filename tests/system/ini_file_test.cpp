/*
 * Checks reading and writing of single keys in settings files, comparing whole files byte by byte.
 * Table cases fix the parsing and editing rules, and each starts from a file in a fresh folder.
 * The later tests cover what happens around a write: replacement by renaming, refused and
 * half-done writes, a writer killed midway, and two writers at once. Where a test needs lower
 * rights, a size limit or a second process, the write runs in a forked child, which reports back
 * as text or as success, and the parent then inspects the file.
 */
#include "system/ini_file.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <csignal>
#include <string>

#include "support/forked_child.h"
#include "support/test_files.h"
#include "system/atomic_file.h"
#include "system/glyphora_error.h"

namespace glyphora {
namespace {

using test::folderEntries;
using test::freshTestFolder;
using test::inodeOf;
using test::readBytes;
using test::writeBytes;

// Occurs in none of the test files, so getting it back proves that the key was not found, as
// opposed to found with an empty value.
const QString kDefault = QStringLiteral("<default>");

// The content is raw bytes because line ends and encodings are part of what is tested; the
// expected value is decoded text.
struct ReadCase {
    const char* what;
    QByteArray content;
    QString section;
    QString key;
    QString expected;
};

class IniFileRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(IniFileRead, FollowsTheFileRules) {
    const ReadCase& c = GetParam();
    const QString path = freshTestFolder() + "/test.ini";
    writeBytes(path, c.content);
    EXPECT_EQ(IniFile(path).readString(c.section, c.key, kDefault), c.expected) << c.what;
    EXPECT_EQ(readBytes(path), c.content) << "reading changed the file";
}

// Blanks around a value go first, then one matching pair of quotes, so blanks inside the quotes
// survive. A lone quote is no pair and stays. The search ends at the first section of the name,
// even if the key stands only in a second one. A line that is not valid UTF-8 is taken as
// Windows-1252, decided line by line: the byte E9 in the line of a does not stop C3 A9 in the line
// of b from reading as one é.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniFileRead,
    ::testing::Values(
        ReadCase{"plain", "[Glyphora]\r\nDef8=Hello\r\n", "Glyphora", "Def8", "Hello"},
        ReadCase{"names without case", "[gLyPhOrA]\r\nDEF8=x\r\n", "Glyphora", "def8", "x"},
        ReadCase{"LF lines", "[S]\na=1\nb=2\n", "S", "b", "2"},
        ReadCase{"last line unended", "[S]\r\na=1\r\nb=2", "S", "b", "2"},
        ReadCase{"blanks and tabs dropped", " \t[ S ]\t\r\n\t a \t= \t x y \t\r\n", "S", "a",
                 "x y"},
        ReadCase{"double quotes removed", "[S]\r\na=\" x \"\r\n", "S", "a", " x "},
        ReadCase{"single quotes removed", "[S]\r\na='x'\r\n", "S", "a", "x"},
        ReadCase{"quotes inside blanks", "[S]\r\na=  \"x\"  \r\n", "S", "a", "x"},
        ReadCase{"only one pair removed", "[S]\r\na=\"\"x\"\"\r\n", "S", "a", "\"x\""},
        ReadCase{"unmatched quotes kept", "[S]\r\na=\"x'\r\n", "S", "a", "\"x'"},
        ReadCase{"lone quote kept", "[S]\r\na=\"\r\n", "S", "a", "\""},
        ReadCase{"empty quotes", "[S]\r\na=\"\"\r\n", "S", "a", ""},
        ReadCase{"empty value", "[S]\r\na=\r\n", "S", "a", ""},
        ReadCase{"value holds =", "[S]\r\na=b=c\r\n", "S", "a", "b=c"},
        ReadCase{"comment not read", "[S]\r\n;a=1\r\n  ; a=2\r\na=3\r\n", "S", "a", "3"},
        ReadCase{"only comment", "[S]\r\n;a=1\r\n", "S", "a", kDefault},
        ReadCase{"key before any section", "a=1\r\n[S]\r\nb=2\r\n", "S", "a", kDefault},
        ReadCase{"key of another section", "[T]\r\na=1\r\n[S]\r\nb=2\r\n", "S", "a", kDefault},
        ReadCase{"first of duplicate sections", "[S]\r\nb=1\r\n[s]\r\na=2\r\n", "S", "a", kDefault},
        ReadCase{"first of duplicate keys", "[S]\r\na=1\r\nA=2\r\n", "S", "a", "1"},
        ReadCase{"line without =", "[S]\r\na\r\n", "S", "a", kDefault},
        ReadCase{"missing section", "[T]\r\na=1\r\n", "S", "a", kDefault},
        ReadCase{"no section at all", "a=1\r\n", "S", "a", kDefault},
        ReadCase{"empty file", "", "S", "a", kDefault},
        ReadCase{"UTF-8", "[S]\r\na=\xc3\xa9t\xc3\xa9 \xe2\x82\xac\r\n", "S", "a",
                 QString::fromUtf8("\xc3\xa9t\xc3\xa9 \xe2\x82\xac")},
        ReadCase{"lone CR lines", "[Glyphora]\rDef8=1\rDef9=2\r", "Glyphora", "Def9", "2"},
        ReadCase{"lone CR after the header only", "[S]\ra=1", "S", "a", "1"},
        ReadCase{"all three line ends", "[S]\r\na=1\rb=2\nc=3", "S", "b", "2"},
        ReadCase{"lone CR ends the line before", "[S]\r\na=1\rb=2\nc=3", "S", "a", "1"},
        ReadCase{"CR CR LF is a lone CR and a CR LF", "[S]\r\r\na=1\r\r\n", "S", "a", "1"},
        ReadCase{"Windows-1252 line", "[Glyphora]\r\nDefSample=Caf\xe9 cr\xe8me\r\n", "Glyphora",
                 "DefSample", QString::fromUtf8("Caf\xc3\xa9 cr\xc3\xa8me")},
        ReadCase{"Windows-1252 high codes", "[S]\r\na=\x80\x93\x9f\r\n", "S", "a",
                 QString::fromUtf8("\xe2\x82\xac\xe2\x80\x9c\xc5\xb8")},
        ReadCase{"each line decoded on its own", "[S]\r\na=\xe9\r\nb=\xc3\xa9\r\n", "S", "b",
                 QString::fromUtf8("\xc3\xa9")},
        ReadCase{"Windows-1252 key name", "[S]\r\nK\xe9y=1\r\n", "S",
                 QString::fromUtf8("K\xc3\xa9y"), "1"}));

TEST(IniFileRead, CutsValuesTo1023Characters) {
    const QString path = freshTestFolder() + "/test.ini";
    const QString emoji = QString::fromUtf8("\xf0\x9f\x98\x80");  // outside the basic plane
    // The limit counts whole characters, not storage units. The emoji takes two UTF-16 units and
    // four UTF-8 bytes, so 1023 of them are 2046 units in the QString; a cut at 1023 units would
    // split a pair.
    for (const QString& character : {QString("x"), QString::fromUtf8("\xc3\xa9"), emoji}) {
        const QString value = character.repeated(1500);
        writeBytes(path, "[S]\r\na=" + value.toUtf8() + "\r\n");
        EXPECT_EQ(IniFile(path).readString("S", "a", kDefault), character.repeated(1023));
    }
    // A value of exactly the limit must come back whole, which catches a cut that is one too
    // short.
    writeBytes(path, "[S]\r\na=" + QByteArray(1023, 'y') + "\r\n");
    EXPECT_EQ(IniFile(path).readString("S", "a", kDefault), QString(1023, u'y'));
}

// A read has no way to report failure: a missing file and a path that is a folder look to the
// caller just like a missing key.
TEST(IniFileRead, MissingOrUnreadableFileGivesTheDefault) {
    const QString folder = freshTestFolder();
    EXPECT_EQ(IniFile(folder + "/missing.ini").readString("S", "a", kDefault), kDefault);
    EXPECT_EQ(IniFile(folder).readString("S", "a", kDefault), kDefault);  // a folder
}

// Holds the whole file before and after the write, so a case also fails when a line other than the
// edited one changes by a single byte.
struct WriteCase {
    const char* what;
    QByteArray before;
    QString key;
    QString value;
    QByteArray after;
};

class IniFileWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(IniFileWrite, EditsOneKeyAndKeepsEveryOtherLine) {
    const WriteCase& c = GetParam();
    const QString path = freshTestFolder() + "/test.ini";
    writeBytes(path, c.before);
    ASSERT_TRUE(IniFile(path).writeString("Glyphora", c.key, c.value)) << c.what;
    EXPECT_EQ(readBytes(path), c.after) << c.what;
}

// A rewritten line keeps the key's spelling from the file but loses the blanks around it: "  DEF8
// = old " becomes DEF8=new. A new key goes after the section's last key line, or right after the
// header if there is none, so notes below stay below. A line keeps its own line end; one without
// an end, and each new line, gets CR LF, even in a file of LF lines. The value goes in unquoted
// and untrimmed, so by the reading rules outer blanks and one pair of quotes are lost when it is
// read back.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniFileWrite,
    ::testing::Values(
        WriteCase{"replaced in place, spelling kept", "[glyphora]\r\n  DEF8 = old \r\nb=2\r\n",
                  "Def8", "new", "[glyphora]\r\nDEF8=new\r\nb=2\r\n"},
        WriteCase{"value written as given", "[Glyphora]\r\na=1\r\n", "a", "  \"x\" ",
                  "[Glyphora]\r\na=  \"x\" \r\n"},
        WriteCase{"new key after the last key line",
                  "[Glyphora]\r\na=1\r\n; note\r\n\r\n[Other]\r\nb=2\r\n", "c", "3",
                  "[Glyphora]\r\na=1\r\nc=3\r\n; note\r\n\r\n[Other]\r\nb=2\r\n"},
        WriteCase{"new key in a section without keys", "[Glyphora]\r\n; note\r\njunk\r\n", "c", "3",
                  "[Glyphora]\r\nc=3\r\n; note\r\njunk\r\n"},
        WriteCase{"new key after an unended last line", "[Glyphora]\r\na=1", "b", "2",
                  "[Glyphora]\r\na=1\r\nb=2\r\n"},
        WriteCase{"new section at the end", "junk\r\n[Other]\r\nb=2\r\n", "a", "1",
                  "junk\r\n[Other]\r\nb=2\r\n[Glyphora]\r\na=1\r\n"},
        WriteCase{"new section after an unended line", "[Other]\r\nb=2", "a", "1",
                  "[Other]\r\nb=2\r\n[Glyphora]\r\na=1\r\n"},
        WriteCase{"empty file", "", "a", "1", "[Glyphora]\r\na=1\r\n"},
        WriteCase{"LF lines kept, written line keeps its LF", "junk\n[Glyphora]\na=1\nb=2\n", "a",
                  "9", "junk\n[Glyphora]\na=9\nb=2\n"},
        WriteCase{"key before a lone CR, the key after it kept", "[Glyphora]\r\nDef8=1\rDef9=2\r\n",
                  "Def8", "3", "[Glyphora]\r\nDef8=3\rDef9=2\r\n"},
        WriteCase{"key after a lone CR", "[Glyphora]\r\nDef8=1\rDef9=2\r\n", "Def9", "3",
                  "[Glyphora]\r\nDef8=1\rDef9=3\r\n"},
        WriteCase{"CR-only file, new key", "[Glyphora]\ra=1\rb=2\r", "c", "3",
                  "[Glyphora]\ra=1\rb=2\rc=3\r\n"},
        WriteCase{"CR-only file, new section", "[Other]\ra=1", "a", "2",
                  "[Other]\ra=1\r\n[Glyphora]\r\na=2\r\n"},
        WriteCase{"unended last key written with its line end", "[Glyphora]\r\na=1", "a", "2",
                  "[Glyphora]\r\na=2\r\n"},
        WriteCase{"unended last LF key written with CR LF", "[Glyphora]\na=1\nb=1", "b", "2",
                  "[Glyphora]\na=1\nb=2\r\n"},
        WriteCase{"Windows-1252 key written in UTF-8, other lines kept",
                  "[Glyphora]\r\nDefSample=Caf\xe9 cr\xe8me\r\nDef8=d\xe9j\xe0\r\n", "DefSample",
                  QString::fromUtf8("Caf\xc3\xa9 cr\xc3\xa8me"),
                  "[Glyphora]\r\nDefSample=Caf\xc3\xa9 cr\xc3\xa8me\r\nDef8=d\xe9j\xe0\r\n"},
        WriteCase{"Windows-1252 key name keeps its spelling in UTF-8", "[Glyphora]\r\nK\xe9y=1\r\n",
                  QString::fromUtf8("K\xc3\xa9Y"), "2", "[Glyphora]\r\nK\xc3\xa9y=2\r\n"},
        WriteCase{"first of duplicate sections", "[Glyphora]\r\na=1\r\n[GLYPHORA]\r\na=2\r\n", "a",
                  "3", "[Glyphora]\r\na=3\r\n[GLYPHORA]\r\na=2\r\n"},
        WriteCase{"first of duplicate keys", "[Glyphora]\r\na=1\r\nA=2\r\n", "a", "3",
                  "[Glyphora]\r\na=3\r\nA=2\r\n"},
        WriteCase{"commented key is not the key", "[Glyphora]\r\n;a=1\r\n", "a", "2",
                  "[Glyphora]\r\na=2\r\n;a=1\r\n"},
        WriteCase{"bytes that are no UTF-8 kept", "\xff\xfe junk \x80\r\n[Glyphora]\r\na=1\r\n",
                  "a", "\xc3\xa9", "\xff\xfe junk \x80\r\n[Glyphora]\r\na=\xc3\xa9\r\n"}));

// A missing file is no error for a write as long as its folder exists; a missing folder is one.
TEST(IniFileWrite, NewFileIsSectionAndKey) {
    const QString path = freshTestFolder() + "/new.ini";
    ASSERT_TRUE(IniFile(path).writeString("Glyphora", "Def8", "Hello"));
    EXPECT_EQ(readBytes(path), QByteArray("[Glyphora]\r\nDef8=Hello\r\n"));
}

TEST(IniFileWrite, ReplacesTheFileByRenamingANewOne) {
    const QString folder = freshTestFolder();
    const QString path = folder + "/test.ini";
    const QByteArray old = "[Glyphora]\r\na=1\r\n";
    writeBytes(path, old);
    // A second name for the old file: a rewrite in place would change it too.
    ASSERT_EQ(::link(QFile::encodeName(path).constData(),
                     QFile::encodeName(folder + "/old-link").constData()),
              0);
    // The inode number identifies the file behind the name; a different number after the write
    // means that the name now points to a new file.
    const ino_t before = inodeOf(path);

    ASSERT_TRUE(IniFile(path).writeString("Glyphora", "a", "2"));

    EXPECT_EQ(readBytes(path), QByteArray("[Glyphora]\r\na=2\r\n"));
    EXPECT_EQ(readBytes(folder + "/old-link"), old);
    EXPECT_NE(inodeOf(path), before);
    // Just the two expected names are left, so the write has cleaned up the temporary file it
    // renamed.
    EXPECT_EQ(folderEntries(folder), QStringList({"old-link", "test.ini"}));
}

TEST(IniFileWrite, FailsWhenThePathCannotHoldAFile) {
    const QString folder = freshTestFolder();
    writeBytes(folder + "/plain", "not a folder");
    QDir(folder).mkdir("sub");
    // Three different obstacles: the path is itself a folder, its parent is a plain file, and its
    // parent does not exist. The last one shows that a write makes no folders. Each must give
    // false and not an exception.
    for (const QString& path :
         {folder + "/sub", folder + "/plain/test.ini", folder + "/missing/test.ini"}) {
        EXPECT_FALSE(IniFile(path).writeString("Glyphora", "a", "1")) << path.toStdString();
    }
    EXPECT_TRUE(QFileInfo(folder + "/sub").isDir());
    EXPECT_EQ(readBytes(folder + "/plain"), QByteArray("not a folder"));
    EXPECT_EQ(folderEntries(folder), QStringList({"plain", "sub"}));
}

TEST(IniFileWrite, FailsInAReadOnlyFolderAndKeepsTheFile) {
    test::OpenFolder folder;
    const QString path = folder.filePath("test.ini");
    const QByteArray old = "[Glyphora]\r\na=1\r\n";
    writeBytes(path, old);
    // Mode 0555 forbids new names in the folder. The file's own mode is left alone, so the refusal
    // comes from the folder, where the new file would have to be made and renamed.
    folder.setMode(0555);

    // Root could write in spite of the mode, so the child drops those rights first. It also reads
    // the key back after the refused write, as reading must still work in a folder that takes no
    // changes.
    const test::ChildOutcome outcome = test::runInChild([&] {
        if (!test::dropRootPrivileges()) {
            return std::string(test::kCannotDropPrivileges);
        }
        const bool written = IniFile(path).writeString("Glyphora", "a", "2");
        const bool readable = IniFile(path).readString("Glyphora", "a", kDefault) == "1";
        return std::string(written ? "written" : "refused") + (readable ? " readable" : "");
    });

    // Without dropped rights the child has tried nothing, so the test is skipped and not counted
    // as passed.
    if (outcome.output == test::kCannotDropPrivileges) {
        GTEST_SKIP() << outcome.output;
    }
    EXPECT_EQ(outcome.output, "refused readable");
    EXPECT_EQ(readBytes(path), old);
    EXPECT_EQ(folderEntries(folder.path()), QStringList({"test.ini"}));
}

// The file size limit lets 4096 bytes of the new file be written: for the longer value the
// write itself fails, for the shorter one the last flush of the write buffer.
class IniFileWriteMidway : public ::testing::TestWithParam<int> {};

TEST_P(IniFileWriteMidway, FailedWriteKeepsTheOldFile) {
    const QString folder = freshTestFolder();
    const QString path = folder + "/test.ini";
    const QByteArray old = "[Glyphora]\r\na=1\r\n";
    writeBytes(path, old);

    const test::ChildOutcome outcome = test::runInChild([&] {
        // Set in the child so that the limit ends with it and the parent's own files are not
        // affected.
        if (!test::limitFileSize(4096)) {
            return std::string("no limit");
        }
        const bool written = IniFile(path).writeString("Glyphora", "a", QString(GetParam(), u'z'));
        return std::string(written ? "written" : "refused");
    });

    // A failure must come back as false from writeString, also when it shows only at the last
    // flush; ignoring that result would rename a cut file over the good one.
    EXPECT_EQ(outcome.output, "refused");
    EXPECT_EQ(readBytes(path), old);
    EXPECT_EQ(folderEntries(folder), QStringList({"test.ini"}));
}

// Around the value the file holds 16 more bytes: 12 for the header line, 2 for "a=" and 2 for the
// line end. So 4090 characters make 4106 bytes, just 10 past the limit, although the value alone
// would fit.
INSTANTIATE_TEST_SUITE_P(ValueLengths, IniFileWriteMidway, ::testing::Values(100000, 8000, 4090));

// A writer killed at any moment leaves the old file or the new one, whole.
TEST(IniFileWrite, KilledWriterLeavesTheOldOrTheNewFile) {
    const QString folder = freshTestFolder();
    const QString path = folder + "/test.ini";
    // A value of one mebibyte makes each write long enough for a kill to have a fair chance of
    // landing inside it. The two values differ in every character, so a mixture of both would
    // match neither file.
    const QString valueA(1 << 20, u'a');
    const QString valueB(1 << 20, u'b');
    const QByteArray fileA = "[Glyphora]\r\nParaText=" + valueA.toUtf8() + "\r\n";
    const QByteArray fileB = "[Glyphora]\r\nParaText=" + valueB.toUtf8() + "\r\n";
    writeBytes(path, fileA);

    int seenA = 0;
    int seenB = 0;
    // The delay before the kill grows by 997 microseconds a round and wraps at 15000: round 15
    // waits 14955, round 16 only 952. The kills thus fall at different points of a write.
    for (int round = 0; round < 24; ++round) {
        // Lets the parent wait until the child has finished its first write, so that the kill does
        // not merely hit a process that is still starting.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(ready[0]);
            IniFile file(path);
            // Has no way out, so the child never goes on into the parent's part of the test; it
            // ends by the kill alone.
            for (int i = 0;; ++i) {
                file.writeString("Glyphora", "ParaText", i % 2 == 0 ? valueB : valueA);
                if (i == 0) {
                    [[maybe_unused]] const ssize_t n = ::write(ready[1], "w", 1);
                }
            }
        }
        ::close(ready[1]);
        char byte = 0;
        // The parent has already closed its own writing end, so if the child dies early, read
        // returns 0 and the assertion fails instead of waiting for ever.
        ASSERT_EQ(::read(ready[0], &byte, 1), 1) << "the writer made no first write";
        ::close(ready[0]);
        ::usleep(static_cast<useconds_t>(round * 997 % 15000));  // spread over several writes
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);

        // Read only after waitpid has returned, when the writer is gone and can no longer replace
        // the file.
        const QByteArray now = readBytes(path);
        ASSERT_TRUE(now == fileA || now == fileB)
            << "round " << round << ": a broken file of " << now.size() << " bytes";
        (now == fileA ? seenA : seenB) += 1;
    }
    // Recorded and not checked, since timing decides which of the two files a round finds.
    RecordProperty("old", seenA);
    RecordProperty("new", seenB);
}

// Two runs of the program writing other keys of the settings file at the same time: every key
// either wrote is in it afterwards.
TEST(IniFileWrite, WritersAtTheSameTimeLoseNoKey) {
    const QString path = freshTestFolder() + "/test.ini";
    writeBytes(path, "[Glyphora]\r\nKept=1\r\n");
    constexpr int kWriters = 2;
    constexpr int kKeys = 60;
    // Writer 1 with number 5 gives W1K5; the writer's number in the name keeps the two sets of
    // keys apart.
    const auto key = [](int writer, int i) { return QString("W%1K%2").arg(writer).arg(i); };

    // Each write replaces the whole file, so reading the old text and renaming the new one must
    // happen under one lock. Otherwise both writers could start from the same text, and the later
    // rename would drop the key the other had just added.
    const int failed = test::runTogetherInChildren(kWriters, [&](int writer) {
        IniFile file(path);
        bool written = true;
        for (int i = 0; i < kKeys && written; ++i) {
            written = file.writeString("Glyphora", key(writer, i), QString::number(i));
        }
        return written;
    });

    ASSERT_EQ(failed, 0);
    const IniFile file(path);
    EXPECT_EQ(file.readString("Glyphora", "Kept", kDefault), "1");
    for (int writer = 0; writer < kWriters; ++writer) {
        for (int i = 0; i < kKeys; ++i) {
            EXPECT_EQ(file.readString("Glyphora", key(writer, i), kDefault), QString::number(i));
        }
    }
    // The header and Kept make 2 lines and the writers add 2 times 60, so 122 line ends. A key
    // written twice would pass the reads above but not this count.
    EXPECT_EQ(readBytes(path).count("\r\n"), 2 + kWriters * kKeys);
}

// While another run holds the file's change lock past the wait, a write says so and changes
// nothing.
TEST(IniFileWrite, ALockHeldPastTheWaitStopsTheWriteWithTheMessage) {
    const QString path = freshTestFolder() + "/test.ini";
    writeBytes(path, "[Glyphora]\r\na=1\r\n");
    // Held by the parent until the end of the test, so the child meets the lock as a second copy
    // of the program would.
    const ChangeLock held(path);
    ASSERT_TRUE(held.held());

    // Being locked out is reported differently from other failures: as a GlyphoraError and not as
    // false. The child returns the exception's text, so a plain "refused" would fail the
    // comparison.
    const test::ChildOutcome outcome = test::runInChild([&] {
        try {
            return std::string(IniFile(path).writeString("Glyphora", "a", "2") ? "written"
                                                                               : "refused");
        } catch (const GlyphoraError& e) {
            return e.text().toStdString();
        }
    });

    EXPECT_EQ(settingsBusyMessage(path), "The settings file " + path +
                                             " is being changed by another copy of Glyphora; "
                                             "try again.");
    EXPECT_EQ(outcome.output, settingsBusyMessage(path).toStdString());
    EXPECT_EQ(readBytes(path), "[Glyphora]\r\na=1\r\n");
}

// Nothing holds the file open between calls.
TEST(IniFile, ReleasesTheFileAfterEachCall) {
    const QString path = freshTestFolder() + "/test.ini";
    IniFile file(path);
    ASSERT_TRUE(file.writeString("Glyphora", "a", "1"));
    ASSERT_EQ(file.readString("Glyphora", "a", kDefault), "1");
    // The links in /proc/self/fd show resolved paths, so the file's path must be resolved too, or
    // a symbolic link in the test folder's path would hide a match.
    const QString target = QFileInfo(path).canonicalFilePath();
    for (const QFileInfo& fd : QDir("/proc/self/fd").entryInfoList(QDir::System | QDir::Files)) {
        EXPECT_NE(fd.symLinkTarget(), target);
    }
}

}  // namespace
}  // namespace glyphora
