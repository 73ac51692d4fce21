// Reading the names of font files in a folder as the preview load does: the entries it appends,
// files and folders that give none (without a hang or a leaked descriptor), and real fonts.

#include "install/truetype_names.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <future>
#include <vector>

#include "install/name_table_writer.h"
#include "support/sealed_environment.h"
#include "support/test_fonts.h"

namespace glyphora {
namespace {

using test::fontNamed;
using test::fontWithNames;
using test::macName;
using test::SealedEnvironment;
using test::windowsName;
using test::writeBytes;

// Qt paths become bytes in the encoding of the file system, as the system calls here need them.
std::string local(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// The iterator holds a descriptor of its own on the folder it lists, so the number is one too high
// each time. Only the comparison of two counts means anything. Needs Linux's /proc.
int openDescriptorCount() {
    int count = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator("/proc/self/fd")) {
        ++count;
    }
    return count;
}

class PreviewFolder : public ::testing::Test {
  protected:
    // For a parameterized test the name includes the case, so each case asks for a folder of its
    // own name.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = SealedEnvironment::instance().makeFolder(QString::fromUtf8(info->name())) + "/";
    }

    std::string path(const QString& fileName) const { return local(folder_ + fileName); }
    void write(const QString& fileName, const std::string& bytes) const {
        writeBytes(path(fileName), bytes);
    }

    // All files append to one vector, in the order given, so tests can rely on positions and see
    // whether one file disturbs the entries of another.
    std::vector<PreviewEntry> load(const QStringList& fileNames) const {
        std::vector<PreviewEntry> lstPreview2;
        for (const QString& fileName : fileNames) {
            ReadTrueTypeNames(folder_, fileName, lstPreview2);
        }
        return lstPreview2;
    }

    QString folder_;  // ends with its separator, as the preview folder does
};

TEST_F(PreviewFolder, AppendsTheFullNameWithFamilyAndFileName) {
    write("arialbd.ttf", fontNamed(u"Arial", u"Arial Bold"));
    const std::vector<PreviewEntry> entries = load({"arialbd.ttf"});
    // An ASSERT, because the lines below index the vector and would run past its end if it were
    // empty.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].Text, "Arial Bold");
    ASSERT_NE(entries[0].Record, nullptr);
    EXPECT_EQ(entries[0].Record->FamilyName, "Arial");
    EXPECT_EQ(entries[0].Record->FileName, "arialbd.ttf");
}

TEST_F(PreviewFolder, NamesAreTextOfTheAnsiCodePage) {
    // Macintosh records are read with the Windows code page as well. 80 is the euro sign and E9 is
    // é there, while Mac Roman would give Ä and È.
    write("mac.ttf", fontWithNames({{macName(1, "Caf\xE9"), macName(4, "Price \x80 Sign")}}));
    // Both names use characters below U+0100, whose upper byte is zero and is dropped. U+00C5
    // leaves C5, which the code page turns back into Å.
    write("win.ttf", fontNamed(u"Caf\u00E9", u"\u00C5ngstr\u00F6m Bold"));
    const std::vector<PreviewEntry> entries = load({"mac.ttf", "win.ttf"});
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].Text, QString::fromUtf8("Price € Sign"));
    EXPECT_EQ(entries[0].Record->FamilyName, QString::fromUtf8("Café"));
    EXPECT_EQ(entries[1].Text, QString::fromUtf8("Ångström Bold"));
    EXPECT_EQ(entries[1].Record->FamilyName, QString::fromUtf8("Café"));
}

TEST_F(PreviewFolder, TwoFilesWithTheSameFullNameGiveTwoEntries) {
    write("one.ttf", fontNamed(u"Twin", u"Twin Regular"));
    write("two.ttf", fontNamed(u"Twin", u"Twin Regular"));
    const std::vector<PreviewEntry> entries = load({"one.ttf", "two.ttf"});
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].Text, entries[1].Text);
    // Equal texts must not lead to a shared record, since only the record tells which file an
    // entry came from.
    EXPECT_NE(entries[0].Record, entries[1].Record);
    EXPECT_EQ(entries[0].Record->FileName, "one.ttf");
    EXPECT_EQ(entries[1].Record->FileName, "two.ttf");
}

