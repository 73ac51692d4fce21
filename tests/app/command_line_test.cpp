/*
 * Checks how command line arguments become a StartRequest, mainly through one table of cases. Each
 * case pairs the arguments with the request expected, and a single parameterized test runs
 * parseCommandLine on them with /home/u as the current folder and probeTable in place of the disk.
 * Small builder functions make the expected requests from a default one, so that a row states only
 * what differs. Separate tests then try probePath on real files and check the help, version and
 * problem texts.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>

#include "support/test_files.h"

namespace glyphora {

// GoogleTest finds this printer by argument-dependent lookup. It therefore stands in the named
// namespace, since that lookup would not reach into the unnamed one below.
void PrintTo(const StartRequest& r, std::ostream* out) {
    *out << "{action " << static_cast<int>(r.action) << ", folder \"" << r.folder.toStdString()
         << "\", files {" << r.fileNames.join(", ").toStdString() << "}, problems {"
         << r.problems.join(" | ").toStdString() << "}, option \"" << r.unknownOption.toStdString()
         << "\", find \"" << r.findTerms.toStdString() << "\"}";
}

namespace {

using Action = StartRequest::Action;

// A file system of a few paths, relative ones taken from /home/u.
PathKind probeTable(const QString& path) {
    // Keys match exactly, letter case included. "/fonts/" is not a key, so the row with the
    // trailing separator passes only if the parser tidies the path before it asks, and "d.ttf" is
    // found only as "/home/u/d.ttf".
    static const QMap<QString, PathKind> kinds{
        {"/", PathKind::Folder},           {"/home/u", PathKind::Folder},
        {"/fonts", PathKind::Folder},      {"/fonts/a.ttf", PathKind::File},
        {"/fonts/B.TTF", PathKind::File},  {"/fonts/notes.txt", PathKind::File},
        {"/fonts/sub", PathKind::Folder},  {"/other", PathKind::Folder},
        {"/other/c.ttf", PathKind::File},  {"/home/u/d.ttf", PathKind::File},
        {"/locked", PathKind::Unreadable}, {"/fonts/locked.ttf", PathKind::Unreadable},
        {"/-dash.ttf", PathKind::File},    {"/fonts/e.otf", PathKind::File},
        {"/fonts/f.TTC", PathKind::File},
    };
    // A path outside the table counts as missing, so rows can use names such as "/gone" without an
    // entry here.
    return kinds.value(path, PathKind::Missing);
}

// %1 takes the folder that is opened and %2 the paths left out, one to a line. kCases calls arg()
// on this text while it is itself being initialised, so the constant must stay above the table.
const QString kOtherFolders =
    "Only the font files of one folder can be opened at a time. These are not in %1 and were "
    "left out:\n%2";

// The arguments do not include the program's own name: the row "nothing" has an empty list.
struct Case {
    const char* name;
    QStringList arguments;
    StartRequest expected;
};

// Without this printer GoogleTest would show a case as raw bytes. It stands in the same unnamed
// namespace as Case, where the lookup finds it.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class CommandLine : public ::testing::TestWithParam<Case> {};

TEST_P(CommandLine, GivesTheStartRequest) {
    const Case& c = GetParam();
    // The row's name is added to the message because the test's own name carries only a number.
    EXPECT_EQ(parseCommandLine(c.arguments, "/home/u", probeTable), c.expected) << c.name;
}

// The action and the file type keep StartRequest's defaults, so a row built with this also expects
// the parser to leave them alone.
StartRequest opening(const QString& folder, const QStringList& fileNames = {},
                     const QStringList& problems = {}) {
    StartRequest request;
    request.folder = folder;
    request.fileNames = fileNames;
    request.problems = problems;
    return request;
}

StartRequest openingAs(int fileType, const QString& folder, const QStringList& fileNames) {
    StartRequest request = opening(folder, fileNames);
    request.fileType = fileType;
    return request;
}

// When no path is usable the folder stays empty, and the problems alone say why.
StartRequest leftOut(const QStringList& problems) {
    return opening({}, {}, problems);
}

// For requests that open nothing: any paths given beside the option leave no trace in the folder
// or file names.
StartRequest only(Action action, const QString& unknownOption = {}) {
    StartRequest request;
    request.action = action;
    request.unknownOption = unknownOption;
    return request;
}

// The terms are expected exactly as typed, even when they look like an option, as "--help-me"
// does.
StartRequest finding(const QString& terms) {
    StartRequest request = only(Action::Find);
    request.findTerms = terms;
    return request;
}

// The files are full, tidied paths: from /home/u, "../u/./x.otf" becomes "/home/u/x.otf". They are
// not probed for problems, so a missing file is listed like the others.
StartRequest info(const QStringList& files, bool json = false) {
    StartRequest request = only(Action::PrintInfo);
    request.infoFiles = files;
    request.infoJson = json;
    return request;
}

// Shares its action with an unknown option but fills another field: "--print" goes into
// unknownOption as it stands, while a misused known option gives a whole sentence here.
StartRequest usageProblem(const QString& problem) {
    StartRequest request = only(Action::UsageError);
    request.usageProblem = problem;
    return request;
}

// The first path that can be used decides the folder, and later paths elsewhere are reported
// together. With "/fonts/a.ttf", "/other/c.ttf", "/fonts/B.TTF" and "/other", the folder is
// "/fonts", a.ttf and B.TTF are kept, and the other two fill one message. A subfolder counts as
// elsewhere too. Missing or unreadable paths decide nothing and get a message each. Among the
// options, help wins over version, and both win over --info. After "--", even "--help" is a path.
const Case kCases[] = {
    {"nothing", {}, {}},
    {"a folder", {"/fonts"}, opening("/fonts")},
    {"a folder with a trailing separator", {"/fonts/"}, opening("/fonts")},
    {"the root", {"/"}, opening("/")},
    {"the current folder", {"."}, opening("/home/u")},
    {"a relative file", {"d.ttf"}, opening("/home/u", {"d.ttf"})},
    {"font files of one folder, in their order",
     {"/fonts/B.TTF", "/fonts/a.ttf"},
     opening("/fonts", {"B.TTF", "a.ttf"})},
    {"a file named twice", {"/fonts/a.ttf", "/fonts/../fonts/a.ttf"}, opening("/fonts", {"a.ttf"})},
    {"a file and its own folder", {"/fonts/a.ttf", "/fonts"}, opening("/fonts", {"a.ttf"})},
    {"files in two folders",
     {"/fonts/a.ttf", "/other/c.ttf", "/fonts/B.TTF", "/other"},
     opening("/fonts", {"a.ttf", "B.TTF"}, {kOtherFolders.arg("/fonts", "/other/c.ttf\n/other")})},
    {"a folder, then a file elsewhere",
     {"/fonts", "/other/c.ttf", "/fonts/sub"},
     opening("/fonts", {}, {kOtherFolders.arg("/fonts", "/other/c.ttf\n/fonts/sub")})},
    {"a missing path",
     {"/nowhere/x.ttf"},
     leftOut({"Glyphora cannot open \"/nowhere/x.ttf\": there is no such file or folder."})},
    {"a folder that cannot be read",
     {"/locked"},
     leftOut({"Glyphora cannot open \"/locked\": it cannot be read."})},
    {"a missing path beside a good one",
     {"/gone", "/fonts/a.ttf"},
     opening("/fonts", {"a.ttf"},
             {"Glyphora cannot open \"/gone\": there is no such file or folder."})},
    {"an unreadable file decides no folder",
     {"/fonts/locked.ttf", "/other/c.ttf"},
     opening("/other", {"c.ttf"},
             {"Glyphora cannot open \"/fonts/locked.ttf\": it cannot be read."})},
    {"a file that is no font file",
     {"/fonts/notes.txt"},
     leftOut({"Glyphora cannot open \"/fonts/notes.txt\": it is not a font file (*.ttf, "
              "*.otf, *.ttc, *.otc)."})},
    {"an OpenType file chooses its type", {"/fonts/e.otf"}, openingAs(1, "/fonts", {"e.otf"})},
    {"files of two types choose all font files",
     {"/fonts/a.ttf", "/fonts/f.TTC"},
     openingAs(3, "/fonts", {"a.ttf", "f.TTC"})},
    {"--help", {"--help"}, only(Action::PrintHelp)},
    {"-h among paths", {"/fonts", "-h", "/nowhere"}, only(Action::PrintHelp)},
    {"--help wins over --version and a bad option",
     {"--bad", "--version", "--help"},
     only(Action::PrintHelp)},
    {"--version", {"--version"}, only(Action::PrintVersion)},
    {"-v", {"/fonts", "-v"}, only(Action::PrintVersion)},
    {"an unknown option", {"--print", "/fonts"}, only(Action::UsageError, "--print")},
    {"--find", {"--find", "lang:el mono"}, finding("lang:el mono")},
    {"--find=", {"--find=:Ж"}, finding(":Ж")},
    {"--find with paths finds", {"/fonts", "--find", "sans"}, finding("sans")},
    {"--find takes its value even when it looks like an option",
     {"--find", "--help-me"},
     finding("--help-me")},
    {"the last --find counts", {"--find", "a", "--find=b"}, finding("b")},
    {"--find without terms", {"/fonts", "--find"}, usageProblem("--find needs the terms to find")},
    {"--help wins over --find", {"--find", "x", "-h"}, only(Action::PrintHelp)},
    {"--info takes every path, any file, missing or not, as it stands",
     {"--info", "d.ttf", "/fonts/notes.txt", "/nowhere", "../u/./x.otf"},
     info({"/home/u/d.ttf", "/fonts/notes.txt", "/nowhere", "/home/u/x.otf"})},
    {"--json before or after --info", {"--json", "/fonts/a.ttf", "--info"}, info({"/fonts/a.ttf"}, true)},
    {"--help wins over --info", {"--info", "--help", "/fonts/a.ttf"}, only(Action::PrintHelp)},
    {"--version wins over --info", {"--info", "-v", "/fonts/a.ttf"}, only(Action::PrintVersion)},
    {"--info without a file", {"--info", "--json"}, usageProblem("--info needs at least one font file")},
    {"--json without --info", {"--json", "/fonts/a.ttf"}, usageProblem("--json goes with --info")},
    {"--info with an unknown option", {"--info", "--bad", "/fonts/a.ttf"}, only(Action::UsageError, "--bad")},
    {"-- makes the rest paths",
     {"--", "/-dash.ttf", "--help"},
     opening("/", {"-dash.ttf"},
             {"Glyphora cannot open \"/home/u/--help\": there is no such file or folder."})},
};

// The suite stands below kCases because ValuesIn copies the table's rows.
INSTANTIATE_TEST_SUITE_P(Table, CommandLine, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, which rows such as "--find=" break. The index is always
                             // valid and unique, but it shifts when a row is inserted higher up.
                             return std::to_string(info.index);
                         });

// The table replaces the disk with probeTable, so the real probe is tried here on a folder made
// for this test.
TEST(CommandLineProbe, TellsFoldersFilesAndMissingPathsApart) {
    const QString folder = test::freshTestFolder();
    test::writeBytes(folder + "/a.ttf", "x");
    EXPECT_EQ(probePath(folder), PathKind::Folder);
    EXPECT_EQ(probePath(folder + "/a.ttf"), PathKind::File);
    EXPECT_EQ(probePath(folder + "/none.ttf"), PathKind::Missing);
}

TEST(CommandLineTexts, HelpNamesTheOptionsAndVersionTheNumber) {
    // The line break is part of the comparison, so the whole first line is fixed and not just its
    // beginning.
    EXPECT_TRUE(commandLineHelp().startsWith("Usage: glyphora [FILE|FOLDER]...\n"));
    EXPECT_TRUE(commandLineHelp().contains("--help"));
    EXPECT_TRUE(commandLineHelp().contains("--version"));
    EXPECT_TRUE(commandLineHelp().contains("--info [--json] FILE..."));
    // The number is written out, so a new version has to be entered here as well.
    EXPECT_EQ(versionLine(), "Glyphora 3.1");
}

TEST(CommandLineTexts, ProblemsMakeOneMessage) {
    // An empty line separates the problems, and none follows the last one.
    EXPECT_EQ(startProblemsMessage({"One.", "Two."}), "One.\n\nTwo.");
}

}  // namespace
}  // namespace glyphora
