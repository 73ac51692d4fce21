/*
 * Checks a store of registry keys and string values kept in one JSON file, both through its
 * methods and by looking at the file itself. A key must be created before values go into it;
 * lookups disregard case, and each change replaces the file by renaming a new one. Damaged or
 * unreadable stores read as empty and refuse changes, so their content is not lost. The last tests
 * run several processes against one store, hold its change lock, and check the default content
 * that seeding gives a missing store.
 */
#include "system/registry_store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/forked_child.h"
#include "support/sealed_environment.h"
#include "support/test_files.h"
#include "system/atomic_file.h"
#include "system/glyphora_error.h"

namespace glyphora {
namespace {

using test::folderEntries;
using test::freshTestFolder;
using test::readBytes;
using test::writeBytes;

const QString kUser = kHkeyCurrentUser;
const QString kMachine = kHkeyLocalMachine;

// Sets or unsets an environment variable for as long as it lives.
class EnvironmentOverride {
  public:
    // Reads the old value while the members are set up, before the body changes the variable. An
    // empty optional unsets the variable, while an empty text sets it to nothing; the two are
    // different cases for the caller.
    EnvironmentOverride(const char* name, std::optional<QByteArray> value)
        : name_(name), old_(qgetenv(name)), hadOld_(qEnvironmentVariableIsSet(name)) {
        value ? qputenv(name, *value) : qunsetenv(name);
    }
    ~EnvironmentOverride() { hadOld_ ? qputenv(name_, old_) : qunsetenv(name_); }

