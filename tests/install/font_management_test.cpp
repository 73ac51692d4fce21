// Remove Installed Fonts, Turn Fonts Off and Turn Fonts On over a table of faces, on real files
// in the sealed home: which files may go, the question, the trash and the registry values, and
// what is kept, with why.

#include "install/font_management.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <map>

#include "support/null_font_services.h"
#include "support/scripted_messages.h"
#include "support/test_files.h"
#include "system/turned_off_fonts.h"

namespace glyphora {
namespace {

using test::folderEntries;
using test::freshTestFolder;
using test::readBytes;
using test::ScriptedMessageBoxes;
using test::writeBytes;

// The tests build a Home of real folders, a registry store, a table of faces and scripted message
// boxes, and hand them over as one bundle of services. Each test first sets up files and table
// entries, then calls a planning, removing or turning function, and then reads the results back
// from the folders, the store, the counters in the table and the messages shown. The planning
// tests pass the table and the user folders directly, while the others go through the whole
// bundle. Most of these files hold a few plain bytes and not a font, so what a family contains
// comes from the table.
constexpr char kMachineCollection[] = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// Families with their faces' files; counts the refreshes.
class TableFonts : public test::NullFontServices {
  public:
    // The lower-cased family is the key, so lookups ignore case, and a second call with the same
    // family appends a face to it. Nothing is written to disk here: a test that needs the file
    // must create it itself.
    void add(const QString& family, const QString& file, int index = 0) {
        FaceInfo face;
        face.family = family;
        face.fullName = family;
        face.styleName = "Regular";
        face.file = file;
        face.index = index;
        table_[family.toLower()].push_back(face);
    }
    // The faces, less those of the files turned off in `rules` when it is set, as fontconfig
    // that reads the file leaves them.
    std::vector<FaceInfo> familyFaces(const QString& family) const override {
        // A family that was never added gives an empty list; find is used because operator[] would
        // insert an entry and cannot be called on a const map.
        const auto it = table_.find(family.toLower());
        std::vector<FaceInfo> faces = it == table_.end() ? std::vector<FaceInfo>{} : it->second;
        // The file is read again on each call, so a change written by turning fonts off or on
        // shows in the next lookup without any notification.
        if (!rules.isEmpty()) {
            const std::vector<TurnedOffFont> off = readTurnedOffFonts(rules);
            std::erase_if(faces, [&](const FaceInfo& face) {
                return std::any_of(off.begin(), off.end(),
                                   [&](const TurnedOffFont& f) { return f.file == face.file; });
            });
        }
        return faces;
    }
    // Path of the file of turned-off fonts that familyFaces obeys. While it is empty the table
    // goes on listing each face, like a font system that does not read that file.
    QString rules;
    void notifyFontsChanged(const QString& folder) override { refreshed << folder; }
    bool addFontFile(const QString& path) override {
        ++added[path];
        return true;
    }
    // The count is lowered only while it is above zero, so it cannot go negative: with a count of
    // 1 the first call returns true and leaves 0, and the next returns false and still leaves 0.
    bool removeFontFile(const QString& path) override {
        return added[path] > 0 && --added[path] >= 0;
    }
    int addedCount(const QString& path) const override {
        const auto it = added.find(path);
        return it == added.end() ? 0 : it->second;
    }

    // Adds less withdrawals for each path. A count and not a flag, so that a path added twice
    // needs two withdrawals.
    std::map<QString, int> added;
    void notifyFontRulesChanged() override { ++rulesChanged; }

    // Takes one entry per call, repeats included, so comparing it with a one-item list proves both
    // the folder and that there was a single refresh.
    QStringList refreshed;
    int rulesChanged = 0;

