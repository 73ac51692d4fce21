// The argument rules of ShellFileOperation and its answer.

#include "install/shell_file_operation.h"

#include <gtest/gtest.h>

#include <QDir>

#include "support/test_files.h"

namespace glyphora {
namespace {

using test::folderEntries;
using test::freshTestFolder;

TEST(ShellFileRequestRules, OnlyTheFourOperationCodesAreAccepted) {
    // 0 and 5 lie directly beside the valid codes, which run from 1 to 4 in the Win32 interface.
    for (int operation : {-1, 0, 5, 0x1000}) {
        EXPECT_FALSE(makeShellFileRequest({"/a.ttf"}, {"/b.ttf"}, operation, 0x14)) << operation;
    }
    for (int operation : {FO_MOVE, FO_COPY, FO_DELETE, FO_RENAME}) {
        const auto request = makeShellFileRequest({"/a.ttf"}, {"/b.ttf"}, operation, 0x14);
        ASSERT_TRUE(request) << operation;
        EXPECT_EQ(request->operation, operation);
    }
}

TEST(ShellFileRequestRules, PathsAreHandedOverInListForm) {
    const auto request =
        makeShellFileRequest({"/in/a.ttf", "/in/é.ttf"}, {"/out/a.ttf"}, FO_COPY, 0x14);
    ASSERT_TRUE(request);
    // Each path ends with a null and one more null ends the list: 10 + 11 + 1 = 22 bytes, with é
    // taking two in UTF-8. The length is given because a QByteArray made from the text alone would
    // stop at the first null.
    EXPECT_EQ(request->from, QByteArray("/in/a.ttf\0/in/\xc3\xa9.ttf\0\0", 22));
    EXPECT_EQ(request->to, QByteArray("/out/a.ttf\0\0", 12));

    const auto noDestination = makeShellFileRequest({"/in/a.ttf"}, {}, FO_DELETE, 0);
    ASSERT_TRUE(noDestination);
    // No destination gives an empty array, not a list of bare nulls. A missing source, by
    // contrast, refuses the whole request.
    EXPECT_TRUE(noDestination->to.isEmpty());
    EXPECT_FALSE(makeShellFileRequest({}, {"/out/a.ttf"}, FO_COPY, 0x14)) << "no source";
}

// The bit taken out is 0x20, and the others pass unchanged: 0x34 becomes 0x14 and 0xFFFF becomes
// 0xFFDF. A value without the bit, such as 0x14, stays as it is.
TEST(ShellFileRequestRules, TheNameMappingFlagIsAlwaysCleared) {
    struct Case {
        std::uint16_t given;
        std::uint16_t handedOver;
    };
    for (const Case& c :
         {Case{0x14, 0x14}, Case{0x34, 0x14}, Case{0x20, 0x00}, Case{0xFFFF, 0xFFDF}}) {
        EXPECT_EQ(makeShellFileRequest({"/a"}, {"/b"}, FO_COPY, c.given)->flags, c.handedOver)
            << c.given;
    }
}

TEST(ShellFileOperationTest, TellsWhetherTheCopySucceeded) {
    const QString root = freshTestFolder();
    test::writeBytes(root + "/a.ttf", "font bytes");
    QDir().mkpath(root + "/fonts");

    EXPECT_TRUE(ShellFileOperation({root + "/a.ttf"}, {root + "/fonts/a.ttf"}, FO_COPY, 0x14));
    EXPECT_FALSE(
        ShellFileOperation({root + "/missing.ttf"}, {root + "/fonts/m.ttf"}, FO_COPY, 0x14));
    EXPECT_FALSE(ShellFileOperation({root + "/a.ttf"}, {root + "/fonts/b.ttf"}, 7, 0x14))
        << "refused before the shell is asked";
    // Looks at the folder after all three calls: the copy arrived, and neither the failed nor the
    // refused one left a file behind.
    EXPECT_EQ(folderEntries(root + "/fonts"), QStringList{"a.ttf"});
}

}  // namespace
}  // namespace glyphora
