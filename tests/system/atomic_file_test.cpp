// The atomic writer behind the settings file and the registry store, on real files: owner,
// mode and write permission, the write in place in a folder that cannot be written, and the
// removal of what killed writers left.

#include "system/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <string>

#include "support/forked_child.h"
#include "support/test_files.h"
#include "system/ini_file.h"
#include "system/registry_store.h"
#include "system/temporary_files.h"

namespace glyphora {
namespace {

using test::folderEntries;
using test::freshTestFolder;
using test::inodeOf;
using test::readBytes;
using test::writeBytes;

constexpr uid_t kOtherUser = 4321;
constexpr gid_t kOtherGroup = 4322;

struct stat statOf(const QString& path) {
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return st;
}

void setOwnerAndMode(const QString& path, uid_t uid, gid_t gid, mode_t mode) {
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), uid, gid), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

bool isRoot() {
    return ::geteuid() == 0;
}

// A temporary file of the writer's naming for `name` in `folder`, as a writer that was killed
// leaves it: made, written and closed, never renamed.
QString leftoverOf(const QString& folder, const QString& name) {
    QByteArray path;
    const int fd = createTemporaryFile(QFile::encodeName(folder), QFile::encodeName(name), path);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(::write(fd, "half", 4), 4);
    ::close(fd);
    return QFile::decodeName(path);
}

TEST(AtomicFile, ReplacedFileKeepsItsOwnerGroupAndMode) {
    if (!isRoot()) {
        GTEST_SKIP() << "giving a file to another user needs root";
    }
    const QString folder = freshTestFolder();
    for (const mode_t mode : {0600, 0640, 0664, 0606}) {
        const QString path = folder + QString("/file-%1").arg(mode, 0, 8);
        writeBytes(path, "old");
        setOwnerAndMode(path, kOtherUser, kOtherGroup, mode);
        const ino_t before = inodeOf(path);

        ASSERT_TRUE(replaceFileAtomically(path, "new"));

        EXPECT_EQ(readBytes(path), QByteArray("new"));
        EXPECT_NE(inodeOf(path), before) << "replaced by a rename";
        const struct stat st = statOf(path);
        EXPECT_EQ(st.st_uid, kOtherUser);
        EXPECT_EQ(st.st_gid, kOtherGroup);
        EXPECT_EQ(st.st_mode & 07777, mode);
    }
}

// A file without any write permission is not written, not even by root, who could.
TEST(AtomicFile, FileWithoutWritePermissionIsNotWritten) {
    const QString folder = freshTestFolder();
    const QString path = folder + "/read-only";
    writeBytes(path, "old");
    if (isRoot()) {
        setOwnerAndMode(path, kOtherUser, kOtherGroup, 0444);
    } else {
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);
    }
    const ino_t before = inodeOf(path);

    EXPECT_FALSE(replaceFileAtomically(path, "new"));

    EXPECT_EQ(readBytes(path), QByteArray("old"));
    EXPECT_EQ(inodeOf(path), before);
    EXPECT_EQ(statOf(path).st_mode & 07777, 0444u);
    EXPECT_EQ(folderEntries(folder), QStringList({"read-only"}));
}

// In a folder that cannot be written, a file that can be is written in place.
TEST(AtomicFile, WritableFileInAFolderThatIsNotIsWrittenInPlace) {
    if (!isRoot()) {
        GTEST_SKIP() << "giving the file to the child's user needs root";
    }
    test::OpenFolder folder;
    const QString path = folder.filePath("GLYPHORA.INI");
    writeBytes(path, "[Glyphora]\r\nDef8=a rather long old value\r\nDef9=2\r\n");
    constexpr uid_t kNobody = 65534;
    setOwnerAndMode(path, kNobody, kNobody, 0640);
    const ino_t before = inodeOf(path);
    folder.setMode(0555);

    const test::ChildOutcome outcome = test::runInChild([&] {
        if (!test::dropRootPrivileges()) {
            return std::string(test::kCannotDropPrivileges);
        }
        return std::string(IniFile(path).writeString("Glyphora", "Def8", "1") ? "written"
                                                                              : "refused");
    });

    EXPECT_EQ(outcome.output, "written");
    EXPECT_EQ(readBytes(path), QByteArray("[Glyphora]\r\nDef8=1\r\nDef9=2\r\n"));
    EXPECT_EQ(inodeOf(path), before);
    EXPECT_EQ(statOf(path).st_uid, kNobody);
    EXPECT_EQ(statOf(path).st_mode & 07777, 0640u);
    EXPECT_EQ(folderEntries(folder.path()), QStringList({"GLYPHORA.INI"}));
}

TEST(AtomicFile, NewFileIsMadeWhereNoneWas) {
    const QString folder = freshTestFolder();
    ASSERT_TRUE(replaceFileAtomically(folder + "/new", "bytes"));
    EXPECT_EQ(readBytes(folder + "/new"), QByteArray("bytes"));
    EXPECT_EQ(folderEntries(folder), QStringList({"new"}));
}

// A symbolic link stays a link; the file it points to gets the new bytes.
TEST(AtomicFile, SymbolicLinkIsFollowed) {
    const QString folder = freshTestFolder();
    writeBytes(folder + "/target", "old");
    ASSERT_EQ(::symlink("target", QFile::encodeName(folder + "/link").constData()), 0);
    ASSERT_TRUE(replaceFileAtomically(folder + "/link", "new"));
    EXPECT_EQ(QFileInfo(folder + "/link").symLinkTarget(), folder + "/target");
    EXPECT_EQ(readBytes(folder + "/target"), QByteArray("new"));
}

