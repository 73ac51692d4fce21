// Where the program finds its help document and keeps its settings file: beside itself, or, for
// an installed program, in the installed data folder and the user's configuration folder.

#include "app/program_files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QDir>
#include <QSet>

#include "support/test_files.h"

namespace glyphora {
namespace {

// The folder is worked out from the path's text: the last folder, bin/, gives way to
// share/glyphora/ under the same prefix, and the closing slash is kept.
TEST(InstalledDataFolder, IsShareGlyphoraBesideTheBinFolder) {
    EXPECT_EQ(installedDataFolder("/usr/bin/"), "/usr/share/glyphora/");
    EXPECT_EQ(installedDataFolder("/opt/g/bin/"), "/opt/g/share/glyphora/");
}

// The check for existence is handed in as a function, so the table alone decides which files there
// are and the disk plays no part.
TEST(HelpDocument, IsLookedForBesideTheProgramFirstThenInTheInstallation) {
    const QString beside = "/p/bin/GLYPHORA.HTML";
    const QString installed = "/p/share/glyphora/GLYPHORA.HTML";
    const struct {
        // The paths for which the handed-in check answers yes.
        QSet<QString> files;
        QString expected;
    } cases[] = {
        {{beside, installed}, beside},
        {{beside}, beside},
        {{installed}, installed},
        {{}, beside},
    };
    // With neither file present the path beside the program is still returned, so a result does
    // not mean that the file exists.
    for (const auto& c : cases) {
        EXPECT_EQ(
            helpDocumentPath("/p/bin/", [&](const QString& p) { return c.files.contains(p); }),
            c.expected)
            << c.files.size();
    }
}

TEST(SettingsPlace, FollowsTheProgramFolder) {
    using P = SettingsPlace;
    // As the rows show, the three facts are in order: a settings file already lies beside the
    // program, its folder can be written to, and the program is installed. The first fact alone
    // decides for BesideProgram; without it the folder must be writable and the program not
    // installed.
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

class SettingsFileOnDisk : public ::testing::Test {
  protected:
    // The configuration folder is only named here, not created, so settingsFileFor has to answer
    // for one that may not exist yet.
    void SetUp() override {
        root = test::freshTestFolder();
        config = root + "/config";
    }
    // Gives back the write permission that a test may have taken from prefix/bin, as a folder left
    // at 0555 could not be emptied by an ordinary user. Where a test made no such folder, chmod
    // fails and its result is ignored.
    void TearDown() override { ::chmod(QFile::encodeName(root + "/prefix/bin").constData(), 0755); }

    // An installed layout: prefix/bin/ and prefix/share/glyphora/GLYPHORA.HTML.
    QString installedProgramFolder() {
        QDir(root).mkpath("prefix/bin");
        QDir(root).mkpath("prefix/share/glyphora");
        test::writeBytes(root + "/prefix/share/glyphora/GLYPHORA.HTML", "<html/>");
        // The closing slash belongs to the value: the tests append a file name to it directly.
        return root + "/prefix/bin/";
    }

    QString root;
    QString config;
};

TEST_F(SettingsFileOnDisk, ABuildFolderKeepsItBesideTheProgram) {
    test::writeBytes(root + "/GLYPHORA.HTML", "<html/>");
    EXPECT_EQ(settingsFileFor(root + "/", config), root + "/GLYPHORA.INI");
}

// Asked twice, first with a writable program folder and then with one set to 0555. The answer must
// not change, because an installed program does not use its own folder even where it could write
// there.
TEST_F(SettingsFileOnDisk, AnInstalledProgramKeepsItInTheConfigurationFolder) {
    const QString program = installedProgramFolder();
    EXPECT_EQ(settingsFileFor(program, config), config + "/glyphora/GLYPHORA.INI");
    ::chmod(QFile::encodeName(program).constData(), 0555);
    EXPECT_EQ(settingsFileFor(program, config), config + "/glyphora/GLYPHORA.INI");
}

// Differs from the test above only in the settings file beside the program, which outweighs the
// installation.
TEST_F(SettingsFileOnDisk, ASettingsFileBesideAnInstalledProgramIsUsed) {
    const QString program = installedProgramFolder();
    test::writeBytes(program + "GLYPHORA.INI", "[Glyphora]\r\n");
    EXPECT_EQ(settingsFileFor(program, config), program + "GLYPHORA.INI");
}

TEST_F(SettingsFileOnDisk, AFolderThatCannotHoldFilesSendsItToTheConfigurationFolder) {
    // A plain file stands where the folder should be. Nothing can be written below it even by the
    // superuser, whom permission bits would not stop.
    test::writeBytes(root + "/plain", "x");
    EXPECT_EQ(settingsFileFor(root + "/plain/", config), config + "/glyphora/GLYPHORA.INI");
}

}  // namespace
}  // namespace glyphora
