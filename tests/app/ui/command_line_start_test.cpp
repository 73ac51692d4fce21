// What the command line names at start, opened in the main window: the Preview/Install page with
// the folder, its fonts previewed, the named files' fonts selected and the first one shown; the
// paths left out reported in one message. And the options the program answers without a window.

#include <gtest/gtest.h>

#include <QLabel>
#include <QProcess>

#include "app/command_line.h"
#include "app/ui/command_line_start.h"
#include "catalogue/ui/main_page.h"
#include "controls/file_controls.h"
#include "controls/page_control.h"
#include "install/name_table_writer.h"
#include "install/ui/preview_list_box.h"
#include "support/mainform_fixture.h"
#include "support/named_controls.h"
#include "support/test_files.h"
#include "system/mounted_volumes.h"

namespace glyphora {
namespace {

using test::control;

// The texts keep the list's own order, so comparing them with an expected list checks the order as
// well as the contents.
QStringList textsOf(const PreviewListBox& list) {
    QStringList texts;
    for (const PreviewEntry& entry : list.entries().entries()) {
        texts << entry.Text;
    }
    return texts;
}

// Folders of fonts: A holds Ash, Beech and Cedar; B holds Dogwood; C holds Elm and a file that
// is no font; E is empty; O holds an OpenType file, a TrueType file and a collection. For a
// folder named alone: P holds only an OpenType file, Q only a collection, M a TrueType and an
// OpenType file, R an OpenType file and a collection, N no font file. "%A" and the like in a
// case stand for their paths.
class Folders {
  public:
    // Each font gets the family name "Tree" and differs in its full name, which is the text the
    // cases expect in the preview lists.
    Folders() : root_(test::freshTestFolder()) {
        write("A/a.ttf", u"Ash");
        write("A/b.ttf", u"Beech");
        write("A/c.ttf", u"Cedar");
        write("B/d.ttf", u"Dogwood");
        write("C/e.ttf", u"Elm");
        // The name ends in .ttf but the content is no font, so a case that names this file expects
        // it in a warning while Elm from the same folder is still selected.
        test::writeBytes(root_ + "/C/bad.ttf", "not a font");
        write("O/f.otf", u"Fir");
        write("O/g.ttf", u"Ginkgo");
        writeCollection("O/h.ttc", u"Hazel", u"Holly");
        QDir(root_).mkpath("E");
        write("P/p.otf", u"Pine");
        writeCollection("Q/q.ttc", u"Quince", u"Quassia");
        write("M/m.ttf", u"Maple");
        write("M/n.otf", u"Nutmeg");
        write("R/r.otf", u"Rowan");
        writeCollection("R/s.ttc", u"Sloe", u"Spruce");
        // The folder has to exist before notes.txt is written into it; write() and
        // writeCollection() create theirs themselves.
        QDir(root_).mkpath("N");
        test::writeBytes(root_ + "/N/notes.txt", "no font here");
    }

    // Replaces the markers wherever they stand, inside messages too: "%A/c.ttf" becomes the root
    // followed by "/A/c.ttf". A text without a marker, such as "/", comes back unchanged. A new
    // folder needs its letter in this list, or its marker stays in the text.
    QString expand(QString text) const {
        for (const char* name : {"A", "B", "C", "E", "O", "P", "Q", "M", "R", "N"}) {
            text.replace(QStringLiteral("%") + name, root_ + "/" + name);
        }
        return text;
    }
    QStringList expand(const QStringList& texts) const {
        QStringList expanded;
        for (const QString& text : texts) {
            expanded << expand(text);
        }
        return expanded;
    }

  private:
    void write(const QString& path, std::u16string_view fullName) {
        QDir(root_).mkpath(QFileInfo(path).path());
        test::writeBytes(QFile::encodeName(root_ + "/" + path).toStdString(),
                         test::fontNamed(u"Tree", fullName));
    }
    // One file with two faces: naming it once on the command line has to bring two entries into a
    // preview list.
    void writeCollection(const QString& path, std::u16string_view first,
                         std::u16string_view second) {
        QDir(root_).mkpath(QFileInfo(path).path());
        test::writeBytes(QFile::encodeName(root_ + "/" + path).toStdString(),
                         test::collectionBytes({{test::fontLayoutNamed(u"Tree", first),
                                                 test::fontLayoutNamed(u"Tree", second)}}));
    }