TEST_F(PreviewFolder, EntriesKeepTheirOwnRecordAcrossFailedFiles) {
    write("a.ttf", fontNamed(u"Alpha", u"Alpha Full"));
    // A full name without a family name gives no entry, and nothing of "Beta" may show up in the
    // entry of the next file.
    write("b.ttf", fontWithNames({{windowsName(4, u"Beta Full")}}));
    write("c.ttf", fontWithNames({{windowsName(4, u"Gamma Full"), windowsName(1, u"Gamma")}}));
    const std::vector<PreviewEntry> entries = load({"a.ttf", "b.ttf", "c.ttf"});
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].Text, "Gamma Full");
    EXPECT_EQ(entries[1].Record->FamilyName, "Gamma");
    EXPECT_EQ(entries[1].Record->FileName, "c.ttf");
}

TEST_F(PreviewFolder, DoubledSeparatorOfARootFolderStillFindsTheFile) {
    write("root.ttf", fontNamed(u"Root", u"Root Face"));
    std::vector<PreviewEntry> entries;
    // folder_ already ends in a separator, so the path holds two in a row, which POSIX treats as
    // one. The recorded file name must not pick up the extra one.
    ReadTrueTypeNames(folder_ + "/", "root.ttf", entries);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].Record->FileName, "root.ttf");
}

// What one entry must hold. The position in the list is the position of the entry.
struct FaceEntry {
    const char* text;
    const char* family;
    int faceIndex;
};

// One flag covers all entries of a file: it belongs to the kind of file, while the face index
// differs per entry.
struct FileEntriesCase {
    const char* file;
    std::function<std::string()> bytes;
    bool inCollection;
    std::vector<FaceEntry> entries;
};

void PrintTo(const FileEntriesCase& c, std::ostream* out) {
    *out << c.file;
}

// PreviewFolder is already a GoogleTest fixture, so the parameter comes from the interface class.
// TestWithParam would bring in a second Test base.
class FileEntries : public PreviewFolder, public ::testing::WithParamInterface<FileEntriesCase> {};

TEST_P(FileEntries, AreOnePerFaceWithTheFileAndTheFaceIndex) {
    const FileEntriesCase& c = GetParam();
    write(c.file, c.bytes());
    const std::vector<PreviewEntry> entries = load({c.file});
    // Must hold before the loop, which indexes both lists. An expected empty list ends the check
    // here.
    ASSERT_EQ(entries.size(), c.entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].Text, c.entries[i].text);
        EXPECT_EQ(entries[i].Record->FamilyName, c.entries[i].family);
        EXPECT_EQ(entries[i].Record->FileName, c.file);
        EXPECT_EQ(entries[i].Record->FaceIndex, c.entries[i].faceIndex);
        EXPECT_EQ(entries[i].Record->InCollection, c.inCollection);
    }
}

// Two faces whose family and full names all differ, so an entry with the name of the wrong face
// cannot pass.
std::string pairCollection() {
    return test::collectionBytes({{test::fontLayoutNamed(u"Pair", u"Pair Regular"),
                                   test::fontLayoutNamed(u"Pair Mono", u"Pair Mono Bold")}});
}

std::string openTypeFont() {
    test::FontSpec layout = test::fontLayoutNamed(u"Outline", u"Outline Italic");
    // Only the version tag at the start differs from a TrueType layout. The names are found in the
    // same way.
    layout.sfntVersion = test::kOpenTypeCffVersion;
    return test::sfntBytes(layout);
}

