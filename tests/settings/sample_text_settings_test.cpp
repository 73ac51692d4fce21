/*
 * Checks how the sample texts and the heading font travel between an INI file and the fields of a
 * page. Most cases put a file into a fresh folder, run a load or save with an in-memory Fields
 * object, then compare the file's bytes, the texts and the number of setter calls. Expected bytes
 * come from kDefaultFile or are built from sampleTextKeys(), so that table's order is also the
 * line order on disk. The later cases make a write fail and check the message and what stays on
 * disk; those that change the rights or limits of a process do it in a forked child.
 */
#include "settings/sample_text_settings.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <string>

#include "support/forked_child.h"
#include "support/test_files.h"
#include "system/glyphora_error.h"
#include "system/ini_file.h"

namespace glyphora {
namespace {

using test::folderEntries;
using test::freshTestFolder;
using test::readBytes;
using test::writeBytes;

// The page's fields as a test sees them; counts how often a load touched them.
class Fields : public SampleTextFields {
  public:
    Fields() = default;
    // Fills the texts directly, not through the setters, so `sets` still starts at 0 and a marker
    // such as "before" shows whether a load replaced it.
    explicit Fields(const QString& everyText) { texts.fill(everyText); }

    QString fieldText(int index) const override { return texts.at(index); }
    void setFieldText(int index, const QString& text) override {
        texts.at(index) = text;
        // Texts and heading share one counter, so a complete load adds one for each settings key,
        // the heading font included.
        ++sets;
    }
    QString headingFontName() const override { return heading; }
    void setHeadingFontName(const QString& name) override {
        heading = name;
        ++sets;
    }

