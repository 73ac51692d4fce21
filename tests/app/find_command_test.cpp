// glyphora --find on the sealed fontconfig: the same families as fontconfig's own listing for
// the same question, and the program's output and exit code.
#include "app/find_command.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>

#include "platform/fontconfig_font_services.h"
#include "support/qstring_printer.h"
#include "support/sealed_environment.h"

namespace glyphora {
namespace {

// Runs a program to its end and returns what it wrote to standard output, read as UTF-8. The
// default environment is read anew at each call, so the child sees variables that this process has
// set by then.
QString run(const QString& program, const QStringList& arguments, int* exitCode = nullptr,
            const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // False also when the program cannot be started or takes longer than a minute. ASSERT_TRUE
    // would not compile here, because it needs a function that returns void.
    EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
    if (exitCode != nullptr) {
        *exitCode = process.exitCode();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The first family name of each face fc-list gives for the pattern, each once, sorted.
QStringList fcListFamilies(const QString& pattern) {
    // fc-list prints a line for each face, so a family with a regular and a bold face comes twice.
    // The set keeps one.
    QSet<QString> names;
    // The pattern is appended to the scalable condition and so must begin with a colon: ":lang=el"
    // gives ":scalable=True:lang=el".
    const QStringList lines = run(QStringLiteral("fc-list"),
                                  {QStringLiteral(":scalable=True") + pattern,
                                   QStringLiteral("family")})
                                  .split(u'\n', Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        // A face may carry several family names, separated by commas. Only the part before the
        // first comma is kept.
        names << line.section(u',', 0, 0);
    }
    QStringList sorted(names.begin(), names.end());
    sorted.sort();
    return sorted;
}

// Sorts the result in the same way as fcListFamilies, so the two lists can be compared directly.
// The order that findFamilies gives is therefore not tested, but a family returned twice would
// make a comparison fail.
QStringList found(const FontServices& fonts, const QString& terms,
                  const std::vector<TurnedOffFont>& turnedOff = {}) {
    const RegistryStore registry(test::SealedEnvironment::instance().configHome() +
                                 QStringLiteral("/glyphora/registry.json"));
    QStringList families = findFamilies(terms, fonts, registry, turnedOff).families;
    families.sort();
    return families;
}

TEST(FindCommand, FindsWhatFontconfigListsForTheSameQuestion) {
    const FontconfigFontServices fonts;
    struct Case {
        const char* terms;
        const char* pattern;
    };
    // A space between terms means that both must hold, which in a fontconfig pattern is a second
    // property: "lang:el mono" stands against ":lang=el:spacing=mono".
    const Case cases[] = {
        {"lang:el mono", ":lang=el:spacing=mono"},
        {"lang:el", ":lang=el"},
        {"lang:ru", ":lang=ru"},
        {"mono", ":spacing=mono"},
        {"lang:zh-tw", ":lang=zh-tw"},
    };
    for (const Case& c : cases) {
        const QStringList expected = fcListFamilies(QString::fromLatin1(c.pattern));
        EXPECT_EQ(found(fonts, QString::fromLatin1(c.terms)), expected) << c.terms;
    }
    // Two empty lists would also be equal, so this makes sure that the comparison had something to
    // compare.
    EXPECT_FALSE(found(fonts, QStringLiteral("lang:el mono")).isEmpty())
        << "the sealed fonts hold a monospaced Greek face";
}

TEST(FindCommand, CharactersAreThoseFontconfigListsForTheSameCharset) {
    const FontconfigFontServices fonts;
    // fontconfig reads the charset as hexadecimal, so 416 is U+0416, the letter Ж used below.
    const QStringList expected = fcListFamilies(QStringLiteral(":charset=416"));
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(found(fonts, QStringLiteral(":Ж")), expected);
    EXPECT_EQ(found(fonts, QStringLiteral("U+0416")), expected);
}

TEST(FindCommand, OffFindsTheFamiliesTurnedOffThatFontconfigNoLongerLists) {
    const FontconfigFontServices fonts;
    // The second entry below only means something if DejaVu Sans is still listed by fontconfig.
    ASSERT_TRUE(fonts.scalableFamilies().contains(QStringLiteral("DejaVu Sans")));
    // One file of DejaVu Sans off leaves the family listed, and not off.
    const std::vector<TurnedOffFont> turnedOff{
        {QStringLiteral("/gone/gone-away.ttf"), QStringLiteral("Gone Away")},
        {QStringLiteral("/gone/DejaVuSans-Old.ttf"), QStringLiteral("DejaVu Sans")}};
    EXPECT_EQ(found(fonts, QStringLiteral("off"), turnedOff), QStringList{"Gone Away"});
    EXPECT_EQ(found(fonts, QStringLiteral("gone"), turnedOff), QStringList{"Gone Away"})
        << "a family turned off is one of the font list's";
    // Both terms have to hold, and a family known only by its file and name does not count as
    // monospaced.
    EXPECT_TRUE(found(fonts, QStringLiteral("off mono"), turnedOff).isEmpty());
    EXPECT_TRUE(found(fonts, QStringLiteral("off")).isEmpty());
}

TEST(FindCommand, PrintsTheFamiliesTurnedOffInTheUsersConfiguration) {
    // A folder of its own keeps the configuration written below away from the other tests, which
    // share the sealed one.
    const QString configHome =
        test::SealedEnvironment::instance().makeFolder(QStringLiteral("find-off-config"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Set for the child process only; this process keeps its own configuration folder.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    // The program ends with 0 or 1 in these tests, so -1 shows up if no exit code was stored.
    int exitCode = -1;
    // The first run comes before the file exists and shows that the name found later comes from
    // that file.
    EXPECT_EQ(run(QStringLiteral(GLYPHORA_PROGRAM), {QStringLiteral("--find"), QStringLiteral("off")},
                  &exitCode, environment),
              QString());
    EXPECT_EQ(exitCode, 1);
    const QString conf = configHome + QStringLiteral("/fontconfig/conf.d/90-glyphora-turned-off.conf");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(conf).path()));
    QFile file(conf);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(turnedOffFontsConf({{QStringLiteral("/gone/gone-away.ttf"), QStringLiteral("Gone Away")}}));
    // QFile buffers what is written. Closing it puts the bytes on disk before the second run reads
    // them.
    file.close();
    EXPECT_EQ(run(QStringLiteral(GLYPHORA_PROGRAM), {QStringLiteral("--find"), QStringLiteral("off")},
                  &exitCode, environment),
              QStringLiteral("Gone Away\n"));
    EXPECT_EQ(exitCode, 0);
}

TEST(FindCommand, PrintsTheFamiliesAndEndsWithOneWhenNoneMatches) {
    int exitCode = -1;
    const QString mono = run(QStringLiteral(GLYPHORA_PROGRAM),
                             {QStringLiteral("--find"), QStringLiteral("dejavu mono")}, &exitCode);
    // The output is one family to a line, with a line break after the last. DejaVu Sans matches
    // only the first term and is not printed.
    EXPECT_EQ(mono, QStringLiteral("DejaVu Sans Mono\n"));
    EXPECT_EQ(exitCode, 0);
    const QString none = run(QStringLiteral(GLYPHORA_PROGRAM),
                             {QStringLiteral("--find=no-such-family-anywhere")}, &exitCode);
    EXPECT_EQ(none, QString());
    // The exit code alone tells a calling script that nothing matched.
    EXPECT_EQ(exitCode, 1);
}

}  // namespace
}  // namespace glyphora
