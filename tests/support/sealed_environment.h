#pragma once
// Seals a test program off from the machine: its own HOME, XDG folders and fonts.conf, which
// lists a writable fonts folder of the test and the font packages the test command installs,
// and reads the user's fontconfig/conf.d below XDG_CONFIG_HOME as the system's configuration does.
// Must be set up before fontconfig or Qt's font database is first used.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace glyphora::test {

class SealedEnvironment {
public:
    SealedEnvironment();
    SealedEnvironment(const SealedEnvironment&) = delete;
    SealedEnvironment& operator=(const SealedEnvironment&) = delete;

    // The one instance the test main made.
    static SealedEnvironment& instance();

    QString root() const { return dir_.path(); }
    QString home() const;
    QString configHome() const;  // XDG_CONFIG_HOME
    QString dataHome() const;    // XDG_DATA_HOME
    // A fonts folder listed in fonts.conf that tests may write font files into.
    QString testFontsFolder() const;
    // The system font folders that fonts.conf lists (those of the installed font packages).
    static QStringList systemFontFolders();

    // A new empty folder under the root, for one test's files.
    QString makeFolder(const QString& name) const;

private:
    QTemporaryDir dir_;
};

// Folder of the committed test data (tests/data).
QString testDataDir();

}  // namespace glyphora::test
