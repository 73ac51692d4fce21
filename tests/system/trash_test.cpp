// The user's trash on real files: the entry a trashed file leaves (its file and its info, with
// the encoded path and the moment), names taken already, symbolic links, and a move that cannot
// be made, which leaves no entry and the file where it was.

#include "system/trash.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

#include "support/test_files.h"
#include "system/file_names.h"

namespace glyphora {
namespace {

using test::folderEntries;
using test::freshTestFolder;
using test::readBytes;
using test::writeBytes;

// The escaping works on the bytes of the file name and not on its characters: é in Café is two
// bytes in UTF-8 and gives %C3%A9, while the lone byte E9 of the undecodable name gives %E9.
// Slashes and dots stay as they are, and % itself becomes %25, so that a decoder cannot take it
// for the start of an escape.
TEST(TrashInfo, PathsAreEncodedByteByByte) {
    const struct {
        QString path;
        QByteArray kept;
    } cases[] = {
        {"/home/a/fonts/Sans.ttf", "/home/a/fonts/Sans.ttf"},
        {"/home/a/my fonts/50%.ttf", "/home/a/my%20fonts/50%25.ttf"},
        {QString::fromUtf8("/f/Café.otf"), "/f/Caf%C3%A9.otf"},
        {decodeFileName("/f/\xE9t\xE9.ttf"), "/f/%E9t%E9.ttf"},  // a name that is no UTF-8
        {"/f/a#b?c&d.ttf", "/f/a%23b%3Fc%26d.ttf"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(trashInfoPath(c.path), c.kept) << c.path.toStdString();
    }
}

TEST(TrashInfo, HoldsThePathAndTheMomentOfDeletion) {
    // Without a time zone given, QDateTime holds local time. The text carries the same clock time
    // with no offset, and single digits are padded: 7 minutes and 9 seconds give 07:09.
    const QDateTime at(QDate(2026, 5, 4), QTime(13, 7, 9));
    EXPECT_EQ(trashInfo("/x/a b.ttf", at),
              "[Trash Info]\nPath=/x/a%20b.ttf\nDeletionDate=2026-05-04T13:07:09\n");
}

TEST(MoveToTrash, LeavesTheFileAndItsInfoInTheTrash) {
    const QString folder = freshTestFolder();
    const QString trash = folder + "/Trash";
    const QString font = folder + "/fonts/One Sans.ttf";
    // Only the font's own folder is made here. The trash with its files and info folders is left
    // for moveToTrash to create.
    QDir().mkpath(folder + "/fonts");
    writeBytes(font, "font bytes");

    const TrashResult result = moveToTrash(font, trash);

    ASSERT_TRUE(result.moved) << result.error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(font));
    EXPECT_EQ(result.trashedPath, trash + "/files/One Sans.ttf");
    EXPECT_EQ(readBytes(result.trashedPath), "font bytes");
    const QByteArray info = readBytes(trash + "/info/One Sans.ttf.trashinfo");
    // The moment comes from the clock during the call, so the comparison stops right before its
    // value.
    EXPECT_TRUE(info.startsWith("[Trash Info]\nPath=" + trashInfoPath(font) + "\nDeletionDate="))
        << info.toStdString();
    EXPECT_EQ(folderEntries(trash + "/info"), QStringList{"One Sans.ttf.trashinfo"});
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(trash).constData(), &st), 0);
    // The mask drops the file type bits. The folder made by moveToTrash must be open to its owner
    // alone.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST(MoveToTrash, ANameTakenInTheTrashKeepsItsEntry) {
    const QString folder = freshTestFolder();
    const QString trash = folder + "/Trash";
    QDir().mkpath(trash + "/files");
    QDir().mkpath(trash + "/info");
    writeBytes(trash + "/files/a.ttf", "older");
    writeBytes(trash + "/info/a.ttf.trashinfo", "[Trash Info]\nPath=/old/a.ttf\n");
    // A name counts as taken when either half of an entry exists. Here a.ttf has both and a.2.ttf
    // only its file, so the first free name is a.3.ttf.
    writeBytes(trash + "/files/a.2.ttf", "a file without its info");
    writeBytes(folder + "/a.ttf", "newer");

    const TrashResult result = moveToTrash(folder + "/a.ttf", trash);