  private:
    // The pointer is kept without a copy, so the name must outlive the object, as the string
    // literals used here do.
    const char* name_;
    QByteArray old_;
    // Tells a variable that was not set from one set to an empty text, so the destructor restores
    // the right one of the two.
    bool hadOld_;
};

TEST(RegistryStorePaths, FollowTheXdgFolders) {
    const auto& sealed = test::SealedEnvironment::instance();
    EXPECT_EQ(RegistryStore::defaultPath(), sealed.configHome() + "/glyphora/registry.json");
    EXPECT_EQ(RegistryStore::userFontsFolder(), sealed.dataHome() + "/fonts");
}

TEST(RegistryStorePaths, FallBackToTheHomeFolder) {
    const QString home = test::SealedEnvironment::instance().home();
    // Not set, set to an empty text and set to a relative folder must all lead to the same default
    // below the home folder.
    for (const std::optional<QByteArray>& value :
         {std::optional<QByteArray>(), std::optional<QByteArray>(""),
          std::optional<QByteArray>("relative/folder")}) {
        // Both overrides end with each round, so the sealed folders are back before the next value
        // is tried and after the test.
        EnvironmentOverride config("XDG_CONFIG_HOME", value);
        EnvironmentOverride data("XDG_DATA_HOME", value);
        EXPECT_EQ(RegistryStore::defaultPath(), home + "/.config/glyphora/registry.json");
        EXPECT_EQ(RegistryStore::userFontsFolder(), home + "/.local/share/fonts");
    }
}

// Reading must not create the store as a side effect, which the last check looks for. A missing
// value and a missing key both read as an empty text, so valueExists is needed to tell them from a
// value that is empty.
TEST(RegistryStore, MissingStoreReadsAsEmpty) {
    const RegistryStore store(freshTestFolder() + "/glyphora/registry.json");
    EXPECT_FALSE(store.keyExists(kMachine, kNtFontsKey));
    EXPECT_FALSE(store.valueExists(kUser, kShellFoldersKey, "Fonts"));
    EXPECT_EQ(store.readString(kUser, kShellFoldersKey, "Fonts"), QString());
    EXPECT_TRUE(store.valueNames(kMachine, kNtFontsKey).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(store.path()));
}

TEST(RegistryStore, KeysAndValuesMatchWithoutRegardToCase) {
    RegistryStore store(freshTestFolder() + "/glyphora/registry.json");
    ASSERT_TRUE(store.createKey(kMachine, R"(Software\Test\Fonts)"));
    ASSERT_TRUE(
        store.writeString(kMachine, R"(Software\Test\Fonts)", "Sample (True Type)", "sample.ttf"));
    // Differs from the first write in the case of the root, key and value and has backslashes at
    // both ends of the key, yet it must replace the same value and not add a second one.
    ASSERT_TRUE(store.writeString("hkey_local_machine", R"(\SOFTWARE\test\fonts\)",
                                  "SAMPLE (TRUE TYPE)", "other.ttf"));

    // A second object on the same path shows that the result comes from the file and not from
    // anything the first object might remember.
    const RegistryStore again(store.path());
    EXPECT_TRUE(again.keyExists("HKEY_LOCAL_MACHINE", R"(software\TEST\fonts)"));
    EXPECT_TRUE(again.valueExists(kMachine, R"(Software\Test\Fonts)", "sample (true type)"));
    EXPECT_EQ(again.readString(kMachine, R"(Software\Test\Fonts)", "Sample (True Type)"),
              "other.ttf");
    EXPECT_FALSE(again.valueExists(kMachine, R"(Software\Test\Fonts)", "Other"));
    EXPECT_EQ(again.readString(kMachine, R"(Software\Test\Fonts)", "Other"), QString());
    EXPECT_FALSE(again.keyExists(kUser, R"(Software\Test\Fonts)"));
    EXPECT_FALSE(again.keyExists(kMachine, R"(Software\Test\Font)"));
    EXPECT_EQ(again.valueNames("hkey_local_machine", R"(software\test\fonts)"),
              QStringList{"Sample (True Type)"});
    // The key above exists only because one below it was created; it has no values of its own and
    // does not show those of the key below.
    EXPECT_TRUE(again.valueNames(kMachine, R"(Software\Test)").isEmpty());

    // One key and one value, spelt as they were created.
    const QJsonObject keys = QJsonDocument::fromJson(readBytes(store.path())).object();
    // The format is one object whose names are the root and the full key path joined by a
    // backslash, each holding an object of value names and texts. Comparing it whole shows that
    // the second write left no extra entry.
    EXPECT_EQ(keys, QJsonObject({{R"(HKEY_LOCAL_MACHINE\Software\Test\Fonts)",
                                  QJsonObject{{"Sample (True Type)", "other.ttf"}}}}));
}

// Only the full path is created, but each key on the way to it counts as existing and can take
// values. Bx guards against comparing bare beginnings of names: it starts like B but is a
// different key.
TEST(RegistryStore, KeysAboveACreatedKeyExist) {
    RegistryStore store(freshTestFolder() + "/registry.json");
    ASSERT_TRUE(store.createKey(kMachine, R"(Software\A\B)"));
    EXPECT_TRUE(store.keyExists(kMachine, R"(Software\A)"));
    EXPECT_TRUE(store.keyExists(kMachine, "Software"));
    EXPECT_FALSE(store.keyExists(kMachine, R"(Software\A\B\C)"));
    EXPECT_FALSE(store.keyExists(kMachine, R"(Software\A\Bx)"));
    EXPECT_TRUE(store.writeString(kMachine, R"(Software\A)", "v", "1"));
    EXPECT_EQ(store.readString(kMachine, R"(software\a)", "V"), "1");
}

// A write to a key that was never created gives false and does not even make the file, so callers
// have to create the key first.
TEST(RegistryStore, WritingNeedsAnExistingKey) {
    RegistryStore store(freshTestFolder() + "/registry.json");
    EXPECT_FALSE(store.writeString(kMachine, kWindowsFontsKey, "Sample (True Type)", "s.ttf"));
    EXPECT_FALSE(QFileInfo::exists(store.path()));
}

TEST(RegistryStore, ChangesReplaceTheFileByRenamingANewOne) {
    const QString folder = freshTestFolder();
    RegistryStore store(folder + "/registry.json");
    ASSERT_TRUE(store.createKey(kMachine, kNtFontsKey));
    const QByteArray old = readBytes(store.path());
    // The second name stays with the old file: if the store were rewritten in place, its content
    // would change there as well.
    ASSERT_EQ(::link(QFile::encodeName(store.path()).constData(),
                     QFile::encodeName(folder + "/old-link").constData()),
              0);

    ASSERT_TRUE(store.writeString(kMachine, kNtFontsKey, "Sample (True Type)", "sample.ttf"));

    EXPECT_EQ(readBytes(folder + "/old-link"), old);
    EXPECT_EQ(store.readString(kMachine, kNtFontsKey, "Sample (True Type)"), "sample.ttf");
    EXPECT_EQ(folderEntries(folder), QStringList({"old-link", "registry.json"}));
}

TEST(RegistryStore, SeveralValuesGoInOneChange) {
    const QString folder = freshTestFolder();
    RegistryStore store(folder + "/registry.json");
    ASSERT_TRUE(store.createKey(kMachine, kNtFontsKey));
    ASSERT_TRUE(store.writeString(kMachine, kNtFontsKey, "Alpha (True Type)", "old.ttf"));
    const QByteArray old = readBytes(store.path());
    ASSERT_EQ(::link(QFile::encodeName(store.path()).constData(),
                     QFile::encodeName(folder + "/old-link").constData()),
              0);

    // The first name exists already in another spelling: its text changes from old.ttf to
    // alpha.ttf, but the name stays as first written. The other two are added.
    ASSERT_TRUE(store.writeStrings(kMachine, kNtFontsKey,
                                   {{"ALPHA (TRUE TYPE)", "alpha.ttf"},
                                    {"Beta (True Type)", "beta.ttf"},
                                    {"Gamma (True Type)", "gamma.ttf"}}));

    EXPECT_EQ(readBytes(folder + "/old-link"), old) << "the store was replaced, not changed";
    const QJsonObject keys = QJsonDocument::fromJson(readBytes(store.path())).object();
    EXPECT_EQ(keys.value(QString(kMachine) + u'\\' + kNtFontsKey).toObject(),
              (QJsonObject{{"Alpha (True Type)", "alpha.ttf"},
                           {"Beta (True Type)", "beta.ttf"},
                           {"Gamma (True Type)", "gamma.ttf"}}))
        << "a value keeps the spelling it was created with";
    // Like the single write, the list is refused for a key that does not exist, and the key is not
    // created along the way.
    EXPECT_FALSE(store.writeStrings(kMachine, kWindowsFontsKey, {{"Delta (True Type)", "d.ttf"}}));
    EXPECT_FALSE(store.keyExists(kMachine, kWindowsFontsKey));
}

TEST(RegistryStore, ValuesAreListedAndDeletedInOneChange) {
    const QString folder = freshTestFolder();
    RegistryStore store(folder + "/registry.json");
    ASSERT_TRUE(store.createKey(kMachine, kNtFontsKey));
    ASSERT_TRUE(store.writeStrings(kMachine, kNtFontsKey,
                                   {{"Alpha (True Type)", "alpha.ttf"},
                                    {"Beta (True Type)", "beta.ttf"},
                                    {"Gamma (True Type)", "gamma.ttf"}}));
    EXPECT_EQ(store.readValues(kMachine, kNtFontsKey).size(), 3u);
    EXPECT_TRUE(store.readValues(kMachine, kWindowsFontsKey).empty());

    // Names match without regard to case, and one that is not there is passed over, so the two
    // that exist are still deleted and the call succeeds.
    ASSERT_TRUE(store.deleteValues(kMachine, kNtFontsKey, {"ALPHA (TRUE TYPE)", "Gamma (True Type)",
                                                           "Missing (True Type)"}));
    const std::vector<std::pair<QString, QString>> left = {{"Beta (True Type)", "beta.ttf"}};
    EXPECT_EQ(store.readValues(kMachine, kNtFontsKey), left);

    const QByteArray before = readBytes(store.path());
    // With nothing to delete the call still succeeds, and the file keeps the same bytes. Only a
    // missing key, as below, makes it fail.
    EXPECT_TRUE(store.deleteValues(kMachine, kNtFontsKey, {"Missing (True Type)"}));
    EXPECT_EQ(readBytes(store.path()), before);
    EXPECT_FALSE(store.deleteValues(kMachine, kWindowsFontsKey, {"Beta (True Type)"}));
}

TEST(RegistryStore, ReadsEveryValueOfAKey) {
    RegistryStore store(freshTestFolder() + "/registry.json");
    EXPECT_TRUE(store.readValues(kMachine, kNtFontsKey).empty());
    ASSERT_TRUE(store.createKey(kMachine, kNtFontsKey));
    // Written with Beta first but expected with Alpha first: the values come back in the order of
    // their names, not of their writing.
    ASSERT_TRUE(store.writeStrings(kMachine, kNtFontsKey,
                                   {{"Beta (True Type)", "beta.ttf"},
                                    {"Alpha (True Type)", "alpha.ttf"}}));
    const std::vector<std::pair<QString, QString>> expected{
        {"Alpha (True Type)", "alpha.ttf"}, {"Beta (True Type)", "beta.ttf"}};
    EXPECT_EQ(store.readValues(kMachine, R"(software\microsoft\windows nt\currentversion\FONTS)"),
              expected);
}

// A store that cannot be read or is not in the store's format reads as empty, and no change is
// made to it: what it holds is not lost.
class UnusableStore : public ::testing::TestWithParam<QByteArray> {};

// Each kind of change has to be refused here: starting from the empty content that reads report
// would replace the file and lose what it still holds. seedDefaults answers true because it only
// asks for a store to be there, so its success does not mean that the store is usable.
TEST_P(UnusableStore, ReadsAsEmptyAndIsNeverReplaced) {
    const QString folder = freshTestFolder();
    RegistryStore store(folder + "/registry.json");
    writeBytes(store.path(), GetParam());

    EXPECT_FALSE(store.keyExists(kMachine, kNtFontsKey));
    EXPECT_EQ(store.readString(kUser, kShellFoldersKey, "Fonts"), QString());
    EXPECT_FALSE(store.createKey(kMachine, kWindowsFontsKey));
    EXPECT_FALSE(store.writeString(kUser, kShellFoldersKey, "Fonts", "/x"));
    EXPECT_FALSE(store.deleteValues(kMachine, kNtFontsKey, {"Sans"}));
    EXPECT_TRUE(store.seedDefaults());  // the store exists: nothing to seed

    EXPECT_EQ(readBytes(store.path()), GetParam());
    EXPECT_EQ(folderEntries(folder), QStringList({"registry.json"}));
}

// One bad entry spoils the whole store, even beside good ones, as with the number 7 in place of a
// text. Names that are equal, or equal but for case, are refused because lookups could reach only
// one of them. The others break the form of JSON or its text: a wrong or cut escape, a byte that
// is not UTF-8, a bare tab within a text, a comma before a closing brace, or a second object after
// the first.
INSTANTIATE_TEST_SUITE_P(
    Contents, UnusableStore,
    ::testing::Values(
        QByteArray(""), QByteArray("not json"),
        QByteArray(R"({"HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion)"),
        QByteArray(R"(["HKEY_LOCAL_MACHINE\\Software"])"),
        QByteArray(R"({"HKEY_LOCAL_MACHINE\\Software": "value"})"),
        QByteArray(
            R"({"HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts": {}, "HKEY_CURRENT_USER\\Software": {"Fonts": 7}})"),
        // What a reader that takes more would take or change, and the next change lose:
        QByteArray(R"({"HKEY_LOCAL_MACHINE\\A": {}, "HKEY_LOCAL_MACHINE\\A": {"v": "1"}})"),
        QByteArray(R"({"HKEY_LOCAL_MACHINE\\A": {}, "hkey_local_machine\\a": {}})"),
        QByteArray(R"({"HKEY_LOCAL_MACHINE\\A": {"Sans": "a.ttf", "Sans": "b.ttf"}})"),
        QByteArray(R"({"HKEY_LOCAL_MACHINE\\A": {"Sans": "a.ttf", "SANS": "b.ttf"}})"),
        QByteArray("{\"\xEF\xBB\xBFHKEY_LOCAL_MACHINE\\\\A\": {}}"),
        QByteArray(R"({"\ufeffHKEY_LOCAL_MACHINE\\A": {}})"),
        QByteArray("{\"HKEY_LOCAL_MACHINE\\\\A\": {\"\xEF\xBB\xBFSans\": \"a.ttf\"}}"),
        QByteArray("{\"HKEY_LOCAL_MACHINE\\\\A\": {\"Caf\\\xE9\": \"a.ttf\"}}"),
        QByteArray("{\"HKEY_LOCAL_MACHINE\\\\A\": {\"Sans\": \"caf\\\xC3\"}}"),
        QByteArray(R"({"HKEY_LOCAL_MACHINE\\A": {"\q": "a.ttf"}})"),
        QByteArray(R"({"HKEY_LOCAL_MACHINE\\A": {"x": "\u12"}})"),
        QByteArray("{\"HKEY_LOCAL_MACHINE\\\\A\": {\"x\": \"\xFF\"}}"),
        QByteArray("{\"HKEY_LOCAL_MACHINE\\\\A\": {\"x\": \"a\tb\"}}"),
        QByteArray(R"({"HKEY_LOCAL_MACHINE\\A": {"x": "1",}})"),
        QByteArray(R"({"HKEY_LOCAL_MACHINE\\A": {}} {})")));

// Stores in the format, escapes of the standard and names of every script among them, are read
// as they are, and a change keeps every other name and text as it was.
TEST(RegistryStore, StoresInTheFormatAreReadAndKeptAsWritten) {
    const QString path = freshTestFolder() + "/registry.json";
    writeBytes(
        path,
        "\xEF\xBB\xBF { \"HKEY_LOCAL_MACHINE\\\\A\" : {\"Caf\xC3\xA9 \\u00e9\\/\\\"x\\\" "
        "\\ud83d\\ude00 (True Type)\": \"line\\nbreak\\t\xE2\x80\x8B\" ,\r\n\"\\u0000\": \"\"}}\n");
    RegistryStore store(path);
    ASSERT_FALSE(store.isDamaged());
    const QString name =
        QString::fromUtf8("Caf\xC3\xA9 \xC3\xA9/\"x\" \xF0\x9F\x98\x80 (True Type)");
    EXPECT_EQ(store.readString(kMachine, "A", name),
              QString::fromUtf8("line\nbreak\t\xE2\x80\x8B"));
    // This name is a single null character and its text is empty. readString would give the same
    // for a missing value, so only valueExists proves that it was read.
    EXPECT_TRUE(store.valueExists(kMachine, "A", QString(QChar(0))));

    // Adding one value writes the whole file anew, so the unusual names have to survive being
    // decoded and encoded again, not just being left alone.
    ASSERT_TRUE(store.writeString(kMachine, "A", "New (True Type)", "new.ttf"));
    const RegistryStore again(path);
    EXPECT_EQ(again.readString(kMachine, "A", name),
              QString::fromUtf8("line\nbreak\t\xE2\x80\x8B"));
    EXPECT_TRUE(again.valueExists(kMachine, "A", QString(QChar(0))));
    EXPECT_EQ(again.readString(kMachine, "A", "New (True Type)"), "new.ttf");
}

// A name that could not be read back as it is written is never written: the change fails and
// the store stays as it was.
TEST(RegistryStore, NamesThatWouldNotReadBackAreRefused) {
    const QString path = freshTestFolder() + "/registry.json";
    RegistryStore store(path);
    ASSERT_TRUE(store.createKey(kMachine, kNtFontsKey));
    const QByteArray old = readBytes(path);
    const QString byteOrderMark = QString(QChar(0xFEFF)) + "Sans (True Type)";

    EXPECT_FALSE(store.writeString(kMachine, kNtFontsKey, byteOrderMark, "a.ttf"));
    // The root stands first in the stored key name, so a mark in front of it would open that name,
    // and the key is refused just like the value name above.
    EXPECT_FALSE(store.createKey(QString(QChar(0xFEFF)) + kMachine, "Software"));
    EXPECT_EQ(readBytes(path), old);
    // A refused name is not damage: the store remains usable, and the next write goes through.
    EXPECT_FALSE(store.isDamaged());
    EXPECT_TRUE(store.writeString(kMachine, kNtFontsKey,
                                  QString::fromUtf8("Sans \xEF\xBB\xBF (True Type)"), "a.ttf"))
        << "U+FEFF within a name reads back";
    // A file name that is no UTF-8, its bytes kept as surrogates without their pairs.
    const QString noUtf8 = QString("bad-") + QChar(0xDCFF) + QChar(0xD800) + ".ttf";
    // Used as both name and text, so both have to keep the lone surrogates; the new object below
    // then reads them from the file.
    EXPECT_TRUE(store.writeString(kMachine, kNtFontsKey, noUtf8, noUtf8));
    EXPECT_EQ(RegistryStore(path).readString(kMachine, kNtFontsKey, noUtf8), noUtf8);
}

TEST(RegistryStore, FolderInThePlaceOfTheStoreIsUnusable) {
    const QString folder = freshTestFolder();
    RegistryStore store(folder + "/registry.json");
    // The folder appears after the store object was made, so its state has to be judged at each
    // call and not once on construction.
    QDir(folder).mkdir("registry.json");
    EXPECT_FALSE(store.keyExists(kMachine, kNtFontsKey));
    EXPECT_FALSE(store.createKey(kMachine, kNtFontsKey));
    EXPECT_TRUE(QFileInfo(store.path()).isDir());
}

// The file refuses reading while its folder would accept a new file, so a rename could succeed.
// The refusal must therefore come from the failed read: a store that cannot be read must not be
// taken for a missing one.
TEST(RegistryStore, UnreadableStoreIsNeverReplaced) {
    test::OpenFolder folder;
    const QString path = folder.filePath("registry.json");
    const QByteArray old = R"({"HKEY_LOCAL_MACHINE\\Software\\Kept": {"v": "1"}})";
    writeBytes(path, old);
    ::chmod(QFile::encodeName(path).constData(), 0);
    folder.setMode(0777);  // the folder itself would take a new file

    // Root could read the file whatever its mode, so the child drops those rights before it opens
    // the store.
    const test::ChildOutcome outcome = test::runInChild([&] {
        if (!test::dropRootPrivileges()) {
            return std::string(test::kCannotDropPrivileges);
        }
        RegistryStore store(path);
        std::string result = store.keyExists(kMachine, R"(Software\Kept)") ? "seen" : "empty";
        result += store.createKey(kMachine, kNtFontsKey) ? " created" : " refused";
        return result;
    });

    if (outcome.output == test::kCannotDropPrivileges) {
        GTEST_SKIP() << outcome.output;
    }
    EXPECT_EQ(outcome.output, "empty refused");
    ::chmod(QFile::encodeName(path).constData(), 0644);
    // The mode was set back just before, so that the test can read the file itself and see that
    // the bytes are unchanged.
    EXPECT_EQ(readBytes(path), old);
    EXPECT_EQ(folderEntries(folder.path()), QStringList({"registry.json"}));
}

TEST(RegistryStore, FailedWriteKeepsTheOldStore) {
    const QString folder = freshTestFolder();
    RegistryStore store(folder + "/registry.json");
    ASSERT_TRUE(store.seedDefaults());
    const QByteArray old = readBytes(store.path());

    const test::ChildOutcome outcome = test::runInChild([&] {
        if (!test::limitFileSize(4096)) {
            return std::string("no limit");
        }
        // The text alone has 5000 bytes, more than the 4096 the child may write, so the new file
        // cannot be completed and must not take the old one's place.
        const bool written = store.writeString(kMachine, kNtFontsKey, "Long", QString(5000, u'x'));
        return std::string(written ? "written" : "refused");
    });

    EXPECT_EQ(outcome.output, "refused");
    EXPECT_EQ(readBytes(store.path()), old);
    EXPECT_EQ(folderEntries(folder), QStringList({"registry.json"}));
}

// The store makes its folder when that is missing, but a plain file already has the folder's name.
// Both calls report this as false and do not throw.
TEST(RegistryStore, FailsWhenItsFolderCannotBeMade) {
    const QString folder = freshTestFolder();
    writeBytes(folder + "/glyphora", "a file where the folder should be");
    RegistryStore store(folder + "/glyphora/registry.json");
    EXPECT_FALSE(store.createKey(kMachine, kNtFontsKey));
    EXPECT_FALSE(store.seedDefaults());
}

// Two runs of the program changing the store at the same time: every key and value either of
// them made is in it afterwards.
TEST(RegistryStoreChanges, WritersAtTheSameTimeLoseNothing) {
    const QString path = freshTestFolder() + "/glyphora/registry.json";
    // Seeding creates the fonts key before the children start; their writes would otherwise be
    // refused for lack of it.
    ASSERT_TRUE(RegistryStore(path).seedDefaults());
    constexpr int kWriters = 2;
    constexpr int kValues = 60;
    // Writer 0 with number 7 gives "Font 0-7 (True Type)", and below the file f0-7.ttf, so no two
    // writes share a name and a lost one can be traced to its writer.
    const auto valueName = [](int writer, int i) {
        return QString("Font %1-%2 (True Type)").arg(writer).arg(i);
    };
    const auto fileName = [](int writer, int i) {
        return QString("f%1-%2.ttf").arg(writer).arg(i);
    };

    const int failed = test::runTogetherInChildren(kWriters, [&](int writer) {
        RegistryStore store(path);
        // A key of its own for each writer checks that creating keys is also protected, not only
        // the writing of values.
        bool written = store.createKey(kMachine, QString(R"(Software\Writer %1)").arg(writer));
        for (int i = 0; i < kValues && written; ++i) {
            written =
                store.writeString(kMachine, kNtFontsKey, valueName(writer, i), fileName(writer, i));
        }
        return written;
    });

    ASSERT_EQ(failed, 0);
    const RegistryStore store(path);
    const QJsonObject keys = QJsonDocument::fromJson(readBytes(path)).object();
    // Counted in the file itself: 2 writers with 60 values each make 120, so neither a missing nor
    // an extra value goes unnoticed.
    EXPECT_EQ(keys.value(QString(kMachine) + u'\\' + kNtFontsKey).toObject().size(),
              kWriters * kValues);
    for (int writer = 0; writer < kWriters; ++writer) {
        EXPECT_TRUE(store.keyExists(kMachine, QString(R"(Software\Writer %1)").arg(writer)));
        for (int i = 0; i < kValues; ++i) {
            EXPECT_EQ(store.readString(kMachine, kNtFontsKey, valueName(writer, i)),
                      fileName(writer, i));
        }
    }
}

// While another run holds the store's change lock past the wait, a change says so and makes
// nothing; the seeding of a missing store gives false.
TEST(RegistryStoreChanges, ALockHeldPastTheWaitStopsTheChangeWithTheMessage) {
    const QString folder = freshTestFolder();
    const QString path = folder + "/registry.json";
    ASSERT_TRUE(RegistryStore(path).seedDefaults());
    const QByteArray old = readBytes(path);
    // Stays held by the parent for the rest of the test, so each attempt in the child has to wait
    // and then give up.
    const ChangeLock held(path);
    ASSERT_TRUE(held.held());

    const test::ChildOutcome outcome = test::runInChild([&] {
        RegistryStore store(path);
        std::string result;
        for (const auto& change : std::vector<std::function<bool()>>{
                 [&] { return store.createKey(kMachine, kWindowsFontsKey); },
                 [&] { return store.writeString(kMachine, kNtFontsKey, "A (True Type)", "a.ttf"); },
                 [&] {
                     return store.writeStrings(kMachine, kNtFontsKey, {{"B", "b.ttf"}});
                 }}) {
            // Caught inside the loop, so each kind of change gets its turn and adds a line of its
            // own to the result.
            try {
                result += change() ? "written\n" : "refused\n";
            } catch (const GlyphoraError& e) {
                result += e.text().toStdString() + "\n";
            }
        }
        // The lock was taken for registry.json, yet it also stops the seeding of another store in
        // the same folder. Seeding reports that as false, where the changes above throw.
        RegistryStore missing(folder + "/missing.json");
        result += missing.seedDefaults() ? "seeded" : "not seeded";
        return result;
    });

    const std::string message = registryBusyMessage(path).toStdString();
    EXPECT_EQ(message, "The registry store " + path.toStdString() +
                           " is being changed by another copy of Glyphora; try again.");
    EXPECT_EQ(outcome.output, message + "\n" + message + "\n" + message + "\nnot seeded");
    EXPECT_EQ(readBytes(path), old);
    EXPECT_EQ(folderEntries(folder), QStringList({"registry.json"}));
}

// The whole file is compared, so seeding may add nothing else: the user's fonts folder as a value,
// and the fonts key with no values in it.
TEST(RegistryStoreSeed, MakesTheFontsFolderValueAndTheFontsKey) {
    RegistryStore store(freshTestFolder() + "/glyphora/registry.json");
    ASSERT_TRUE(store.seedDefaults());

    EXPECT_EQ(store.readString(kUser, kShellFoldersKey, "Fonts"),
              test::SealedEnvironment::instance().dataHome() + "/fonts");
    EXPECT_TRUE(store.keyExists(kMachine, kNtFontsKey));
    const QJsonObject keys = QJsonDocument::fromJson(readBytes(store.path())).object();
    EXPECT_EQ(
        keys,
        QJsonObject(
            {{R"(HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders)",
              QJsonObject{{"Fonts", RegistryStore::userFontsFolder()}}},
             {R"(HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\Fonts)",
              QJsonObject()}}));
}

// An existing store is not completed, even if the fonts key is missing. Success from seedDefaults
// therefore does not promise that the seeded keys are there.
TEST(RegistryStoreSeed, LeavesAnExistingStoreAlone) {
    RegistryStore store(freshTestFolder() + "/registry.json");
    const QByteArray old = R"({"HKEY_CURRENT_USER\\Software\\Other": {}})";
    writeBytes(store.path(), old);
    ASSERT_TRUE(store.seedDefaults());
    EXPECT_EQ(readBytes(store.path()), old);
    EXPECT_FALSE(store.keyExists(kMachine, kNtFontsKey));
}

}  // namespace
}  // namespace glyphora
