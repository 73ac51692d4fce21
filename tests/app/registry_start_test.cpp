/*
 * Checks what is read from the registry store at start: the fonts folder, the name of the fonts
 * key, and the warning about a damaged store. Each test opens store files in a fresh folder, so
 * nothing passes from one to another through them. The user's fonts folder in the sealed
 * environment is shared, however, and tests that look for its creation remove it first. The
 * damaged stores form a table whose bytes are written to disk before the store is opened.
 */
#include "app/registry_start.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "support/scripted_messages.h"
#include "support/sealed_environment.h"
#include "support/test_files.h"

namespace glyphora {
namespace {

using test::freshTestFolder;

// A store holding the Shell Folders key, with the "Fonts" value when one is given.
RegistryStore shellFoldersStore(const QString& path, const QString& fontsValue) {
    RegistryStore store(path);
    EXPECT_TRUE(store.createKey(kHkeyCurrentUser, kShellFoldersKey));
    // Null and empty differ here: null leaves the value out, while "" writes an empty one. Testing
    // with isEmpty would merge two of the cases below.
    if (!fontsValue.isNull()) {
        EXPECT_TRUE(store.writeString(kHkeyCurrentUser, kShellFoldersKey, "Fonts", fontsValue));
    }
    return store;
}

// The sealed fonts folder is removed first, so that each case shows whether it is created.
QString userFontsFolderRemoved() {
    const QString folder = test::SealedEnvironment::instance().dataHome() + "/fonts";
    // This deletes the folder with all it holds, so the path must come from the sealed
    // environment. A folder that is already gone is no failure.
    QDir(folder).removeRecursively();
    return folder;
}

TEST(ReadFontsFolder, IsTheRegistryValueWithASlash) {
    const QString test = freshTestFolder();
    const QString folder = test + "/my fonts";
    // The folder does not exist yet, so the check after this line shows that reading the setting
    // creates it.
    EXPECT_EQ(readFontsFolder(shellFoldersStore(test + "/a.json", folder)), folder + "/");
    EXPECT_TRUE(QFileInfo(folder).isDir()) << "created when missing";
    // A value that already ends with a slash does not get a second one.
    EXPECT_EQ(readFontsFolder(shellFoldersStore(test + "/b.json", folder + "/")), folder + "/");
}

TEST(ReadFontsFolder, EmptyOrMissingValueFallsBackToTheUserFontsFolder) {
    const QString test = freshTestFolder();
    // Three ways of having no folder: no store file, the key without its value, and the value
    // present but empty.
    for (const RegistryStore& store :
         {RegistryStore(test + "/missing.json"), shellFoldersStore(test + "/no-value.json", {}),
          shellFoldersStore(test + "/empty.json", "")}) {
        // Removed anew in each pass, because the pass before has created it.
        const QString folder = userFontsFolderRemoved();
        EXPECT_EQ(readFontsFolder(store), folder + "/");
        EXPECT_TRUE(QFileInfo(folder).isDir());
    }
}

TEST(ReadFontsKey, IsTheNtKeyWhereItExists) {
    RegistryStore store(freshTestFolder() + "/registry.json");
    // With no key in the store at all, the answer is already the key without "NT".
    EXPECT_EQ(readFontsKey(store), R"(Software\Microsoft\Windows\CurrentVersion\Fonts)");
    ASSERT_TRUE(store.createKey(kHkeyLocalMachine, kWindowsFontsKey));
    EXPECT_EQ(readFontsKey(store), R"(Software\Microsoft\Windows\CurrentVersion\Fonts)");
    // Created in other letter case than the answer expected below. The key must be found
    // regardless of case, and its name returned in the program's own spelling.
    ASSERT_TRUE(store.createKey(kHkeyLocalMachine,
                                R"(SOFTWARE\Microsoft\Windows NT\CurrentVersion\FONTS)"));
    EXPECT_EQ(readFontsKey(store), R"(Software\Microsoft\Windows NT\CurrentVersion\Fonts)");
}

TEST(RegistryStart, SeededStoreGivesTheUserFontsFolderAndTheNtKey) {
    RegistryStore store(freshTestFolder() + "/glyphora/registry.json");
    ASSERT_TRUE(store.seedDefaults());
    // Removed after seeding, so that the folder found below can only have come from
    // readFontsFolder.
    const QString folder = userFontsFolderRemoved();
    EXPECT_EQ(readFontsFolder(store), folder + "/");
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(readFontsKey(store), R"(Software\Microsoft\Windows NT\CurrentVersion\Fonts)");
}

struct StoreCase {
    const char* what;
    QByteArray bytes;  // null: no store file
    bool damaged;
};

class DamagedRegistry : public ::testing::TestWithParam<StoreCase> {};

TEST_P(DamagedRegistry, IsSaidInAWarningAndKept) {
    const StoreCase& c = GetParam();
    const QString path = freshTestFolder() + "/registry.json";
    // QByteArray() is null, while "" is empty but not null. The row "missing" thus leaves no file,
    // and "empty file" writes one of zero bytes, which counts as damaged.
    if (!c.bytes.isNull()) {
        test::writeBytes(path, c.bytes);
    }
    // Opened only after the bytes are on disk, so that the store meets the case's content.
    RegistryStore store(path);
    test::ScriptedMessageBoxes messages;

    warnOfDamagedRegistry(store, messages);

    EXPECT_EQ(store.isDamaged(), c.damaged) << c.what;
    // Whatever the store holds, the fonts folder is the user's.
    EXPECT_EQ(readFontsFolder(store), RegistryStore::userFontsFolder() + "/") << c.what;
    if (c.damaged) {
        // An assertion that ends the test, because the lines below read the first message.
        ASSERT_EQ(messages.shown().size(), 1u) << c.what;
        EXPECT_EQ(messages.shown()[0].kind, "warning");
        // Compared twice: with the function, to show that the warning uses it, and then with the
        // written text, to fix the wording.
        EXPECT_EQ(messages.shown()[0].text, damagedRegistryMessage(path));
        EXPECT_EQ(messages.shown()[0].text,
                  "The registry store " + path +
                      " is damaged. It is kept unchanged, and installed fonts cannot be recorded "
                      "until it is mended or removed.");
        EXPECT_TRUE(messages.shown()[0].text.contains(path));
        // The attempt to change the store comes before the file is read back, so the comparison
        // also shows that a refused change leaves the bytes alone.
        EXPECT_FALSE(store.createKey(kHkeyLocalMachine, kNtFontsKey)) << "never rewritten";
        EXPECT_EQ(test::readBytes(path), c.bytes) << c.what;
    } else {
        EXPECT_TRUE(messages.shown().empty()) << c.what;
    }
}

// A sound store is an object whose members are objects holding only texts. Anything else counts as
// damaged as a whole, even one number among the values or a key named twice. In the raw strings
// "\\" reaches the file as two characters, which JSON reads as one backslash; the ordinary strings
// need four for the same. They are used where a byte has to be given by its number.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedRegistry,
    ::testing::Values(
        StoreCase{"missing", QByteArray(), false}, StoreCase{"empty object", "{}", false},
        StoreCase{"a key with a value", R"({"HKEY_CURRENT_USER\\X": {"a": "b"}})", false},
        StoreCase{"no JSON", "{ \"HKEY", true}, StoreCase{"empty file", "", true},
        StoreCase{"words where a key should be", "{ not JSON", true},
        StoreCase{"an array", "[]", true},
        StoreCase{"a value that is no text", R"({"HKEY_CURRENT_USER\\X": {"a": 1}})", true},
        StoreCase{"a value of the fonts key that is no text",
                  R"({"HKEY_LOCAL_MACHINE\\Fonts": {"A": 1}})", true},
        StoreCase{"a key that is no object", R"({"HKEY_CURRENT_USER\\X": "a"})", true},
        StoreCase{"a key named twice",
                  R"({"HKEY_CURRENT_USER\\X": {}, "HKEY_CURRENT_USER\\X": {}})", true},
        StoreCase{"a name that begins with U+FEFF", "{\"\xEF\xBB\xBFHKEY_CURRENT_USER\\\\X\": {}}",
                  true},
        StoreCase{"a backslash before a byte that is not ASCII",
                  "{\"HKEY_CURRENT_USER\\\\X\": {\"\\\xE9\": \"a\"}}", true}));

}  // namespace
}  // namespace glyphora