// Names of the writer's own temporary files: the file's name, a dot, six letters and digits
// with an upper-case letter, a lower-case letter and a digit among them.
TEST(TemporaryNames, AreTheFileNameWithASuffixOfTheirOwnForm) {
    EXPECT_TRUE(isTemporaryNameFor("GLYPHORA.INI.aB3dEf", "GLYPHORA.INI"));
    EXPECT_TRUE(isTemporaryNameFor("registry.json.9zZ000", "registry.json"));
    for (const char* entry :
         {"GLYPHORA.INI.backup", "GLYPHORA.INI.BAK001", "GLYPHORA.INI.Backup", "GLYPHORA.INI.old12",
          "GLYPHORA.INI.aB3dEfG", "GLYPHORA.INI.aB3-Ef", "GLYPHORA.INI", "GLYPHORA.INIaB3dEf",
          "OTHER.INI.aB3dEf", ".GLYPHORA.INI.aB3dEf"}) {
        EXPECT_FALSE(isTemporaryNameFor(entry, "GLYPHORA.INI")) << entry;
    }
    EXPECT_EQ(fileOfTemporaryName(".Sans.ttf.Qw3rtY"), QByteArray(".Sans.ttf"));
    EXPECT_EQ(fileOfTemporaryName(".uuid"), QByteArray());

    const QString folder = freshTestFolder();
    for (int i = 0; i < 50; ++i) {
        const QString made = leftoverOf(folder, "GLYPHORA.INI");
        EXPECT_TRUE(
            isTemporaryNameFor(QFile::encodeName(QFileInfo(made).fileName()), "GLYPHORA.INI"))
            << made.toStdString();
    }
}

// The next write of a file removes what writers of that file left; a user's own copies, the
// leftovers of other files and a temporary file that a writer still holds stay.
TEST(AtomicFile, WriteRemovesTheLeftoversOfItsFile) {
    const QString folder = freshTestFolder();
    const QString path = folder + "/GLYPHORA.INI";
    writeBytes(path, "[Glyphora]\r\na=1\r\n");
    leftoverOf(folder, "GLYPHORA.INI");
    leftoverOf(folder, "GLYPHORA.INI");
    const QString otherFiles = leftoverOf(folder, "OTHER.INI");
    writeBytes(folder + "/GLYPHORA.INI.backup", "the user's copy");
    QByteArray held;
    const int holder = createTemporaryFile(QFile::encodeName(folder), "GLYPHORA.INI", held);
    ASSERT_GE(holder, 0);

    ASSERT_TRUE(IniFile(path).writeString("Glyphora", "a", "2"));

    QStringList kept{"GLYPHORA.INI", "GLYPHORA.INI.backup", QFileInfo(held).fileName(),
                     QFileInfo(otherFiles).fileName()};
    kept.sort();
    EXPECT_EQ(folderEntries(folder), kept);
    ::close(holder);
    ASSERT_TRUE(IniFile(path).writeString("Glyphora", "a", "3"));
    EXPECT_EQ(folderEntries(folder), QStringList({"GLYPHORA.INI", "GLYPHORA.INI.backup",
                                                  QFileInfo(otherFiles).fileName()}));
    EXPECT_EQ(readBytes(path), QByteArray("[Glyphora]\r\na=3\r\n"));
}

TEST(AtomicFile, RegistryWriteRemovesTheLeftoversOfTheStore) {
    const QString folder = freshTestFolder();
    RegistryStore store(folder + "/registry.json");
    ASSERT_TRUE(store.createKey(kHkeyLocalMachine, kNtFontsKey));
    leftoverOf(folder, "registry.json");
    ASSERT_TRUE(store.writeString(kHkeyLocalMachine, kNtFontsKey, "A (True Type)", "a.ttf"));
    EXPECT_EQ(folderEntries(folder), QStringList({"registry.json"}));
}

// A writer killed between making its temporary file and renaming it leaves that file; the next
// write of the same file removes it.
TEST(AtomicFile, LeftoverOfAKilledWriterGoesAtTheNextWrite) {
    const QString folder = freshTestFolder();
    const QString path = folder + "/GLYPHORA.INI";
    writeBytes(path, "[Glyphora]\r\nParaText=old\r\n");
    const QString longValue(64 << 20, u'x');  // long enough to be caught while it is written

    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        IniFile(path).writeString("Glyphora", "ParaText", longValue);
        ::_exit(0);
    }
    bool seen = false;
    for (int i = 0; i < 20000 && !seen; ++i) {
        for (const QString& entry : folderEntries(folder)) {
            seen = seen || isTemporaryNameFor(QFile::encodeName(entry), "GLYPHORA.INI");
        }
        if (!seen) {
            ::usleep(100);
        }
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    ASSERT_TRUE(seen) << "the writer was not caught with its temporary file";
    ASSERT_EQ(folderEntries(folder).size(), 2) << "the killed writer left its temporary file";

    ASSERT_TRUE(IniFile(path).writeString("Glyphora", "Def8", "1"));

    EXPECT_EQ(folderEntries(folder), QStringList({"GLYPHORA.INI"}));
    const QByteArray now = readBytes(path);
    EXPECT_TRUE(now == "[Glyphora]\r\nParaText=old\r\nDef8=1\r\n" ||
                now == "[Glyphora]\r\nParaText=" + longValue.toUtf8() + "\r\nDef8=1\r\n");
}

}  // namespace
}  // namespace glyphora
