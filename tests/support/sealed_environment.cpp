/*
 * Builds a temporary folder tree and points the process environment at it, so that home, XDG and
 * fontconfig lookups stay inside. The constructor does all the work in order: folders first, then
 * the variables, then a fonts.conf that names those folders, and last the pointer that instance()
 * hands out. The object is owned by whoever constructs it and must outlive every use of
 * instance(), since its temporary folder goes when it is destroyed.
 */
#include "support/sealed_environment.h"

#include <QDir>
#include <QFile>
#include <QTextStream>
#include <cstdlib>
#include <stdexcept>

namespace glyphora::test {
namespace {

// Not owned. It is set as the constructor's last step, so it stays null if sealing throws.
SealedEnvironment* g_instance = nullptr;

// Replaces an inherited value too; the path is encoded the way Qt encodes file names.
void setEnv(const char* name, const QString& value) {
    ::setenv(name, QFile::encodeName(value).constData(), 1);
}

}  // namespace

SealedEnvironment::SealedEnvironment() {
    if (!dir_.isValid()) {
        throw std::runtime_error("cannot make the sealed test folder");
    }
    QDir root(dir_.path());
    for (const char* sub : {"home", "config", "data", "data/fonts", "cache", "testfonts"}) {
        root.mkpath(QString::fromLatin1(sub));
    }
    setEnv("HOME", home());
    setEnv("XDG_CONFIG_HOME", configHome());
    setEnv("XDG_DATA_HOME", dataHome());
    setEnv("XDG_CACHE_HOME", root.filePath("cache"));
    setEnv("XDG_RUNTIME_DIR", root.filePath("cache"));

    const QString confPath = root.filePath("fonts.conf");
    QFile conf(confPath);
    if (!conf.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        throw std::runtime_error("cannot write the sealed fonts.conf");
    }
    QTextStream out(&conf);
    out << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n";
    out << "  <dir>" << testFontsFolder() << "</dir>\n";
    out << "  <dir>" << QDir(dataHome()).filePath("fonts") << "</dir>\n";
    // Only folders present on this machine are listed, so the fonts found depend on the packages
    // installed.
    for (const QString& folder : systemFontFolders()) {
        out << "  <dir>" << folder << "</dir>\n";
    }
    // A cache of its own keeps the machine's font caches from being read or changed.
    out << "  <cachedir>" << root.filePath("cache/fontconfig") << "</cachedir>\n";
    // The user's own rules, as the system's configuration reads them (fonts turned off).
    out << "  <include ignore_missing=\"yes\" prefix=\"xdg\">fontconfig/conf.d</include>\n";
    out << "</fontconfig>\n";
    // Moves the stream's buffered text into the file before it is closed and fontconfig is pointed
    // at it.
    out.flush();
    conf.close();
    // The two variables cleared next could otherwise change where fontconfig looks for its files.
    setEnv("FONTCONFIG_FILE", confPath);
    ::unsetenv("FONTCONFIG_PATH");
    ::unsetenv("FONTCONFIG_SYSROOT");
    g_instance = this;
}

// Throws rather than sealing on demand, which could come after fontconfig has already read the
// machine's settings.
SealedEnvironment& SealedEnvironment::instance() {
    if (g_instance == nullptr) {
        throw std::logic_error("the test main has not sealed the environment");
    }
    return *g_instance;
}

QString SealedEnvironment::home() const { return QDir(dir_.path()).filePath("home"); }
QString SealedEnvironment::configHome() const { return QDir(dir_.path()).filePath("config"); }
QString SealedEnvironment::dataHome() const { return QDir(dir_.path()).filePath("data"); }
QString SealedEnvironment::testFontsFolder() const {
    return QDir(dir_.path()).filePath("testfonts");
}

QStringList SealedEnvironment::systemFontFolders() {
    QStringList folders;
    for (const char* folder :
         {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype/liberation2",
          "/usr/share/fonts/truetype/freefont", "/usr/share/fonts/opentype/urw-base35"}) {
        if (QDir(QString::fromLatin1(folder)).exists()) {
            folders << QString::fromLatin1(folder);
        }
    }
    return folders;
}

QString SealedEnvironment::makeFolder(const QString& name) const {
    QDir root(dir_.path());
    const QString path = root.filePath("work/" + name);
    // A second call with the same name deletes what the first folder held, so earlier paths into
    // it become stale.
    QDir(path).removeRecursively();
    root.mkpath("work/" + name);
    return path;
}

QString testDataDir() { return QString::fromUtf8(GLYPHORA_TEST_DATA_DIR); }

}  // namespace glyphora::test