// A collection starts with a header of 12 bytes and then one offset of 4 bytes per face. The 16
// bytes kept of the broken one therefore end after the first offset: the second one and both fonts
// are gone, and no face may be listed.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FileEntries,
    ::testing::Values(
        FileEntriesCase{"outline.otf", openTypeFont, false, {{"Outline Italic", "Outline", 0}}},
        FileEntriesCase{"pair.ttc",
                        pairCollection,
                        true,
                        {{"Pair Regular", "Pair", 0}, {"Pair Mono Bold", "Pair Mono", 1}}},
        // The tag decides, not the name of the file.
        FileEntriesCase{"pair.ttf",
                        pairCollection,
                        true,
                        {{"Pair Regular", "Pair", 0}, {"Pair Mono Bold", "Pair Mono", 1}}},
        FileEntriesCase{"plain.ttc",
                        [] { return fontNamed(u"Plain", u"Plain Bold"); },
                        false,
                        {{"Plain Bold", "Plain", 0}}},
        FileEntriesCase{"broken.otc", [] { return pairCollection().substr(0, 16); }, true, {}}),
    [](const auto& info) {
        std::string name = info.param.file;
        // A dot is not allowed in a test name. The extension stays in, so that "pair.ttc" and
        // "pair.ttf" give the different names pair_ttc and pair_ttf.
        std::replace(name.begin(), name.end(), '.', '_');
        return name;
    });

TEST_F(PreviewFolder, FacesOfACollectionFollowTheEntriesOfTheFileBefore) {
    write("a.ttf", fontNamed(u"Alpha", u"Alpha Full"));
    write("b.ttc", pairCollection());
    const std::vector<PreviewEntry> entries = load({"a.ttf", "b.ttc"});
    // One entry of the first file and two of the collection. The faces are appended behind what is
    // already there.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].Record->FileName, "a.ttf");
    EXPECT_EQ(entries[1].Text, "Pair Regular");
    EXPECT_EQ(entries[2].Text, "Pair Mono Bold");
    EXPECT_NE(entries[1].Record, entries[2].Record);
}

TEST_F(PreviewFolder, SymbolicLinkToAFontIsReadUnderTheLinkName) {
    write("target.bin", fontNamed(u"Linked", u"Linked Face"));
    // The target ends in .bin and is never loaded by name, so the entry can only come through the
    // link.
    ASSERT_EQ(::symlink(path("target.bin").c_str(), path("link.ttf").c_str()), 0);
    const std::vector<PreviewEntry> entries = load({"link.ttf"});
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].Record->FileName, "link.ttf");
}

struct Unreadable {
    const char* name;
    // Returns void because the ASSERT macros inside the cases need that. A failing one leaves only
    // the function, not the test that called it.
    std::function<void(const std::string& path)> make;
};

void PrintTo(const Unreadable& c, std::ostream* out) {
    *out << c.name;
}

class UnreadableFile : public PreviewFolder, public ::testing::WithParamInterface<Unreadable> {};

// Each case makes "x.ttf" and expects no entry, no exception and no descriptor left open.
TEST_P(UnreadableFile, GivesNoEntry) {
    GetParam().make(path("x.ttf"));
    // Counted after the file is made, so that only descriptors opened by the load can change the
    // number.
    const int before = openDescriptorCount();
    EXPECT_TRUE(load({"x.ttf"}).empty());
    EXPECT_EQ(openDescriptorCount(), before);
}

// Covers contents that are no complete font, a font without a full name, and paths that are no
// regular file. The link to itself cannot be resolved and fails to open; the link to /dev/zero
// leads to a device that would deliver bytes without end.
const Unreadable kUnreadable[] = {
    {"MissingFile", [](const std::string&) {}},
    {"EmptyFile", [](const std::string& p) { writeBytes(p, ""); }},
    {"TextFile",
     [](const std::string& p) { writeBytes(p, "Dear reader,\nthis is no font at all.\n"); }},
    {"TruncatedFont",
     [](const std::string& p) {
         writeBytes(p, fontNamed(u"Family", u"Full Name").substr(0, 150));
     }},
    {"FontWithoutFullName",
     [](const std::string& p) { writeBytes(p, fontWithNames({{windowsName(1, u"Family")}})); }},
    {"Folder", [](const std::string& p) { ASSERT_EQ(::mkdir(p.c_str(), 0755), 0); }},
    {"DanglingLink",
     [](const std::string& p) { ASSERT_EQ(::symlink((p + ".gone").c_str(), p.c_str()), 0); }},
    {"LinkToItself", [](const std::string& p) { ASSERT_EQ(::symlink(p.c_str(), p.c_str()), 0); }},
    {"LinkToADevice",
     [](const std::string& p) { ASSERT_EQ(::symlink("/dev/zero", p.c_str()), 0); }},
};