    // Indexed like sampleTextKeys(). The accessors use at(), which throws on an index outside the
    // array instead of reading past it.
    std::array<QString, kSampleTextFieldCount> texts;
    QString heading;
    int sets = 0;
};

// What a load of an untouched default file must give. The members are assigned directly, so `sets`
// stays 0.
Fields defaultFields() {
    Fields fields;
    for (int i = 0; i < kSampleTextFieldCount; ++i) {
        fields.texts[i] = sampleTextKeys()[i].defaultText;
    }
    fields.heading = "Arial";
    return fields;
}

// Call it once in a test and keep the result, because each call asks for a fresh folder. The slash
// is needed: settingsFilePath joins the file name straight onto the folder.
QString settingsPath() {
    return settingsFilePath(freshTestFolder() + "/");
}

// Reads one key through IniFile, without LoadSettings, so a test can look at the file apart from
// the fields. The marker keeps an absent key from passing for an empty text.
QString readKey(const QString& path, const QString& key) {
    return IniFile(path).readString("Glyphora", key, "<missing>");
}

// Makes the path absolute, as the message must hold the full path even when the caller passed a
// relative one.
QString unableToWrite(const QString& path) {
    return "Unable to write to " + QFileInfo(path).absoluteFilePath();
}

// The exact bytes of a first start: a header and 15 keys, each ending in CR LF, with HeadingFont
// last. Other tests replace parts of it or append to it, so a changed default text or order must
// be changed here too.
const char kDefaultFile[] =
    "[Glyphora]\r\n"
    "Def8=This is 8-point type - not easy to read!\r\n"
    "Def9=9-point type is about the smallest readable size.\r\n"
    "Def10=With 10-point type, we have a normal text size.\r\n"
    "Def11=11-point type is usually ideal for body text.\r\n"
    "Def12=With some fonts, 12-point type is easier to read.\r\n"
    "Def14=14-point type is good for subheadings.\r\n"
    "Def16=For larger subheadings, try 16-point type.\r\n"
    "Def18=18-point type makes nice small headlines.\r\n"
    "Def24=24-point type is for medium headlines.\r\n"
    "Def36=36-point is for larger ones.\r\n"
    "Def48=48-point almost shouts!\r\n"
    "Def60=60-point is huge!\r\n"
    "DefSample=The quick brown fox jumps over the lazy dog.\r\n"
    "ParaText=When Gutenberg printed his 42-line Bible in 1456, he had only one typeface to "
    "choose from: the formal, square-text Gothic letter that mimicked the lettering of scribes. "
    "Today, designers and desktop publishers have tens of thousands of typefaces to choose from, "
    "and new designs are added almost daily. Typefaces can be organized according to a "
    "simplified classification system which is based on the internationally recognized scheme "
    "that has been adopted by the Association Typeographique International.\r\n"
    "HeadingFont=Arial\r\n";

// Field names and captions are looked up by position, so order matters. HeadingFont has neither a
// field name nor a caption, which is why the second and third joined strings end in a bare
// separator.
TEST(SampleTextKeys, NameTheKeysFieldsAndLabelsInOrder) {
    QStringList keys, fields, labels;
    for (const SampleTextKey& key : sampleTextKeys()) {
        keys << key.key;
        fields << key.fieldName;
        labels << key.labelCaption;
    }
    EXPECT_EQ(keys.join(' '),
              "Def8 Def9 Def10 Def11 Def12 Def14 Def16 Def18 Def24 Def36 Def48 Def60 DefSample "
              "ParaText HeadingFont");
    EXPECT_EQ(fields.join(' '),
              "txt8Pt txt9Pt txt10Pt txt11Pt txt12Pt txt14Pt txt16Pt txt18pt txt24Pt txt36pt "
              "txt48Pt txt60pt txtSample txtPara ");
    EXPECT_EQ(labels.join(','),
              "8 point,9 point,10 point,11 point,12 point,14 point,16 point,18 point,24 point,"
              "36 point,48 point,60 point,Sample Text,Paragraph Text,");
    EXPECT_EQ(sampleTextKeys()[kParaTextIndex].defaultText.size(), 502);
    EXPECT_EQ(sampleTextKeys()[kDefSampleIndex].key, "DefSample");
    EXPECT_EQ(sampleTextKeys()[kHeadingFontIndex].defaultText, "Arial");
    EXPECT_EQ(settingsFilePath("/opt/glyphora/"), "/opt/glyphora/GLYPHORA.INI");
}

// The fields start out empty, so the default texts found in them after the load can only have come
// through LoadSettings.
TEST(FirstStart, WritesTheDefaultsAndLoadsThem) {
    const QString path = settingsPath();
    WriteDefaultSettings(path);
    EXPECT_EQ(readBytes(path), QByteArray(kDefaultFile));

    Fields fields;
    LoadSettings(path, fields);
    const Fields expected = defaultFields();
    EXPECT_EQ(fields.texts, expected.texts);
    EXPECT_EQ(fields.heading, "Arial");
}

// One file content and the one field to check after loading it; `what` names the case in a failure
// message.
struct LoadCase {
    const char* what;
    QByteArray file;
    int index;  // the field to look at, or kHeadingFontIndex
    QString expected;
};

class LoadSettingsCase : public ::testing::TestWithParam<LoadCase> {};

// The heading is kept outside `texts`, so its index has to be caught before the array is reached.
QString loadedText(const Fields& fields, int index) {
    return index == kHeadingFontIndex ? fields.heading : fields.texts.at(index);
}

TEST_P(LoadSettingsCase, ReadsTheFileAndLeavesItAsItWas) {
    const LoadCase& c = GetParam();
    const QString path = settingsPath();
    writeBytes(path, c.file);
    // Values that differ from the expected empty texts: where a key is absent, the load must
    // overwrite the field with an empty text, not leave it alone or put in the default.
    Fields fields("before");
    fields.heading = "Arial";

    LoadSettings(path, fields);

    EXPECT_EQ(loadedText(fields, c.index), c.expected) << c.what;
    EXPECT_EQ(fields.sets, kSettingsKeyCount) << c.what;
    EXPECT_EQ(readBytes(path), c.file) << c.what << ": loading changed the file";
}

// An absent key loads as empty and a long value is cut, here from 1500 characters to 1023. The
// bytes e2 80 a8 are U+2028 in UTF-8, and two in a row give two CR LF. The text ends in "z"
// because a hex escape in C++ takes every hex digit that follows, so a "b" there would become part
// of the escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadSettingsCase,
    ::testing::Values(
        LoadCase{"only HeadingFont: its face", "[Glyphora]\r\nHeadingFont=Courier New\r\n",
                 kHeadingFontIndex, "Courier New"},
        LoadCase{"only HeadingFont: fields empty", "[Glyphora]\r\nHeadingFont=Courier New\r\n", 0,
                 ""},
        LoadCase{"without HeadingFont", "[Glyphora]\r\nDef8=x\r\n", kHeadingFontIndex, ""},
        LoadCase{"blanks dropped", "[Glyphora]\r\nDefSample=  quick fox \t\r\n", kDefSampleIndex,
                 "quick fox"},
        LoadCase{"names without case", "[GLYPHORA]\r\ndefsample=x\r\n", kDefSampleIndex, "x"},
        LoadCase{"no section", "DefSample=x\r\n", kDefSampleIndex, ""},
        LoadCase{"1500 characters cut to 1023", "[Glyphora]\r\nParaText=" + QByteArray(1500, 'p'),
                 kParaTextIndex, QString(1023, u'p')},
        LoadCase{"old line without line breaks", "[Glyphora]\r\nParaText=one line\r\n",
                 kParaTextIndex, "one line"},
        LoadCase{"line separators become CR LF",
                 "[Glyphora]\r\nParaText=a\xe2\x80\xa8\xe2\x80\xa8z\r\n", kParaTextIndex,
                 "a\r\n\r\nz"},
        LoadCase{"empty file", "", 1, ""}));

// A folder in place of the file makes opening it as a file fail, and that has to look the same as
// a missing file: every text empty and no error thrown.
TEST(LoadSettings, MissingOrUnreadableFileGivesEmptyTexts) {
    const QString folder = freshTestFolder();
    QDir(folder).mkdir("GLYPHORA.INI");
    for (const QString& path : {folder + "/missing.ini", folder + "/GLYPHORA.INI"}) {
        Fields fields("before");
        fields.heading = "Arial";
        LoadSettings(path, fields);
        EXPECT_EQ(fields.texts, Fields("").texts);
        EXPECT_EQ(fields.heading, "");
    }
}

// The heading in memory differs from the one in the file, so the file's old value shows that a
// save leaves this key out. The text keys, absent before, are added below it in table order.
TEST(SaveSettings, WritesTheFieldsButNotTheHeadingFont) {
    const QString path = settingsPath();
    writeBytes(path, "[Glyphora]\r\nHeadingFont=Times New Roman\r\n");
    Fields fields("t");
    fields.heading = "Courier New";

    SaveSettings(path, fields);

    QByteArray expected = "[Glyphora]\r\nHeadingFont=Times New Roman\r\n";
    for (int i = 0; i < kSampleTextFieldCount; ++i) {
        expected += sampleTextKeys()[i].key.toUtf8() + "=t\r\n";
    }
    EXPECT_EQ(readBytes(path), expected);
    EXPECT_EQ(fields.sets, 0) << "saving alone loads nothing";
}

// Section and key names match without regard to case, and only the first matching section is
// edited. Its "  def8 = old" line is rewritten in place, keeping the spelling "def8" but losing
// the blanks. The absent keys go right after that last key line, before the stray line, and the
// commented Def9 does not count as a key. Other sections keep their LF line ends.
TEST(SaveSettings, KeepsEveryLineButTheKeysItWrites) {
    const QString path = settingsPath();
    const QByteArray before =
        "junk before any section\r\n"
        "; a comment\r\n"
        "[Other]\n"
        "Def8=other section\n"
        "[glyphora]\r\n"
        "  def8 = old\r\n"
        "stray line\r\n"
        "; Def9=commented\r\n"
        "\r\n"
        "[Glyphora]\r\n"
        "Def9=second section\r\n";
    writeBytes(path, before);
    Fields fields = defaultFields();
    fields.texts[0] = "new 8";

    SaveSettings(path, fields);

    QByteArray expected =
        "junk before any section\r\n"
        "; a comment\r\n"
        "[Other]\n"
        "Def8=other section\n"
        "[glyphora]\r\n"
        "def8=new 8\r\n";
    // Starts at 1 because key 0 was replaced on its own line above; the others are new lines.
    for (int i = 1; i < kSampleTextFieldCount; ++i) {
        expected += sampleTextKeys()[i].key.toUtf8() + "=" +
                    sampleTextKeys()[i].defaultText.toUtf8() + "\r\n";
    }
    expected +=
        "stray line\r\n"
        "; Def9=commented\r\n"
        "\r\n"
        "[Glyphora]\r\n"
        "Def9=second section\r\n";
    EXPECT_EQ(readBytes(path), expected);
}

// A file as the first platform wrote it: Windows-1252 text; and one edited there with lone CR
// line ends. Every key loads; a Save writes the texts in UTF-8, each key line keeping its own
// line end.
TEST(SettingsFromTheFirstPlatform, LoadRightAndSaveAsUtf8) {
    const QString path = settingsPath();
    // Turns each CR LF into a lone CR, then puts in the single bytes e9 and e8, which are not
    // valid UTF-8 at these places and so must be read as Windows-1252.
    QByteArray before = QByteArray(kDefaultFile).replace("\r\n", "\r");
    before.replace("DefSample=The quick brown fox jumps over the lazy dog.",
                   "DefSample=Caf\xe9 cr\xe8me");
    writeBytes(path, before);

    Fields fields;
    LoadSettings(path, fields);
    Fields expected = defaultFields();
    // Index 12 is DefSample: twelve point sizes, 0 to 11, come before it.
    expected.texts[12] = QString::fromUtf8("Caf\xc3\xa9 cr\xc3\xa8me");
    EXPECT_EQ(fields.texts, expected.texts);
    EXPECT_EQ(fields.heading, "Arial");

    SaveAndLoadSettings(path, fields);
    // Only the two accented letters may change, each growing from one byte to two; the lone CR
    // line ends stay.
    EXPECT_EQ(readBytes(path),
              QByteArray(before).replace("Caf\xe9 cr\xe8me", "Caf\xc3\xa9 cr\xc3\xa8me"));
    EXPECT_EQ(fields.texts, expected.texts);
}

// The junk line has no line end of its own, so the save must add one before the header, or the
// header would run on in the same line.
TEST(SaveSettings, FileWithoutTheSectionGetsItAtTheEnd) {
    const QString path = settingsPath();
    writeBytes(path, "only junk");
    SaveSettings(path, Fields("x"));
    QByteArray expected = "only junk\r\n[Glyphora]\r\n";
    for (int i = 0; i < kSampleTextFieldCount; ++i) {
        expected += sampleTextKeys()[i].key.toUtf8() + "=x\r\n";
    }
    EXPECT_EQ(readBytes(path), expected);
}

// The file gets the texts as typed, with 1500 characters and the outer blanks; trimming and the
// cut to 1023 happen on reading. The reload therefore changes the fields, and it brings back Arial
// because the save never wrote the heading from memory.
TEST(SaveAndLoadSettings, ShowsWhatTheFileNowHolds) {
    const QString path = settingsPath();
    WriteDefaultSettings(path);
    Fields fields = defaultFields();
    fields.texts[kDefSampleIndex] = "  blanks at both ends  ";
    fields.texts[0] = QString(1500, u'8');
    fields.heading = "changed in memory only";

    SaveAndLoadSettings(path, fields);

    EXPECT_EQ(readKey(path, "Def8").size(), 1023);
    EXPECT_TRUE(readBytes(path).contains("\r\nDef8=" + QByteArray(1500, '8') + "\r\n"));
    EXPECT_TRUE(readBytes(path).contains("\r\nDefSample=  blanks at both ends  \r\n"));
    EXPECT_EQ(fields.texts[kDefSampleIndex], "blanks at both ends");
    EXPECT_EQ(fields.texts[0], QString(1023, u'8'));
    EXPECT_EQ(fields.heading, "Arial");
}

// CR LF, LF and a lone CR each count as one break and are stored as one U+2028, which keeps the
// paragraph on a single INI line. All of them come back as CR LF, so the kind of break is not
// kept, but the empty line is.
TEST(SaveAndLoadSettings, LineBreaksOfTheParagraphSurvive) {
    const QString path = settingsPath();
    WriteDefaultSettings(path);
    Fields fields = defaultFields();
    fields.texts[kParaTextIndex] = "First line\r\nSecond line\nThird\rFourth\r\n\r\nLast";

    SaveAndLoadSettings(path, fields);

    EXPECT_EQ(fields.texts[kParaTextIndex],
              "First line\r\nSecond line\r\nThird\r\nFourth\r\n\r\nLast");
    const QByteArray separator = "\xe2\x80\xa8";
    EXPECT_TRUE(readBytes(path).contains("\r\nParaText=First line" + separator + "Second line" +
                                         separator + "Third" + separator + "Fourth" + separator +
                                         separator + "Last\r\nHeadingFont=Arial\r\n"));
    EXPECT_EQ(readBytes(path).count("\r\n"), 16) << "one line per key and the header";
}

TEST(WriteHeadingFont, WritesThatKeyAlone) {
    const QString path = settingsPath();
    WriteDefaultSettings(path);
    WriteHeadingFont(path, "DejaVu Sans");
    QByteArray expected(kDefaultFile);
    expected.replace("HeadingFont=Arial", "HeadingFont=DejaVu Sans");
    EXPECT_EQ(readBytes(path), expected);
}

// The key is not among the defaults, and its absence means on. The first write appends it and the
// second replaces it in place. Only a 0, with or without blanks around it, turns it off; an empty
// value or "no" leaves it on.
TEST(OwnScriptSamplesKey, IsOnUntilWrittenAsZeroAndWritesItselfAlone) {
    const QString path = settingsPath();
    WriteDefaultSettings(path);
    EXPECT_FALSE(readBytes(path).contains("OwnScriptSamples"));
    EXPECT_TRUE(ReadOwnScriptSamples(path));

    WriteOwnScriptSamples(path, false);
    EXPECT_EQ(readBytes(path), QByteArray(kDefaultFile) + "OwnScriptSamples=0\r\n");
    EXPECT_FALSE(ReadOwnScriptSamples(path));
    WriteOwnScriptSamples(path, true);
    EXPECT_EQ(readBytes(path), QByteArray(kDefaultFile) + "OwnScriptSamples=1\r\n");
    EXPECT_TRUE(ReadOwnScriptSamples(path));

    const struct {
        const char* value;
        bool on;
    } cases[] = {{"0", false}, {" 0 ", false}, {"1", true}, {"", true}, {"no", true}};
    for (const auto& c : cases) {
        writeBytes(path, QByteArray("[Glyphora]\r\nOwnScriptSamples=") + c.value + "\r\n");
        EXPECT_EQ(ReadOwnScriptSamples(path), c.on) << c.value;
    }
    EXPECT_TRUE(ReadOwnScriptSamples(freshTestFolder() + "/missing.ini"));
}

// The message of a refused write, or empty when none was thrown.
template <typename Write>
QString refusal(Write write) {
    // Catches GlyphoraError alone; any other exception goes on to the caller. Where a refusal is
    // expected, the empty result of a write that succeeded fails the comparison with the message.
    try {
        write();
    } catch (const GlyphoraError& error) {
        return error.text();
    }
    return {};
}

// Two ways to be refused that need no special rights: the path is itself a folder, or its parent
// is a plain file. The folder listing at the end shows that no extra file is left behind.
TEST(RefusedWrite, NamesTheFileAndStopsAtOnce) {
    const QString folder = freshTestFolder();
    QDir(folder).mkdir("GLYPHORA.INI");  // a folder where the file should be
    const QString path = folder + "/GLYPHORA.INI";
    const QString plainFile = folder + "/plain";
    writeBytes(plainFile, "not a folder");
    const QString underFile = plainFile + "/GLYPHORA.INI";

    Fields fields("typed");
    EXPECT_EQ(refusal([&] { SaveAndLoadSettings(path, fields); }), unableToWrite(path));
    EXPECT_EQ(fields.texts, Fields("typed").texts) << "the fields are not reloaded";
    EXPECT_EQ(fields.sets, 0);
    EXPECT_EQ(refusal([&] { WriteDefaultSettings(underFile); }), unableToWrite(underFile));
    EXPECT_EQ(refusal([&] { WriteHeadingFont(path, "Arial"); }), unableToWrite(path));
    EXPECT_EQ(folderEntries(folder), QStringList({"GLYPHORA.INI", "plain"}));
}

TEST(RefusedWrite, NamesTheFullPath) {
    const QString folder = freshTestFolder();
    QDir(folder).mkdir("GLYPHORA.INI");
    const QString before = QDir::currentPath();
    QDir::setCurrent(folder);
    const QString message = refusal([] { WriteDefaultSettings("GLYPHORA.INI"); });
    // The current folder belongs to the whole process, so it is put back before the check, and
    // later tests are not affected.
    QDir::setCurrent(before);
    EXPECT_EQ(message, "Unable to write to " + folder + "/GLYPHORA.INI");
}

TEST(RefusedWrite, ReadOnlyProgramFolderKeepsTheFile) {
    test::OpenFolder folder;
    const QString path = settingsFilePath(folder.path() + "/");
    WriteDefaultSettings(path);
    const QByteArray old = readBytes(path);
    folder.setMode(0555);

    // Permission bits do not stop root, so the save runs in a child that gives up root first. The
    // child works on its own copy of memory, so a reload there would be invisible here; it reports
    // one by adding to its output.
    const test::ChildOutcome outcome = test::runInChild([&] {
        if (!test::dropRootPrivileges()) {
            return std::string(test::kCannotDropPrivileges);
        }
        Fields fields("typed");
        return refusal([&] { SaveAndLoadSettings(path, fields); }).toStdString() +
               (fields.sets == 0 ? "" : " and reloaded");
    });

    if (outcome.output == test::kCannotDropPrivileges) {
        GTEST_SKIP() << outcome.output;
    }
    EXPECT_EQ(QString::fromStdString(outcome.output), unableToWrite(path));
    EXPECT_EQ(readBytes(path), old);
    EXPECT_EQ(folderEntries(folder.path()), QStringList({"GLYPHORA.INI"}));
}

// A file that nobody may write stays as it is, for root too; the Save names it.
TEST(RefusedWrite, FileWithoutWritePermissionIsKept) {
    const QString path = settingsPath();
    WriteDefaultSettings(path);
    const QByteArray old = readBytes(path);
    // Held in a variable because the pointers from constData() are valid only as long as this
    // array lives.
    const QByteArray bytes = QFile::encodeName(path);
    ASSERT_EQ(::chmod(bytes.constData(), 0444), 0);
    const bool root = ::geteuid() == 0;
    if (root) {
        // With another owner set, a file replaced by one that root created would show up in the
        // uid check below, even if bytes and mode were the same.
        ASSERT_EQ(::chown(bytes.constData(), 4321, 4321), 0);
    }

    Fields fields("typed");
    EXPECT_EQ(refusal([&] { SaveAndLoadSettings(path, fields); }), unableToWrite(path));
    EXPECT_EQ(refusal([&] { WriteHeadingFont(path, "Courier New"); }), unableToWrite(path));

    EXPECT_EQ(readBytes(path), old);
    struct stat st {};
    ASSERT_EQ(::stat(bytes.constData(), &st), 0);
    // The mask drops the file type bits from st_mode and keeps the permission, setuid, setgid and
    // sticky bits.
    EXPECT_EQ(st.st_mode & 07777, 0444u);
    if (root) {
        EXPECT_EQ(st.st_uid, 4321u);
    }
    EXPECT_EQ(folderEntries(QFileInfo(path).path()), QStringList({"GLYPHORA.INI"}));
}

// A write refused in the middle of a Save: the keys before it stay written, the rest keep
// their old texts.
TEST(RefusedWrite, KeysBeforeTheRefusedOneStayWritten) {
    const QString path = settingsPath();
    WriteDefaultSettings(path);
    Fields fields("short");
    // Index 5 is Def14, so Def8 to Def12 are written before it. Those "short" texts fit within
    // 4096 bytes, while the 8000 letters alone exceed it.
    const int refusedIndex = 5;
    fields.texts[refusedIndex] = QString(8000, u'L');  // makes the file outgrow the limit

    // The limit is set in the child, so the test's own process can still write files. Only the
    // disk and the returned message carry the result back.
    const test::ChildOutcome outcome = test::runInChild([&] {
        if (!test::limitFileSize(4096)) {
            return std::string("no limit");
        }
        return refusal([&] { SaveAndLoadSettings(path, fields); }).toStdString();
    });

    EXPECT_EQ(QString::fromStdString(outcome.output), unableToWrite(path));
    for (int i = 0; i < kSampleTextFieldCount; ++i) {
        const QString expected = i < refusedIndex ? "short" : sampleTextKeys()[i].defaultText;
        // Each key is read on its own: "short" below index 5, the default from there on. This
        // holds only if a save writes key by key and a refused write leaves the previous file
        // whole.
        EXPECT_EQ(readKey(path, sampleTextKeys()[i].key), expected) << i;
    }
    EXPECT_EQ(readKey(path, "HeadingFont"), "Arial");
    EXPECT_EQ(folderEntries(QFileInfo(path).path()), QStringList({"GLYPHORA.INI"}));
}

}  // namespace
}  // namespace glyphora
