// The file of turned-off fonts on real files: what it holds reads back as written, whatever the
// paths and families hold; changes add and take out entries; a file that is not Glyphora's, or
// cannot be written, is left as it is with the reason.

#include "system/turned_off_fonts.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "support/test_files.h"

namespace glyphora {
namespace {

using test::freshTestFolder;
using test::readBytes;
using test::writeBytes;

// The tests write lists of turned-off fonts to configuration data or to a path in a fresh folder
// and read them back. A change test calls changeTurnedOffFonts with additions, removals and the
// path, then checks the returned flag or error and what the file now holds, through
// readTurnedOffFonts or byte for byte. filesOf keeps just the paths, so that a test can compare
// membership and order without the families.
std::vector<QString> filesOf(const std::vector<TurnedOffFont>& fonts) {
    std::vector<QString> files;
    for (const TurnedOffFont& font : fonts) {
        files.push_back(font.file);
    }
    return files;
}

TEST(TurnedOffFontsConf, ReadsBackWhatItHolds) {
    // The entries hold what could break the format: XML's own characters, the wildcards of a glob,
    // a double hyphen and a comment's end, letters outside ASCII and a percent sign.
    const std::vector<TurnedOffFont> fonts = {
        {"/usr/share/fonts/a/Sans.ttf", "Sample Sans"},
        {"/home/u/.fonts/R&D <1>.ttf", "R&D \"Mono\""},
        {"/f/star*and?mark[1].otf", "Dash--Family -->"},
        {QString::fromUtf8("/f/Café.ttc"), QString::fromUtf8("Café 100%")},
    };
    const QByteArray conf = turnedOffFontsConf(fonts);
    EXPECT_TRUE(conf.contains("<rejectfont>"));
    // As a glob, a path with a star or [1] would be matched as a pattern, so that it could reject
    // other fonts or miss its own.
    EXPECT_FALSE(conf.contains("<glob>"));
    const auto read = parseTurnedOffFontsConf(conf);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, fonts);
    // An empty list reads back as an empty list, which is distinct from the nullopt for a foreign
    // file.
    EXPECT_EQ(parseTurnedOffFontsConf(turnedOffFontsConf({})), std::vector<TurnedOffFont>{});
}

TEST(TurnedOffFontsConf, AFileOfAnotherProgramIsNotGlyphoras) {
    for (const QByteArray& other : {
             QByteArray("<?xml version=\"1.0\"?>\n<fontconfig><selectfont><rejectfont><glob>/x/*"
                        "</glob></rejectfont></selectfont></fontconfig>\n"),
             QByteArray("<fontconfig><!-- Written by Glyphora --><selectfont>"),  // cut short
             QByteArray("not xml at all"),
         }) {
        EXPECT_FALSE(parseTurnedOffFontsConf(other).has_value()) << other.toStdString();
    }
}

TEST(ChangeTurnedOffFonts, AddsAndTakesOutEntries) {
    const QString path = freshTestFolder() + "/conf.d/90-glyphora-turned-off.conf";
    ASSERT_TRUE(changeTurnedOffFonts({{"/a.ttf", "A"}, {"/b.ttf", "B"}}, {}, path).changed);
    // From a and b this call adds c, repeats a under another family and takes out b, which leaves
    // a and c. The entry already held wins, so a keeps the family "A".
    ASSERT_TRUE(changeTurnedOffFonts({{"/c.ttf", "C"}, {"/a.ttf", "A again"}}, {"/b.ttf"}, path)
                    .changed);
    EXPECT_EQ(filesOf(readTurnedOffFonts(path)), (std::vector<QString>{"/a.ttf", "/c.ttf"}));
    EXPECT_EQ(readTurnedOffFonts(path).front().family, "A");

    const QByteArray before = readBytes(path);
    // The file to add is already held and the one to take out is not, so nothing changes. The
    // empty error tells this apart from a failed change.
    const TurnedOffChange none = changeTurnedOffFonts({{"/c.ttf", "C"}}, {"/none.ttf"}, path);
    EXPECT_FALSE(none.changed);
    EXPECT_TRUE(none.error.isEmpty());
    EXPECT_EQ(readBytes(path), before);

    ASSERT_TRUE(changeTurnedOffFonts({}, {"/a.ttf", "/c.ttf"}, path).changed);
    EXPECT_TRUE(readTurnedOffFonts(path).empty());
}

TEST(ChangeTurnedOffFonts, NothingToTurnOnWritesNoFile) {
    const QString path = freshTestFolder() + "/conf.d/90-glyphora-turned-off.conf";
    EXPECT_FALSE(changeTurnedOffFonts({}, {"/a.ttf"}, path).changed);
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(ChangeTurnedOffFonts, AFileNotWrittenByGlyphoraIsKept) {
    const QString folder = freshTestFolder();
    const QString path = folder + "/90-glyphora-turned-off.conf";
    const QByteArray other = "<fontconfig><!-- mine --></fontconfig>\n";
    writeBytes(path, other);
    const TurnedOffChange change = changeTurnedOffFonts({{"/a.ttf", "A"}}, {}, path);
    EXPECT_FALSE(change.changed);
    EXPECT_TRUE(change.error.contains("not written by Glyphora")) << change.error.toStdString();
    EXPECT_EQ(readBytes(path), other);
    // Reading gives an empty list here too; the error from the change is what tells a foreign file
    // from an empty one.
    EXPECT_TRUE(readTurnedOffFonts(path).empty());
}

TEST(ChangeTurnedOffFonts, AFileThatCannotBeWrittenChangesNothing) {
    const QString folder = freshTestFolder();
    const QString path = folder + "/90-glyphora-turned-off.conf";
    ASSERT_TRUE(changeTurnedOffFonts({{"/a.ttf", "A"}}, {}, path).changed);
    const QByteArray before = readBytes(path);
    // The owner can still read the file, so the bytes can be compared afterwards.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner));  // no write permission
    const TurnedOffChange change = changeTurnedOffFonts({{"/b.ttf", "B"}}, {}, path);
    EXPECT_FALSE(change.changed);
    EXPECT_TRUE(change.error.contains("could not be written")) << change.error.toStdString();
    EXPECT_EQ(readBytes(path), before);
}

TEST(CanBeTurnedOff, TakesAbsoluteUtf8PathsOnly) {
    EXPECT_TRUE(canBeTurnedOff("/usr/share/fonts/a.ttf"));
    EXPECT_FALSE(canBeTurnedOff("fonts/a.ttf"));
    // A lone low surrogate has no UTF-8 form. The path is absolute, so it is refused for its
    // encoding alone.
    EXPECT_FALSE(canBeTurnedOff(QString(QChar(0xDCE9)).prepend("/f/")));  // a byte of no UTF-8
}

}  // namespace
}  // namespace glyphora