INSTANTIATE_TEST_SUITE_P(Files, UnreadableFile, ::testing::ValuesIn(kUnreadable),
                         [](const auto& info) { return std::string(info.param.name); });

// Opening a FIFO for reading normally blocks until some process opens it for writing, which here
// nobody does.
TEST_F(PreviewFolder, FifoNamedAsAFontGivesNoEntryWithoutWaiting) {
    ASSERT_EQ(::mkfifo(path("pipe.ttf").c_str(), 0644), 0);
    // The load runs on a thread of its own so that the test can give up on it. The async policy is
    // needed: a deferred task would not start until get() and wait_for would never report it
    // ready.
    auto reading = std::async(std::launch::async, [this] { return load({"pipe.ttf"}).size(); });
    if (reading.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        // Release a reader that waits for a writer, so that the test ends.
        ::close(::open(path("pipe.ttf").c_str(), O_WRONLY));
        // FAIL returns from the test, and the destructor of a future from std::async waits for its
        // thread. The release above must come first, or the test itself would hang here.
        FAIL() << "reading a FIFO waited for a writer";
    }
    EXPECT_EQ(reading.get(), 0u);
}

TEST_F(PreviewFolder, EveryPathClosesItsFile) {
    write("good.ttf", fontNamed(u"Good", u"Good Face"));
    write("nofull.ttf", fontWithNames({{windowsName(1, u"Family")}}));
    write("short.ttf", fontWithNames({{windowsName(1, u"Family"), windowsName(4, u" x ")}}));
    write("trunc.ttf", fontNamed(u"Family", u"Full Name").substr(0, 100));
    write("text.ttf", "plain text");
    // Taken once before all passes, so even a single descriptor lost on a rare path would show in
    // the final count.
    const int before = openDescriptorCount();
    std::size_t found = 0;
    // Five files per pass, each ending the reading in a different way. Only good.ttf gives an
    // entry, hence 200 in all; " x " trims to one letter and is too short.
    for (int pass = 0; pass < 200; ++pass) {
        found += load({"good.ttf", "nofull.ttf", "short.ttf", "trunc.ttf", "text.ttf"}).size();
    }
    EXPECT_EQ(found, 200u);
    EXPECT_EQ(openDescriptorCount(), before);
}

