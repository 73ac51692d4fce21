/*
 * Checks that each print job gets a PDF name of its own, built from the date, the time to the
 * second and a four-digit count. The name is claimed by a file on disk, which is why a later run
 * can see which counts are taken. The tests hand in a fixed time instead of the clock, so the
 * exact names can be compared.
 */
#include "platform/print_file_namer.h"

#include <gtest/gtest.h>

#include "support/qt_print.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "support/sealed_environment.h"
#include "system/glyphora_error.h"

namespace glyphora {
namespace {

const QDateTime kMorning(QDate(2024, 3, 9), QTime(8, 5, 7));

QString folderFor(const char* name) {
    return test::SealedEnvironment::instance().makeFolder(QString::fromUtf8(name));
}

QString nameOf(const QString& path) {
    return QFileInfo(path).fileName();
}

TEST(PrintFileNamer, NamesCountTheJobsOfOneSecondAndSortInPrintOrder) {
    // Neither new nor prints exists yet, so the namer has to make both levels before it can
    // reserve a name.
    const PrintFileNamer namer(folderFor("namer-count") + QStringLiteral("/new/prints"));
    QStringList names;
    names << nameOf(namer.reserveNext(kMorning));
    names << nameOf(namer.reserveNext(kMorning));
    names << nameOf(namer.reserveNext(kMorning.addSecs(1)));
    names << nameOf(namer.reserveNext(kMorning.addDays(1)));

    EXPECT_EQ(
        names,
        QStringList({"glyphora-20240309-080507-0001.pdf", "glyphora-20240309-080507-0002.pdf",
                     "glyphora-20240309-080508-0001.pdf", "glyphora-20240310-080507-0001.pdf"}));
    // Plain text order equals print order because every field has a fixed width and the largest
    // unit comes first.
    QStringList sorted = names;
    sorted.sort();
    EXPECT_EQ(sorted, names);
    for (const QString& name : names) {
        EXPECT_TRUE(QFileInfo::exists(QDir(namer.folder()).filePath(name))) << name.toStdString();
    }
}

TEST(PrintFileNamer, FilesOfAnEarlierRunAreNeverReused) {
    const QString folder = folderFor("namer-earlier");
    // Counts 1 to 6 are free, yet the next name is 0008: counting goes on behind the highest
    // number found and does not fill gaps.
    QFile earlier(QDir(folder).filePath(QStringLiteral("glyphora-20240309-080507-0007.pdf")));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier run");
    earlier.close();

    const PrintFileNamer namer(folder);
    EXPECT_EQ(nameOf(namer.reserveNext(kMorning)),
              QStringLiteral("glyphora-20240309-080507-0008.pdf"));
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), QByteArray("earlier run"));
}

TEST(PrintFileNamer, FolderThatCannotBeMadeIsAnError) {
    // An ordinary file stands where a parent folder is needed, so making the folder fails whatever
    // rights the user running the test has.
    const QString blocker = QDir(folderFor("namer-blocked")).filePath(QStringLiteral("file"));
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const PrintFileNamer namer(blocker + QStringLiteral("/prints"));
    try {
        namer.reserveNext(kMorning);
        FAIL() << "no error";
    } catch (const GlyphoraError& error) {
        EXPECT_EQ(error.text(),
                  QStringLiteral("Unable to write to ") + blocker + QStringLiteral("/prints"));
    }
}

TEST(PrintFileNamer, DefaultFolderIsInTheUsersDataFolder) {
    EXPECT_EQ(defaultPrintsFolder(),
              test::SealedEnvironment::instance().dataHome() + QStringLiteral("/glyphora/prints"));
}

}  // namespace
}  // namespace glyphora
