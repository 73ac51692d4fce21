#include "app/registry_start.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "support/sealed_environment.h"
#include "support/test_files.h"

namespace glyphora {
namespace {

using test::freshTestFolder;

// A store holding the Shell Folders key, with the "Fonts" value when one is given.
RegistryStore shellFoldersStore(const QString& path, const QString& fontsValue) {
    RegistryStore store(path);
    EXPECT_TRUE(store.createKey(kHkeyCurrentUser, kShellFoldersKey));
    if (!fontsValue.isNull()) {
        EXPECT_TRUE(store.writeString(kHkeyCurrentUser, kShellFoldersKey, "Fonts", fontsValue));
    }
    return store;
}

// The sealed fonts folder is removed first, so that each case shows whether it is created.
QString userFontsFolderRemoved() {
    const QString folder = test::SealedEnvironment::instance().dataHome() + "/fonts";
    QDir(folder).removeRecursively();
    return folder;
}

TEST(ReadFontsFolder, IsTheRegistryValueWithASlash) {
    const QString test = freshTestFolder();
    const QString folder = test + "/my fonts";
    EXPECT_EQ(readFontsFolder(shellFoldersStore(test + "/a.json", folder)), folder + "/");
    EXPECT_TRUE(QFileInfo(folder).isDir()) << "created when missing";
    EXPECT_EQ(readFontsFolder(shellFoldersStore(test + "/b.json", folder + "/")), folder + "/");
}

TEST(ReadFontsFolder, EmptyOrMissingValueFallsBackToTheUserFontsFolder) {
    const QString test = freshTestFolder();
    for (const RegistryStore& store :
         {RegistryStore(test + "/missing.json"), shellFoldersStore(test + "/no-value.json", {}),
          shellFoldersStore(test + "/empty.json", "")}) {
        const QString folder = userFontsFolderRemoved();
        EXPECT_EQ(readFontsFolder(store), folder + "/");
        EXPECT_TRUE(QFileInfo(folder).isDir());
    }
}

TEST(ReadFontsKey, IsTheNtKeyWhereItExists) {
    RegistryStore store(freshTestFolder() + "/registry.json");
    EXPECT_EQ(readFontsKey(store), R"(Software\Microsoft\Windows\CurrentVersion\Fonts)");
    ASSERT_TRUE(store.createKey(kHkeyLocalMachine, kWindowsFontsKey));
    EXPECT_EQ(readFontsKey(store), R"(Software\Microsoft\Windows\CurrentVersion\Fonts)");
    ASSERT_TRUE(store.createKey(kHkeyLocalMachine,
                                R"(SOFTWARE\Microsoft\Windows NT\CurrentVersion\FONTS)"));
    EXPECT_EQ(readFontsKey(store), R"(Software\Microsoft\Windows NT\CurrentVersion\Fonts)");
}

TEST(RegistryStart, SeededStoreGivesTheUserFontsFolderAndTheNtKey) {
    RegistryStore store(freshTestFolder() + "/glyphora/registry.json");
    ASSERT_TRUE(store.seedDefaults());
    const QString folder = userFontsFolderRemoved();
    EXPECT_EQ(readFontsFolder(store), folder + "/");
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(readFontsKey(store), R"(Software\Microsoft\Windows NT\CurrentVersion\Fonts)");
}

}  // namespace
}  // namespace glyphora