// Runs `work` with the rights of an ordinary user: in a child process as "nobody" when the
// tests run as root (root reads files whatever their mode), directly otherwise.
int runWithoutRootRights(const std::function<int()>& work) {
    // An ordinary user is already bound by file modes, so no child is needed, and could not switch
    // users anyway.
    if (::geteuid() != 0) {
        return work();
    }
    const pid_t child = ::fork();
    // The child leaves through _exit, so it neither returns into the test program nor runs its
    // exit handlers. An exit status carries only 8 bits, so the result of `work` must stay below
    // 256 and should not be 100, which means that dropping the rights failed.
    if (child == 0) {
        const gid_t nogroup = 65534;
        // Groups go first: once setuid has given up root, the process may no longer change them.
        // The supplementary groups are replaced too, since one of root's could still grant access.
        if (::setgroups(1, &nogroup) != 0 || ::setgid(nogroup) != 0 || ::setuid(65534) != 0) {
            ::_exit(100);
        }
        ::_exit(work());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal has no exit status. It gives -1, which no set of bits from the
    // test equals.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(PermissionDenied, FileOrFolderWithoutReadRightGivesNoEntry) {
    // A folder everyone may enter, unlike the test's own private folders.
    QTemporaryDir open(QDir::tempPath() + "/glyphora-rights-XXXXXX");
    ASSERT_TRUE(open.isValid());
    const std::string root = local(open.path());
    // QTemporaryDir makes its folder accessible to the owner alone. Without this the child could
    // not reach even the readable file, and the test would prove nothing.
    ASSERT_EQ(::chmod(root.c_str(), 0755), 0);
    ASSERT_EQ(::mkdir((root + "/locked").c_str(), 0755), 0);
    for (const char* file : {"/readable.ttf", "/secret.ttf", "/locked/inside.ttf"}) {
        writeBytes(root + file, fontNamed(u"Family", u"Full Name"));
        // Set explicitly, because the umask may have taken read rights away when the file was
        // created.
        ASSERT_EQ(::chmod((root + file).c_str(), 0644), 0);
    }
    ASSERT_EQ(::chmod((root + "/secret.ttf").c_str(), 0), 0);
    // Closed only after the file inside has been written and given its mode. The rights come back
    // after the reading, so that an ordinary user's QTemporaryDir can enter the folder and remove
    // it.
    ASSERT_EQ(::chmod((root + "/locked").c_str(), 0), 0);

    const QString folder = open.path() + "/";
    // Each file sets its own bit, so the one number that passes through the exit status tells
    // which were read: 1 is right, 3 would mean the unreadable file was listed too.
    const int found = runWithoutRootRights([&folder] {
        int bits = 0;
        // The control: it shows that the changed user can read fonts here at all, so the other two
        // failures come from the modes.
        bits |= ReadPreviewEntry(folder, "readable.ttf") ? 1 : 0;
        bits |= ReadPreviewEntry(folder, "secret.ttf") ? 2 : 0;
        bits |= ReadPreviewEntry(folder + "locked/", "inside.ttf") ? 4 : 0;
        return bits;
    });
    ::chmod((root + "/locked").c_str(), 0755);
    EXPECT_EQ(found, 1) << "bit 1: readable file listed, 2: unreadable file, 4: locked folder";
}

// Fonts of the Debian packages the test command installs.
QStringList installedTrueTypeFiles() {
    QStringList files;
    for (const QString& folder : SealedEnvironment::systemFontFolders()) {
        // Looks only at files directly in each folder, sorted by name, so the order is the same in
        // every run.
        for (const QString& name : QDir(folder).entryList({"*.ttf"}, QDir::Files, QDir::Name)) {
            files << QDir(folder).filePath(name);
        }
    }
    return files;
}

// Splits a full path into the two parts the reader expects, the folder with its closing separator
// and the bare file name.
std::optional<PreviewEntry> readInstalled(const QString& file) {
    const QFileInfo info(file);
    return ReadPreviewEntry(info.absolutePath() + "/", info.fileName());
}

struct KnownFont {
    const char* file;
    const char* fullName;
    const char* familyName;
};

TEST(InstalledFonts, GiveTheNamesOfTheirFirstRecords) {
    // Full and family name need not resemble each other: the ExtraLight face belongs to the family
    // "DejaVu Sans Light", so neither can be derived from the other.
    const KnownFont known[] = {
        {"dejavu/DejaVuSans.ttf", "DejaVu Sans", "DejaVu Sans"},
        {"dejavu/DejaVuSansCondensed-Bold.ttf", "DejaVu Sans Condensed Bold",
         "DejaVu Sans Condensed"},
        {"dejavu/DejaVuSans-ExtraLight.ttf", "DejaVu Sans ExtraLight", "DejaVu Sans Light"},
        {"dejavu/DejaVuMathTeXGyre.ttf", "DejaVuMathTeXGyre-Regular", "DejaVu Math TeX Gyre"},
        {"liberation2/LiberationSans-Bold.ttf", "Liberation Sans Bold", "Liberation Sans"},
        {"freefont/FreeSerifBoldItalic.ttf", "FreeSerif Bold Italic", "FreeSerif"},
    };
    for (const KnownFont& font : known) {
        const QString file = QString("/usr/share/fonts/truetype/") + font.file;
        if (!QFile::exists(file)) {
            // A missing package fails the test instead of being skipped, but the remaining fonts
            // are still checked.
            ADD_FAILURE() << "font package missing: " << font.file;
            continue;
        }
        const std::optional<PreviewEntry> entry = readInstalled(file);
        ASSERT_TRUE(entry.has_value()) << font.file;
        EXPECT_EQ(entry->Text, font.fullName) << font.file;
        EXPECT_EQ(entry->Record->FamilyName, font.familyName) << font.file;
    }
}

// fontconfig's family and full names of a file, each a list of every language's names.
std::pair<QStringList, QStringList> fontconfigNames(const QString& file) {
    QProcess scan;
    // Prints two lines, families and then full names, with a tab after every name. The last tab
    // leaves an empty piece at the end of each line, which the split below skips.
    scan.start("fc-scan",
               {"--format", "%{[]family{%{family}\t}}\n%{[]fullname{%{fullname}\t}}\n", file});
    scan.waitForFinished(30000);
    const QStringList lines = QString::fromUtf8(scan.readAllStandardOutput()).split('\n');
    // Without output the split still gives one empty string. Fewer than two lines therefore means
    // that fc-scan failed, and both lists come back empty.
    if (lines.size() < 2) {
        return {};
    }
    return {lines[0].split('\t', Qt::SkipEmptyParts), lines[1].split('\t', Qt::SkipEmptyParts)};
}

TEST(InstalledFonts, NamesAreAmongThoseFontconfigReads) {
    const QStringList files = installedTrueTypeFiles();
    // With no files the loop would check nothing and the test would pass.
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files) {
        const auto [families, fullNames] = fontconfigNames(file);
        // Tells a failed fc-scan apart from a name that does not match.
        ASSERT_FALSE(families.isEmpty()) << file.toStdString() << ": fc-scan gave nothing";
        const std::optional<PreviewEntry> entry = readInstalled(file);
        ASSERT_TRUE(entry.has_value()) << file.toStdString();
        // Membership, not equality: fontconfig lists the names of every language, while the reader
        // takes a single one from the first records.
        EXPECT_TRUE(fullNames.contains(entry->Text))
            << file.toStdString() << ": " << entry->Text.toStdString();
        EXPECT_TRUE(families.contains(entry->Record->FamilyName))
            << file.toStdString() << ": " << entry->Record->FamilyName.toStdString();
    }
}