  private:
    std::map<QString, std::vector<FaceInfo>> table_;
};

constexpr char kKey[] = R"(Software\Microsoft\Windows NT\CurrentVersion\Fonts)";

// A home of the test's own: the user's fonts folder, a folder outside it and the registry.
struct Home {
    Home()
        : root(freshTestFolder()),
          fonts(root + "/fonts"),
          outside(root + "/system"),
          services{RegistryStore(root + "/registry.json"),
                   kKey,
                   fonts + "/",
                   table,
                   messages,
                   {fonts},
                   root + "/Trash",
                   root + "/conf.d/90-glyphora-turned-off.conf",
                   {}} {
        // Only the two font folders are made here. The trash and conf.d are left absent, so a test
        // can check that a refused action did not create the trash, and a test that needs conf.d
        // must make it.
        QDir().mkpath(fonts);
        QDir().mkpath(outside);
        services.registry.createKey(kHkeyLocalMachine, kKey);
        // The table obeys the same file that the services write, so faces drop out of it once they
        // are turned off.
        table.rules = services.turnedOffPath;
    }
    // A font file in the fonts folder, with its registry value.
    QString installed(const QString& family, const QString& fileName) {
        // The value holds the bare file name and not the full path: installed("One", "one.ttf")
        // stores "One (True Type)" with the data "one.ttf".
        const QString path = fonts + "/" + fileName;
        writeBytes(path, family.toUtf8());
        services.registry.writeString(kHkeyLocalMachine, kKey, family + " (True Type)", fileName);
        table.add(family, path);
        return path;
    }
    QStringList values() const {
        QStringList names;
        for (const auto& [name, value] : services.registry.readValues(kHkeyLocalMachine, kKey)) {
            names << name;
        }
        return names;
    }