    ASSERT_TRUE(result.moved) << result.error.toStdString();
    EXPECT_EQ(result.trashedPath, trash + "/files/a.3.ttf");
    EXPECT_EQ(readBytes(trash + "/files/a.ttf"), "older");
    EXPECT_EQ(readBytes(trash + "/files/a.2.ttf"), "a file without its info");
    EXPECT_EQ(readBytes(trash + "/files/a.3.ttf"), "newer");
    EXPECT_EQ(folderEntries(trash + "/info"),
              (QStringList{"a.3.ttf.trashinfo", "a.ttf.trashinfo"}));
}

TEST(RestoreFromTrash, PutsTheFileBackAndRemovesItsInfo) {
    const QString folder = freshTestFolder();
    const QString trash = folder + "/Trash";
    writeBytes(folder + "/a.ttf", "font");
    const TrashResult result = moveToTrash(folder + "/a.ttf", trash);
    ASSERT_TRUE(result.moved);

    // A plain rename on POSIX would silently replace this file. The restore has to refuse instead,
    // leaving both the new file and the trashed one untouched.
    writeBytes(folder + "/a.ttf", "a new file in its place");
    EXPECT_FALSE(restoreFromTrash(result.trashedPath, folder + "/a.ttf", trash));
    EXPECT_EQ(readBytes(folder + "/a.ttf"), "a new file in its place");
    EXPECT_EQ(readBytes(result.trashedPath), "font");

    ASSERT_TRUE(QFile::remove(folder + "/a.ttf"));
    // The same call succeeds once the path is free, so the refusal before it must have kept the
    // entry whole.
    EXPECT_TRUE(restoreFromTrash(result.trashedPath, folder + "/a.ttf", trash));
    EXPECT_EQ(readBytes(folder + "/a.ttf"), "font");
    EXPECT_TRUE(folderEntries(trash + "/files").isEmpty());
    EXPECT_TRUE(folderEntries(trash + "/info").isEmpty());
}

TEST(MoveToTrash, MovesALinkAndNotWhatItPointsTo) {
    const QString folder = freshTestFolder();
    writeBytes(folder + "/target.ttf", "elsewhere");
    ASSERT_EQ(::symlink(QFile::encodeName(folder + "/target.ttf").constData(),
                        QFile::encodeName(folder + "/link.ttf").constData()),
              0);

    const TrashResult result = moveToTrash(folder + "/link.ttf", folder + "/Trash");

    ASSERT_TRUE(result.moved);
    EXPECT_EQ(readBytes(folder + "/target.ttf"), "elsewhere");
    // isSymLink looks at the entry itself, so a copy of the target's bytes would fail here.
    EXPECT_TRUE(QFileInfo(result.trashedPath).isSymLink());
}

TEST(MoveToTrash, AFileThatCannotBeMovedStaysAndLeavesNoEntry) {
    const QString folder = freshTestFolder();
    const QString trash = folder + "/Trash";
    // A missing file, and a trash whose files folder is a plain file.
    TrashResult missing = moveToTrash(folder + "/none.ttf", trash);
    EXPECT_FALSE(missing.moved);
    EXPECT_FALSE(missing.error.isEmpty());

    QDir().mkpath(trash + "/info");
    // This needs the failed call above to have left no files folder, since a plain file cannot be
    // written over a folder. The info folder is usable, so only the move itself is blocked.
    writeBytes(trash + "/files", "not a folder");
    writeBytes(folder + "/kept.ttf", "kept");
    const TrashResult blocked = moveToTrash(folder + "/kept.ttf", trash);
    EXPECT_FALSE(blocked.moved);
    // The error must carry the system's reason for the failed move, so errno has to be read before
    // any cleanup call can change it.
    EXPECT_TRUE(blocked.error.contains(QString::fromLocal8Bit(std::strerror(ENOTDIR))))
        << blocked.error.toStdString();
    EXPECT_EQ(readBytes(folder + "/kept.ttf"), "kept");
    // An info file written ahead of the move must be removed again when the move fails. This
    // covers the missing file too, as both calls share one trash.
    EXPECT_TRUE(folderEntries(trash + "/info").isEmpty());
}

}  // namespace
}  // namespace glyphora