// Per face of a collection, fontconfig's family and full names, each a list of every
// language's names.
std::vector<std::pair<QStringList, QStringList>> fontconfigFaceNames(const QString& file) {
    QProcess scan;
    // Tabs separate the three fields here, so the names within a field end in a vertical tab
    // instead.
    scan.start(
        "fc-scan",
        {"--format", "%{index}\t%{[]family{%{family}\v}}\t%{[]fullname{%{fullname}\v}}\n", file});
    scan.waitForFinished(30000);
    std::vector<std::pair<QStringList, QStringList>> faces;
    for (const QString& line :
         QString::fromUtf8(scan.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        // Empty fields are kept on purpose, so that a face without names still has three fields
        // and does not shift the others.
        const QStringList fields = line.split('\t');
        // Takes a line only if its index is the next one expected, so that faces[i] is always face
        // i. After faces 0 and 1 only index 2 is accepted, and a line with any other index is left
        // out.
        if (fields.size() == 3 && fields[0].toInt() == static_cast<int>(faces.size())) {
            faces.push_back({fields[1].split('\v', Qt::SkipEmptyParts),
                             fields[2].split('\v', Qt::SkipEmptyParts)});
        }
    }
    return faces;
}

TEST(InstalledCollection, GivesEveryFaceWithNamesFontconfigReadsForThatFace) {
    const QFileInfo file(QString::fromLatin1(test::kMachineCollection));
    ASSERT_TRUE(file.exists()) << "font package missing: " << test::kMachineCollection;
    const auto faces = fontconfigFaceNames(file.filePath());
    // Makes sure the font is a real collection with several faces. With one face a reader that
    // ignores the rest would pass.
    ASSERT_GE(faces.size(), 2u);
    const std::vector<PreviewEntry> entries =
        ReadPreviewEntries(file.absolutePath() + "/", file.fileName());
    // Must hold before the loop, which uses one index for both lists.
    ASSERT_EQ(entries.size(), faces.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].Record->FaceIndex, static_cast<int>(i));
        EXPECT_TRUE(entries[i].Record->InCollection);
        // Compares with the names of this very face, so two faces in swapped order fail as soon as
        // a name belongs to only one of them.
        EXPECT_TRUE(faces[i].second.contains(entries[i].Text)) << entries[i].Text.toStdString();
        EXPECT_TRUE(faces[i].first.contains(entries[i].Record->FamilyName))
            << entries[i].Record->FamilyName.toStdString();
    }
}

}  // namespace
}  // namespace glyphora