    // Members are initialised in the order they are declared: fonts and outside are built from
    // root, and services from the members above it, so services has to stay last.
    QString root, fonts, outside;
    TableFonts table;
    ScriptedMessageBoxes messages;
    FontManagementServices services;
};

TEST(UserFolderHolding, FollowsNoLinkOutOfTheFolder) {
    Home home;
    const QString inside = home.installed("Inside", "inside.ttf");
    QDir().mkpath(home.fonts + "/sub");
    writeBytes(home.fonts + "/sub/deep.ttf", "x");
    writeBytes(home.outside + "/system.ttf", "x");
    // Three links are made: a file link and a folder link that lead out of the fonts folder, and a
    // link from outside that leads to the fonts folder itself. The first two must be refused and
    // the third accepted.
    ASSERT_EQ(::symlink(QFile::encodeName(home.outside + "/system.ttf").constData(),
                        QFile::encodeName(home.fonts + "/link.ttf").constData()), 0);
    ASSERT_EQ(::symlink(QFile::encodeName(home.outside).constData(),
                        QFile::encodeName(home.fonts + "/linked-folder").constData()), 0);
    ASSERT_EQ(::symlink(QFile::encodeName(home.fonts).constData(),
                        QFile::encodeName(home.root + "/fonts-link").constData()), 0);
    // The path with ".." begins with the fonts folder's own text yet resolves to the outside
    // folder, so a plain comparison of prefixes would wrongly accept it. The missing file shows
    // that a path must exist to be held.
    const struct {
        QString file;
        bool held;
    } cases[] = {
        {inside, true},
        {home.fonts + "/sub/deep.ttf", true},
        {home.root + "/fonts-link/inside.ttf", true},  // the folder itself reached by a link
        {home.outside + "/system.ttf", false},
        {home.fonts + "/link.ttf", false},                 // a link to a file elsewhere
        {home.fonts + "/linked-folder/system.ttf", false},  // a folder that links elsewhere
        {home.fonts + "/../system/system.ttf", false},
        {home.fonts + "/missing.ttf", false},
    };
    for (const auto& c : cases) {
        // An empty result means that no user folder holds the file.
        EXPECT_EQ(!userFolderHolding(c.file, {home.fonts}).isEmpty(), c.held)
            << c.file.toStdString();
    }
}

TEST(PlanRemoval, TakesTheUserFilesAndNamesWhatItKeeps) {
    Home home;
    const QString a = home.installed("Alpha", "alpha.ttf");
    // Alpha now has one file in the user's folder and one outside, so it must appear both among
    // the files to go and among the reasons for keeping.
    home.table.add("Alpha", home.outside + "/alpha-system.ttf");
    writeBytes(home.outside + "/alpha-system.ttf", "x");
    writeBytes(home.outside + "/beta.ttf", "x");
    home.table.add("Beta", home.outside + "/beta.ttf");

    const RemovalPlan plan =
        planRemoval({"Alpha", "Beta", "Gone"}, home.table, home.services.userFolders);

    ASSERT_EQ(plan.files.size(), 1u);
    EXPECT_EQ(plan.files[0].path, a);
    // One reason for each of the three names, in the order they were asked for.
    ASSERT_EQ(plan.keptReasons.size(), 3);
    EXPECT_TRUE(plan.keptReasons[0].contains("\"Alpha\" is not removed: its file lies in " +
                                             home.outside))
        << plan.keptReasons[0].toStdString();
    EXPECT_TRUE(plan.keptReasons[0].contains("Turn Fonts Off"));
    EXPECT_TRUE(plan.keptReasons[1].startsWith("\"Beta\" is not removed"));
    EXPECT_TRUE(plan.keptReasons[2].startsWith("\"Gone\" is not removed: the font system lists "
                                               "no file"));
}

TEST(PlanRemoval, FilesChosenAmongDuplicatesAreAllThatGoes) {
    Home home;
    const QString older = home.installed("Twice", "twice-old.ttf");
    const QString newer = home.fonts + "/twice.ttf";
    writeBytes(newer, "newer");
    home.table.add("Twice", newer);

    // The last argument narrows the plan to the listed files. The newer file could go too, but
    // leaving it out is a choice and not a refusal, so no reason is given for it.
    const RemovalPlan plan = planRemoval({"Twice"}, home.table, home.services.userFolders, {older});

    ASSERT_EQ(plan.files.size(), 1u);
    EXPECT_EQ(plan.files[0].path, older);
    EXPECT_TRUE(plan.keptReasons.isEmpty());
}

TEST(PlanRemoval, ACollectionNamesItsFacesThatWereNotSelected) {
    // The test needs a real collection, so it is skipped on a machine that lacks this one.
    if (!QFileInfo::exists(kMachineCollection)) {
        GTEST_SKIP() << "no " << kMachineCollection;
    }
    Home home;
    const QString copy = home.fonts + "/wqy-microhei.ttc";
    ASSERT_TRUE(QFile::copy(kMachineCollection, copy));
    // Two families share one file and differ in the face index, so removing either one takes the
    // other with it.
    home.table.add("WenQuanYi Micro Hei", copy, 0);
    home.table.add("WenQuanYi Micro Hei Mono", copy, 1);

    const RemovalPlan one =
        planRemoval({"WenQuanYi Micro Hei"}, home.table, home.services.userFolders);
    ASSERT_EQ(one.files.size(), 1u);
    EXPECT_EQ(one.files[0].otherFaces, QStringList{"WenQuanYi Micro Hei Mono"});
    EXPECT_TRUE(removalQuestion(one).contains("this collection also holds WenQuanYi Micro Hei "
                                              "Mono, which go with it"));

    const RemovalPlan both = planRemoval({"WenQuanYi Micro Hei", "WenQuanYi Micro Hei Mono"},
                                         home.table, home.services.userFolders);
    // Two selected families still give one entry, because the plan lists files and not faces; with
    // both selected there is no other face left to warn about.
    ASSERT_EQ(both.files.size(), 1u);
    EXPECT_TRUE(both.files[0].otherFaces.isEmpty());
}

TEST(RemoveInstalledFonts, MovesTheFilesToTheTrashAndDeletesTheirValues) {
    Home home;
    const QString one = home.installed("One", "one.ttf");
    const QString two = home.installed("Two", "two file.ttf");
    const QString three = home.installed("Three", "three.ttf");
    home.table.addFontFile(one);  // installed in this run, so added for it
    home.table.addFontFile(three);
    // One answer is enough: the question uses it, and the closing report is an information box.
    home.messages.answer({true});

    ASSERT_TRUE(removeInstalledFonts({"One", "Two"}, home.services));

    ASSERT_EQ(home.messages.shown().size(), 2u);
    EXPECT_EQ(home.messages.shown()[0].kind, "confirm");
    EXPECT_TRUE(home.messages.shown()[0].text.contains(one));
    EXPECT_TRUE(home.messages.shown()[0].text.contains(two));
    EXPECT_EQ(home.messages.shown()[1].kind, "information");
    EXPECT_TRUE(home.messages.shown()[1].text.startsWith("Moved 2 font files to the trash"));
    EXPECT_EQ(folderEntries(home.fonts), QStringList{"three.ttf"});
    EXPECT_EQ(folderEntries(home.root + "/Trash/files"), (QStringList{"one.ttf", "two file.ttf"}));
    EXPECT_EQ(folderEntries(home.root + "/Trash/info"),
              (QStringList{"one.ttf.trashinfo", "two file.ttf.trashinfo"}));
    // The Path line is percent-encoded, so the space becomes %20. The folder's part is compared
    // unescaped, which holds only while the test folder's path has no characters that need
    // escaping.
    EXPECT_TRUE(readBytes(home.root + "/Trash/info/two file.ttf.trashinfo")
                    .contains("Path=" + QFile::encodeName(home.fonts) + "/two%20file.ttf\n"));
    EXPECT_EQ(home.values(), QStringList{"Three (True Type)"});
    // Both files lie in the same folder, so one refresh covers them.
    EXPECT_EQ(home.table.refreshed, QStringList{home.fonts}) << "refreshed once";
    EXPECT_TRUE(QFileInfo::exists(three));
    EXPECT_EQ(home.table.addedCount(one), 0) << "withdrawn from this run";
    EXPECT_EQ(home.table.addedCount(three), 1);
}

TEST(RemoveInstalledFonts, NoAnswerChangesNothing) {
    Home home;
    home.installed("One", "one.ttf");
    // The whole store is kept as bytes, so that any rewrite with different content would show, not
    // just a lost value.
    const QByteArray store = readBytes(home.services.registry.path());

    // No answer was scripted, and the question then counts as declined.
    EXPECT_FALSE(removeInstalledFonts({"One"}, home.services));

    EXPECT_EQ(folderEntries(home.fonts), QStringList{"one.ttf"});
    EXPECT_EQ(readBytes(home.services.registry.path()), store);
    EXPECT_FALSE(QFileInfo::exists(home.root + "/Trash"));
    EXPECT_TRUE(home.table.refreshed.isEmpty());
}

TEST(RemoveInstalledFonts, OnlyFontsOutsideTheFoldersAskNothingAndSayWhy) {
    Home home;
    writeBytes(home.outside + "/sys.ttf", "x");
    home.table.add("System Sans", home.outside + "/sys.ttf");

    EXPECT_FALSE(removeInstalledFonts({"System Sans"}, home.services));

    // A single box, and not a question: with no file that may go there is nothing to confirm.
    ASSERT_EQ(home.messages.shown().size(), 1u);
    EXPECT_EQ(home.messages.shown()[0].kind, "information");
    EXPECT_TRUE(home.messages.shown()[0].text.contains(home.outside));
    EXPECT_TRUE(QFileInfo::exists(home.outside + "/sys.ttf"));
}

TEST(RemoveInstalledFonts, AFileThatCannotBeMovedKeepsItsValue) {
    Home home;
    home.installed("One", "one.ttf");
    QDir().mkpath(home.root + "/Trash/info");
    // A plain file takes the name of the trash's folder, so the move has to fail although the user
    // agreed.
    writeBytes(home.root + "/Trash/files", "a file where the trash's folder should be");
    home.messages.answer({true});

    EXPECT_FALSE(removeInstalledFonts({"One"}, home.services));

    EXPECT_EQ(home.messages.shown().back().kind, "warning");
    EXPECT_TRUE(home.messages.shown().back().text.contains("one.ttf was not removed"));
    EXPECT_TRUE(home.messages.shown().back().text.contains("its registry value is kept"));
    EXPECT_EQ(folderEntries(home.fonts), QStringList{"one.ttf"});
    // The value stays because the font file is still in place; without it the installed font would
    // no longer be registered.
    EXPECT_EQ(home.values(), QStringList{"One (True Type)"});
}

TEST(RemoveInstalledFonts, AStoreThatCannotBeChangedPutsTheFilesBack) {
    Home home;
    home.installed("One", "one.ttf");
    home.installed("Two", "two.ttf");
    // This must come after both calls of installed, which write to the same store.
    QFile(home.services.registry.path()).setPermissions(QFile::ReadOwner);  // not writable
    home.messages.answer({true});

    EXPECT_FALSE(removeInstalledFonts({"One", "Two"}, home.services));

    EXPECT_EQ(home.messages.shown().back().kind, "warning");
    EXPECT_TRUE(home.messages.shown().back().text.startsWith("Nothing was removed"));
    // The files go to the trash before the values are deleted, so a failure at the store has to
    // bring both back and leave neither file nor info entry in the trash.
    EXPECT_EQ(folderEntries(home.fonts), (QStringList{"one.ttf", "two.ttf"}));
    EXPECT_TRUE(folderEntries(home.root + "/Trash/files").isEmpty());
    EXPECT_TRUE(folderEntries(home.root + "/Trash/info").isEmpty());
    EXPECT_EQ(home.values().size(), 2);
    // The fonts are as they were before the call, so there is nothing to refresh.
    EXPECT_TRUE(home.table.refreshed.isEmpty());
}

TEST(TurnFonts, OffAndOnChangeTheFileOnceAndRefreshOnce) {
    Home home;
    writeBytes(home.outside + "/sys.ttf", "x");
    writeBytes(home.outside + "/sys-bold.ttf", "x");
    home.table.add("System Sans", home.outside + "/sys.ttf");
    // A second file for the same family: turning off two families must therefore record three
    // files.
    home.table.add("System Sans", home.outside + "/sys-bold.ttf");
    const QString user = home.installed("Mine", "mine.ttf");
    home.table.addFontFile(user);
    home.table.addFontFile(home.outside + "/sys.ttf");  // added by another page

    ASSERT_TRUE(turnFontsOff({"System Sans", "Mine"}, home.services));
    // One notification for the three files, not one for each.
    EXPECT_EQ(home.table.rulesChanged, 1);
    const std::vector<TurnedOffFont> off = readTurnedOffFonts(home.services.turnedOffPath);
    // The entries follow the order of the request, and within a family the order in which its
    // faces were added.
    const std::vector<TurnedOffFont> expected = {{home.outside + "/sys.ttf", "System Sans"},
                                                 {home.outside + "/sys-bold.ttf", "System Sans"},
                                                 {user, "Mine"}};
    EXPECT_EQ(off, expected);
    EXPECT_TRUE(home.messages.shown().back().text.startsWith("Turned off 3 font files of 2"));
    EXPECT_EQ(home.table.addedCount(user), 0) << "a font installed in this run is withdrawn";
    EXPECT_EQ(home.table.addedCount(home.outside + "/sys.ttf"), 1);

    // The family matches despite its lower case. A name that is not turned off is reported in the
    // message but does not make the call fail.
    ASSERT_TRUE(turnFontsOn({"system sans", "Other"}, home.services));
    EXPECT_EQ(home.table.rulesChanged, 2);
    const std::vector<TurnedOffFont> left = {{user, "Mine"}};
    EXPECT_EQ(readTurnedOffFonts(home.services.turnedOffPath), left);
    EXPECT_TRUE(home.messages.shown().back().text.contains("\"Other\" is not turned off."));
    EXPECT_TRUE(QFileInfo::exists(home.outside + "/sys.ttf")) << "no font file is touched";
    EXPECT_TRUE(QFileInfo::exists(user));
}

TEST(TurnFonts, AFontSystemThatIgnoresTheFileIsNoSuccess) {
    Home home;
    home.installed("Mine", "mine.ttf");
    home.table.rules.clear();  // a configuration that does not read the user's conf.d

    // The result is not checked here; what matters is that the user gets a warning in place of the
    // report of success.
    turnFontsOff({"Mine"}, home.services);

    ASSERT_EQ(home.messages.shown().size(), 1u);
    EXPECT_EQ(home.messages.shown()[0].kind, "warning");
    EXPECT_TRUE(home.messages.shown()[0].text.contains("still lists " + home.fonts + "/mine.ttf"))
        << home.messages.shown()[0].text.toStdString();
    EXPECT_TRUE(home.messages.shown()[0].text.contains("not turned off"));
}

TEST(TurnFonts, AConfFileOfAnotherProgramIsKeptAndNothingIsRefreshed) {
    Home home;
    home.installed("Mine", "mine.ttf");
    QDir().mkpath(home.root + "/conf.d");
    // The path the services write to already holds content that is not theirs, so the call must
    // refuse and leave these bytes exactly as they are.
    writeBytes(home.services.turnedOffPath, "<fontconfig/>\n");

    EXPECT_FALSE(turnFontsOff({"Mine"}, home.services));

    EXPECT_EQ(home.messages.shown().back().kind, "warning");
    EXPECT_EQ(readBytes(home.services.turnedOffPath), "<fontconfig/>\n");
    EXPECT_EQ(home.table.rulesChanged, 0);
}

}  // namespace
}  // namespace glyphora
