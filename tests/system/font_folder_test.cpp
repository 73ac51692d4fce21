// The folder and file lists' view of a folder: the TrueType files by name without regard to
// case, subfolders, folders that cannot be read, and the chain from a volume's root.

#include "system/font_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>

#include "support/forked_child.h"
#include "support/test_files.h"

namespace glyphora {
namespace {

using test::freshTestFolder;
using test::writeBytes;

// The names carry the rules: the ending counts in either case, a hidden file and a name that only
// contains .ttf stay out, and so does a folder whose name ends in .ttf. A.ttf and a.ttf need a
// file system that tells case apart. They compare equal without case, yet A.ttf must come first
// although a.ttf was written first.
TEST(FontFolder, ListsTrueTypeFilesWithoutRegardToCaseSortedByName) {
    const QString folder = freshTestFolder();
    for (const char* name :
         {"b.TTF", "a.ttf", "C.Ttf", "not.ttf.bak", "readme.txt", ".hidden.ttf", "A.ttf"}) {
        writeBytes(folder + "/" + name, "x");
    }
    QDir(folder).mkdir("folder.ttf");
    // The link's target is relative, so it resolves inside the test folder to the plain file
    // a.ttf, and the link is listed under its own name.
    ASSERT_EQ(::symlink("a.ttf", QFile::encodeName(folder + "/link.ttf").constData()), 0);
    EXPECT_EQ(FontFileNames(folder), QStringList({"A.ttf", "a.ttf", "b.TTF", "C.Ttf", "link.ttf"}));
}

// One name tried against a list of masks; a match with one mask is enough.
struct MaskCase {
    const char* name;
    const char* masks;  // separated by ";"
    bool matches;
};

class NameMasks : public ::testing::TestWithParam<MaskCase> {};

// Empty parts are dropped on splitting, so the mask text "" becomes an empty list, which matches
// no name.
TEST_P(NameMasks, MatchTheWholeNameWithoutRegardToCase) {
    const MaskCase& c = GetParam();
    EXPECT_EQ(NameMatchesMasks(QString::fromUtf8(c.name),
                               QString::fromUtf8(c.masks).split(u';', Qt::SkipEmptyParts)),
              c.matches)
        << c.name << " against " << c.masks;
}

// A star may stand for no characters at all, so .ttf matches *.ttf and the empty name matches *.
// The dot is an ordinary character, so noext fails against *.*. For aXbXb against *b*b the match
// must not settle on the first b and stop there: the last b of the mask has to reach the end of
// the name.
INSTANTIATE_TEST_SUITE_P(
    Cases, NameMasks,
    ::testing::Values(MaskCase{"Sample.TTF", "*.ttf", true}, MaskCase{"sample.ttf.bak", "*.ttf", false},
                      MaskCase{".ttf", "*.ttf", true}, MaskCase{"ttf", "*.ttf", false},
                      MaskCase{"a.otc", "*.ttc;*.otc", true}, MaskCase{"a.ttc", "*.ttc;*.otc", true},
                      MaskCase{"a.otf", "*.ttc;*.otc", false}, MaskCase{"a.otf", "", false},
                      MaskCase{"noext", "*.*", false}, MaskCase{"x.y", "*.*", true},
                      MaskCase{"a.ttf", "?.ttf", true}, MaskCase{"ab.ttf", "?.ttf", false},
                      MaskCase{"a.b.ttf.ttf", "*.ttf", true}, MaskCase{"aXbXb", "*b*b", true},
                      MaskCase{"aXbXc", "*b*b", false}, MaskCase{"Ä.TTF", "ä.ttf", true},
                      MaskCase{"", "*", true}, MaskCase{"a", "**", true}));

TEST(FontFolder, ListsSubfoldersWithoutHiddenOnesSortedByName) {
    const QString folder = freshTestFolder();
    for (const char* name : {"zeta", "Alpha", "beta", ".cache"}) {
        QDir(folder).mkdir(name);
    }
    writeBytes(folder + "/file", "x");
    // Links are followed: to a folder listed, to a file or nowhere not.
    QFile::link(folder + "/zeta", folder + "/link");
    QFile::link(folder + "/file", folder + "/file link");
    QFile::link(folder + "/gone", folder + "/broken");
    EXPECT_EQ(SubfolderNames(folder), QStringList({"Alpha", "beta", "link", "zeta"}));
}

// Both lists are empty for a missing folder just as for an empty one, so FolderCanBeRead is what
// tells the two apart.
TEST(FontFolder, AFolderThatIsNotThereListsNothing) {
    const QString missing = freshTestFolder() + "/missing";
    EXPECT_FALSE(FolderCanBeRead(missing));
    EXPECT_TRUE(FontFileNames(missing).isEmpty());
    EXPECT_TRUE(SubfolderNames(missing).isEmpty());
    EXPECT_TRUE(FolderCanBeRead(freshTestFolder()));
}

TEST(FontFolder, AFolderWithoutReadPermissionListsNothing) {
    const test::OpenFolder folder;
    writeBytes(folder.filePath("font.ttf"), "x");
    QDir(folder.path()).mkdir("sub");
    // Mode 0311 leaves the owner write and search rights but takes away reading, so the folder can
    // be entered while its names cannot be listed.
    folder.setMode(0311);
    // Root passes permission checks whatever the mode says, so the calls run in a child that gives
    // up root first and hands its three results back as text.
    const test::ChildOutcome outcome = test::runInChild([&] {
        if (!test::dropRootPrivileges()) {
            return std::string(test::kCannotDropPrivileges);
        }
        return std::to_string(FolderCanBeRead(folder.path())) + " " +
               std::to_string(FontFileNames(folder.path()).size()) + " " +
               std::to_string(SubfolderNames(folder.path()).size());
    });
    ASSERT_TRUE(outcome.exited);
    ASSERT_NE(outcome.output, test::kCannotDropPrivileges);
    EXPECT_EQ(outcome.output, "0 0 0");
}

struct ChainCase {
    QString root;
    QString folder;
    QStringList chain;
};

class FolderChain : public ::testing::TestWithParam<ChainCase> {};

TEST_P(FolderChain, RunsFromTheRootDownToTheFolder) {
    EXPECT_EQ(folderChain(GetParam().root, GetParam().folder), GetParam().chain);
}

// The last case shares the text /media/usb with its root but lies in the sibling folder
// /media/usbx, so a bare prefix comparison would be wrong; the chain falls back to the root alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, FolderChain,
    ::testing::Values(ChainCase{"/", "/", {"/"}},
                      ChainCase{
                          "/", "/usr/share/fonts", {"/", "/usr", "/usr/share", "/usr/share/fonts"}},
                      ChainCase{"/media/usb",
                                "/media/usb/fonts/ttf",
                                {"/media/usb", "/media/usb/fonts", "/media/usb/fonts/ttf"}},
                      ChainCase{"/media/usb", "/media/usb", {"/media/usb"}},
                      ChainCase{"/media/usb", "/media/usbx/fonts", {"/media/usb"}}));

TEST(FontFolder, ChildPathDoesNotDoubleTheRootsSeparator) {
    EXPECT_EQ(childPath("/", "usr"), "/usr");
    EXPECT_EQ(childPath("/usr", "share"), "/usr/share");
}

}  // namespace
}  // namespace glyphora