    QString root_;
};

// The cases fill this by position, so a new field belongs at the end with a default, as fileType
// has, or every row of the table needs a value for it.
struct Case {
    const char* name;
    QStringList arguments;
    bool onInstallPage;
    const char* folder;  // what the folder list shows
    QStringList available;
    // In the order of the list, not of the arguments: c.ttf named before a.ttf still gives Ash,
    // Cedar.
    QStringList selected;
    // Follows the arguments instead when files are named: with c.ttf before a.ttf the sample is
    // Cedar, though Ash stands first in the list. For a folder alone it is the first available
    // font.
    const char* sampleLabel;
    QStringList messages;  // warnings, each its text
    // Rows that leave it out expect the default type. In the rows that set it, 1 goes with
    // OpenType files, 2 with collections, and 3 with a mix that neither of these shows whole.
    int fileType = kDefaultFontFileType;  // the type the file type box shows
};

// Must stay above kCases: both are initialised at run time in the order of their definitions, and
// a row of the table copies this text. The paths left out follow it, one to a line.
const QString kLeftOut =
    "Only the font files of one folder can be opened at a time. These are not in %A and were "
    "left out:\n";

const Case kCases[] = {
    {"no argument", {}, false, "/", {}, {}, "Sample", {}},
    {"a folder", {"%A"}, true, "%A", {"Ash", "Beech", "Cedar"}, {}, "Sample: Ash", {}},
    {"an empty folder", {"%E"}, true, "%E", {}, {}, "Sample", {}},
    {"font files",
     {"%A/c.ttf", "%A/a.ttf"},
     true,
     "%A",
     {"Beech"},
     {"Ash", "Cedar"},
     "Sample: Cedar",
     {}},
    {"font files in two folders",
     {"%A/b.ttf", "%B/d.ttf", "%B"},
     true,
     "%A",
     {"Ash", "Cedar"},
     {"Beech"},
     "Sample: Beech",
     {kLeftOut + "%B/d.ttf\n%B"}},
    {"a missing path",
     {"%A/none.ttf"},
     false,
     "/",
     {},
     {},
     "Sample",
     {"Glyphora cannot open \"%A/none.ttf\": there is no such file or folder."}},
    {"a file that holds no font",
     {"%C/bad.ttf", "%C/e.ttf"},
     true,
     "%C",
     {},
     {"Elm"},
     "Sample: Elm",
     {"No font of these files in %C was among the previewed fonts, so they were not "
      "selected:\nbad.ttf"}},
    {"an OpenType file", {"%O/f.otf"}, true, "%O", {}, {"Fir"}, "Sample: Fir", {}, 1},
    {"a collection moves every face",
     {"%O/h.ttc"},
     true,
     "%O",
     {},
     {"Hazel", "Holly"},
     "Sample: Hazel",
     {},
     2},
    {"files of two types",
     {"%O/g.ttf", "%O/f.otf"},
     true,
     "%O",
     {"Hazel", "Holly"},
     {"Fir", "Ginkgo"},
     "Sample: Ginkgo",
     {},
     3},
    // A folder alone shows its font files: TrueType when it holds any, else the first type that
    // shows them all.
    {"a folder of OpenType files", {"%P"}, true, "%P", {"Pine"}, {}, "Sample: Pine", {}, 1},
    {"a folder of collections",
     {"%Q"},
     true,
     "%Q",
     {"Quassia", "Quince"},
     {},
     "Sample: Quassia",
     {},
     2},
    {"a folder of TrueType and OpenType files",
     {"%M"},
     true,
     "%M",
     {"Maple"},
     {},
     "Sample: Maple",
     {}},
    {"a folder of OpenType files and collections",
     {"%R"},
     true,
     "%R",
     {"Rowan", "Sloe", "Spruce"},
     {},
     "Sample: Rowan",
     {},
     3},
    {"a folder with no font file", {"%N"}, true, "%N", {}, {}, "Sample", {}},
};

class CommandLineStart : public ::testing::TestWithParam<Case> {
  protected:
    // Both members are made anew for each case, so no case sees the folders or the window state of
    // another.
    Folders folders;
    test::MainformFixture fixture;
};

TEST_P(CommandLineStart, ShowsTheFolderAndSelectsTheFiles) {
    const Case& c = GetParam();
    // Adds the case's name to a failure, since the test's own name carries only the index of the
    // row.
    SCOPED_TRACE(c.name);
    TfrmMain& window = fixture.start();
    const StartRequest request =
        parseCommandLine(folders.expand(c.arguments), QDir::rootPath(), probePath);
    openStartRequest(window, request);

    // Called before the page's controls are looked up by name, and its result is not used. The
    // cases that stay on the Main page look at these controls too.
    window.installPage();
    QWidget& page = *window.tabInstall;
    QWidget* expectedPage = c.onInstallPage ? &page : window.tabMain;
    EXPECT_EQ(window.PageControl1->currentWidget(), expectedPage);
    const QString folder = folders.expand(QString::fromUtf8(c.folder));
    EXPECT_EQ(control<DirectoryListBox>(page, "Dir1")->Directory(), folder);
    // The expected drive is worked out from the volumes mounted on the machine that runs the test,
    // so no mount point is written into the table.
    EXPECT_EQ(control<DriveComboBox>(page, "Drive1")->Drive(),
              volumeRootOf(MountedVolumes(), folder));
    // The file list's folder is checked only for cases that open the page; the others compare just
    // the folder list and the drive with "/".
    if (c.onInstallPage) {
        EXPECT_EQ(control<FileListBox>(page, "File1")->Directory(), folder);
    }
    EXPECT_EQ(control<FilterComboBox>(page, "Filter1")->FilterIndex(), c.fileType);
    EXPECT_EQ(textsOf(*control<PreviewListBox>(page, "lstPreview")), c.available);
    EXPECT_EQ(textsOf(*control<PreviewListBox>(page, "lstSelected")), c.selected);
    EXPECT_EQ(control<QLabel>(page, "lblPreviewSample")->text(), QString::fromUtf8(c.sampleLabel));
    EXPECT_EQ(control<QLabel>(page, "lblPSelected")->text(),
              QStringLiteral("Selected Fonts: %1").arg(c.selected.size()));
    // The whole list is compared, so a case with no messages also checks that none was shown.
    EXPECT_EQ(fixture.messages.texts(), folders.expand(c.messages));
    for (const auto& shown : fixture.messages.shown()) {
        EXPECT_EQ(shown.kind, "warning");
    }
}

// GoogleTest finds this by the type of its argument and prints the case's name with a failure
// instead of the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

INSTANTIATE_TEST_SUITE_P(Table, CommandLineStart, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             // GoogleTest allows no spaces in the name of a parameter, and the
                             // cases' names have them, so the index serves instead.
                             return std::to_string(info.index);
                         });

// However many faces the named files give, the sample is shown once, after the moves: not after
// Preview Fonts, nor once per face moved.
TEST(CommandLineStartSamples, OneSampleAfterTheLoadAndOneAfterTheMoves) {
    // Two faces from one file, two files, and three files: a sample per face moved would give 2, 2
    // and 3 additions instead of 1.
    for (const QStringList& arguments : {QStringList{"%Q/q.ttc"},
                                         QStringList{"%A/c.ttf", "%A/a.ttf"},
                                         QStringList{"%A/a.ttf", "%A/b.ttf", "%A/c.ttf"}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        Folders folders;
        test::MainformFixture fixture;
        TfrmMain& window = fixture.start();
        // Taken after the window has started, so that fonts added during the start are not
        // counted.
        const int before = fixture.fonts.additions();
        openStartRequest(window,
                         parseCommandLine(folders.expand(arguments), QDir::rootPath(), probePath));
        EXPECT_EQ(fixture.fonts.additions() - before, 1);
    }
}

TEST(CommandLineStartLeaving, ThePageOpenedSoIsResetWhenTheUserLeavesIt) {
    Folders folders;
    test::MainformFixture fixture;
    TfrmMain& window = fixture.start();
    openStartRequest(window, parseCommandLine({folders.expand("%A/b.ttf")}, "/", probePath));
    // Makes sure there is something to reset; without it the checks for empty lists below could
    // pass on a page that never held a font.
    ASSERT_EQ(textsOf(*control<PreviewListBox>(*window.tabInstall, "lstSelected")),
              QStringList{"Beech"});

    window.PageControl1->setCurrentWidget(window.tabMain);
    EXPECT_TRUE(textsOf(*control<PreviewListBox>(*window.tabInstall, "lstSelected")).isEmpty());
    EXPECT_TRUE(textsOf(*control<PreviewListBox>(*window.tabInstall, "lstPreview")).isEmpty());
    EXPECT_EQ(control<QLabel>(*window.tabInstall, "lblPreviewSample")->text(), "Sample");
    EXPECT_EQ(control<QLabel>(*window.tabInstall, "lblPSelected")->text(), "Selected Fonts: 0");
}

struct ProgramRun {
    int exitCode;
    QString out;
    QString err;
};

// Runs the built program itself and waits up to 30 seconds for its end before reading both
// outputs. A timeout is recorded as a failure but does not stop the function, so the caller's
// checks still run on whatever was read.
ProgramRun runProgram(const QStringList& arguments) {
    QProcess program;
    program.start(QStringLiteral(GLYPHORA_PROGRAM), arguments);
    EXPECT_TRUE(program.waitForFinished(30000));
    return {program.exitCode(), QString::fromLocal8Bit(program.readAllStandardOutput()),
            QString::fromLocal8Bit(program.readAllStandardError())};
}

TEST(CommandLineOptions, HelpAndVersionPrintAndEndWithoutAWindow) {
    const ProgramRun help = runProgram({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.out, commandLineHelp());
    EXPECT_EQ(help.err, "");

    // The path comes first and does not exist, yet the version is printed with exit code 0: the
    // option is answered in place of opening the path.
    const ProgramRun version = runProgram({"/nowhere", "--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "Glyphora 3.1\n");
}

TEST(CommandLineOptions, AnUnknownOptionIsAUsageError) {
    // The platform option is one of Qt's own. The error has to name --bogus alone, and it goes to
    // the error output with exit code 2 while the standard output stays empty.
    const ProgramRun run = runProgram({"-platform", "offscreen", "--bogus"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.contains("glyphora: unknown option --bogus\n\nUsage: glyphora"))
        << run.err.toStdString();
}

}  // namespace
}  // namespace glyphora
