// Where the program finds its help document and keeps its settings file: beside itself, or, for
// an installed program, in the installed data folder and the user's configuration folder.

#include "app/program_files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QDir>
#include <QFileInfo>
#include <QSet>

#include "support/test_files.h"

namespace glyphora {
namespace {

// The last folder of the path is exchanged for share/glyphora, so "/opt/g/bin/" gives
// "/opt/g/share/glyphora/". Both the argument and the result end with a slash.
TEST(InstalledDataFolder, IsShareGlyphoraBesideTheBinFolder) {
    EXPECT_EQ(installedDataFolder("/usr/bin/"), "/usr/share/glyphora/");
    EXPECT_EQ(installedDataFolder("/opt/g/bin/"), "/opt/g/share/glyphora/");
}

// The question whether a file exists is passed in as a function, so the rows need no files on
// disk.
TEST(HelpDocument, IsLookedForBesideTheProgramFirstThenInTheInstallation) {
    const QString beside = "/p/bin/GLYPHORA.HTML";
    const QString installed = "/p/share/glyphora/GLYPHORA.HTML";
    const struct {
        // The paths that exist in this row; all others are reported as absent.
        QSet<QString> files;
        QString expected;
    } cases[] = {
        {{beside, installed}, beside},
        {{beside}, beside},
        {{installed}, installed},
        {{}, beside},
    };
    for (const auto& c : cases) {
        // The last row has no file at all and still expects the path beside the program. A
        // returned path is thus no promise that the document exists.
        EXPECT_EQ(
            helpDocumentPath("/p/bin/", [&](const QString& p) { return c.files.contains(p); }),
            c.expected)
            << c.files.size();
    }
}

TEST(SettingsPlace, FollowsTheProgramFolder) {
    using P = SettingsPlace;
    // The three facts are given by position: a settings file already lies beside the program, the
    // folder can be written to, the program is installed. The file's place is beside the program
    // if the first holds, or if the second holds without the third. So {false, true, true} goes to
    // the user's folder although the program's folder is writable, while {true, false, true} stays
    // beside the program.
    const struct {
        SettingsPlaceFacts facts;
        SettingsPlace expected;
        const char* what;
    } cases[] = {
        {{false, true, false}, P::BesideProgram, "a build folder or a copy in a writable folder"},
        {{true, false, false}, P::BesideProgram, "a read-only folder that holds one"},
        {{true, false, true}, P::BesideProgram, "an installation beside which one was put"},
        {{false, false, false}, P::UserConfigFolder, "a read-only folder"},
        {{false, false, true}, P::UserConfigFolder, "an installed program"},
        {{false, true, true}, P::UserConfigFolder, "an installation the user may write to"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(settingsPlace(c.facts), c.expected) << c.what;
    }
}

// An installed layout under `root`: prefix/bin/ and prefix/share/glyphora/GLYPHORA.HTML.
QString installedProgramFolder(const QString& root) {
    // mkpath also makes the missing parent folders, so "prefix" needs no step of its own.
    QDir(root).mkpath("prefix/bin");
    QDir(root).mkpath("prefix/share/glyphora");
    test::writeBytes(root + "/prefix/share/glyphora/GLYPHORA.HTML", "<html/>");
    // Returned with its final slash, since file names are appended to it directly.
    return root + "/prefix/bin/";
}

// A program folder laid out on disk, and the settings file and help document the program finds
// there; both paths relative to the test's folder, whose "config" is the user's configuration
// folder.
struct ProgramFolderCase {
    // The layout is a plain function pointer, so a lambda used for it can capture nothing. It gets
    // the root as an argument, because that folder is known only once the test runs.
    const char* what;
    QString (*layOut)(const QString& root);  // returns the program folder
    const char* settingsFile;
    const char* helpDocument;
};

class ProgramFilesOnDisk : public ::testing::TestWithParam<ProgramFolderCase> {
  protected:
    // The configuration path is derived from the root, so the root has to be set first.
    void SetUp() override {
        root = test::freshTestFolder();
        config = root + "/config";
    }
    // Gives write permission back after the read-only case, so that the folder can be emptied
    // later. In layouts without prefix/bin the call fails, and that is ignored.
    void TearDown() override { ::chmod(QFile::encodeName(root + "/prefix/bin").constData(), 0755); }

    QString root;
    QString config;
};

TEST_P(ProgramFilesOnDisk, AreFoundBesideTheProgramOrWhereTheInstallationPutsThem) {
    const ProgramFolderCase& c = GetParam();
    const QString program = c.layOut(root);
    // Taken before the calls under test and compared again at the end: finding out whether the
    // folder is writable must not leave a file behind.
    const QStringList entries = test::folderEntries(program);

    EXPECT_EQ(settingsFileFor(program, config), root + "/" + c.settingsFile) << c.what;
    // The real file system answers here, and a folder with the document's name would not count as
    // the document.
    EXPECT_EQ(helpDocumentPath(program, [](const QString& p) { return QFileInfo(p).isFile(); }),
              root + "/" + c.helpDocument)
        << c.what;
    EXPECT_EQ(test::folderEntries(program), entries) << c.what << ": nothing is written there";
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, ProgramFilesOnDisk,
    ::testing::Values(
        ProgramFolderCase{"a build folder",
                          [](const QString& root) {
                              // Only the help document is written. The settings path is expected
                              // all the same, so the file need not exist to be given its place.
                              test::writeBytes(root + "/GLYPHORA.HTML", "<html/>");
                              return root + "/";
                          },
                          "GLYPHORA.INI", "GLYPHORA.HTML"},
        ProgramFolderCase{"an installed program", installedProgramFolder,
                          "config/glyphora/GLYPHORA.INI", "prefix/share/glyphora/GLYPHORA.HTML"},
        ProgramFolderCase{"an installed program in a read-only folder",
                          [](const QString& root) {
                              // The folder has to exist before its mode can be changed. Mode 0555
                              // still allows listing and entering it, but not creating files. A
                              // writable installation has the same expected paths, so the row also
                              // holds for the root user, whom the mode does not stop.
                              const QString program = installedProgramFolder(root);
                              ::chmod(QFile::encodeName(program).constData(), 0555);
                              return program;
                          },
                          "config/glyphora/GLYPHORA.INI", "prefix/share/glyphora/GLYPHORA.HTML"},
        ProgramFolderCase{"a settings file beside an installed program",
                          [](const QString& root) {
                              const QString program = installedProgramFolder(root);
                              // An existing settings file outweighs the installation, as in the
                              // row {true, false, true} above. The help document is still taken
                              // from the share folder.
                              test::writeBytes(program + "GLYPHORA.INI", "[Glyphora]\r\n");
                              return program;
                          },
                          "prefix/bin/GLYPHORA.INI", "prefix/share/glyphora/GLYPHORA.HTML"},
        ProgramFolderCase{"a folder that cannot hold files",
                          [](const QString& root) {
                              // The "folder" is really a plain file, so nothing can be created in
                              // it, whatever the user's rights. The help path falls back to the
                              // place beside the program, as when no document exists.
                              test::writeBytes(root + "/plain", "x");
                              return root + "/plain/";
                          },
                          "config/glyphora/GLYPHORA.INI", "plain/GLYPHORA.HTML"}));

}  // namespace
}  // namespace glyphora
