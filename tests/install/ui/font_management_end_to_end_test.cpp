// Managing installed fonts from the main window, on the machine's real services in the sealed
// home: fonts installed and then removed to the trash, a system font turned off and on again,
// a family installed twice (one of its files turned off alone), and a font whose full name is
// installed from elsewhere, each checked against what a program started afterwards lists.

#include <gtest/gtest.h>

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QToolButton>
#include <QTest>
#include <map>

#include "app/ui/mainform.h"
#include "controls/file_controls.h"
#include "controls/page_control.h"
#include "install/font_installation.h"
#include "install/ui/preview_list_box.h"
#include "install/font_records.h"
#include "support/named_controls.h"
#include "support/private_cupsd.h"
#include "support/real_services_window.h"
#include "support/sealed_environment.h"
#include "support/test_fonts.h"
#include "system/registry_store.h"
#include "system/turned_off_fonts.h"

namespace glyphora::test {
namespace {

// What fc-list, started now, lists: "file: family" lines.
QString fcList() {
    // A new process reads the font configuration as it stands at the moment of the call, so the
    // answer does not depend on what this test program has already loaded.
    QProcess process;
    process.start(QStringLiteral("fc-list"), {QStringLiteral(":"), QStringLiteral("file"),
                                              QStringLiteral("family")});
    // This also fails when fc-list cannot be started. An empty result would satisfy a later check
    // that a font is gone, so the failure has to be recorded here.
    EXPECT_TRUE(process.waitForFinished(60000));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The window on the real services, with the built-in PDF printer as the current printer.
struct Window : RealServicesWindow {
    using RealServicesWindow::RealServicesWindow;
    QListWidget& list() { return *control<QListWidget>(*window.tabMain, "lstFonts"); }
    // Looks the entry up anew at each call and gives nullptr when no entry has exactly this text,
    // because value(0) of an empty list is a null pointer. Don't keep the pointer across an action
    // that rebuilds the list.
    QListWidgetItem* entry(const QString& family) {
        return list().findItems(family, Qt::MatchExactly).value(0);
    }
    // A fatal assertion leaves this helper but not the test that called it, so after a missing
    // family the test goes on with the families selected so far.
    void select(const QStringList& families) {
        list().clearSelection();
        for (const QString& family : families) {
            QListWidgetItem* item = entry(family);
            ASSERT_NE(item, nullptr) << family.toStdString();
            // The Select flag adds the entry to the selection. Without it, making the second
            // family current could drop the first one, and a command would then act on one family
            // instead of two. The last family named ends as the current entry.
            list().setCurrentItem(item, QItemSelectionModel::Select);
        }
    }
    QString detail(const char* name) {
        return control<QLabel>(*window.tabMain, name)->text();
    }
    // The entries shown with these terms in the find field; the field is emptied again.
    QStringList shownWith(const QString& terms) {
        auto* field = control<QLineEdit>(*window.tabMain, "edtFind");
        // The list is read straight after the text is set, with no events processed between, so
        // the filter has to be applied during setText. Counting the items also relies on the
        // filter taking entries out of the list, not just hiding them.
        field->setText(terms);
        QStringList shown;
        for (int i = 0; i < list().count(); ++i) {
            shown << list().item(i)->text();
        }
        field->clear();
        return shown;
    }

};

// Every file below the folder with its size and modification time.
std::map<QString, QString> filesBelow(const QString& folder) {
    // Comparing two of these maps shows added and removed files as differing keys, and rewritten
    // files as differing values. A file of 120 bytes gets a value that starts with "120 ",
    // followed by its time in milliseconds.
    std::map<QString, QString> files;
    // Without Hidden, dot files and everything inside dot folders would be left out, and a change
    // there would go unnoticed by the comparisons.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        files[info.filePath()] = QString::number(info.size()) + u' ' +
                                 info.lastModified().toString(Qt::ISODateWithMs);
    }
    return files;
}

// Installs a font file into the user's fonts folder and records it, as Install does.
QString installFont(const QString& family, const QString& fileName) {
    const QString path = RegistryStore::userFontsFolder() + u'/' + fileName;
    // The sealed home may not have the fonts folder yet, and the font file cannot be written
    // before its folder exists.
    QDir().mkpath(RegistryStore::userFontsFolder());
    writeTestFont(path, {family, QStringLiteral("Regular")});
    RegistryStore registry(RegistryStore::defaultPath());
    registry.seedDefaults();
    // The record holds the bare file name, not the path: for the family "Glyt RemoveOne" the value
    // named after "Glyt RemoveOne Regular" is "one.ttf". Tests that look for the record must build
    // the value name the same way, with " Regular" at the end.
    registry.writeString(kHkeyLocalMachine, kNtFontsKey,
                         installedFontValueName(family + QStringLiteral(" Regular")), fileName);
    return path;
}

// Three fonts are installed and two are selected; the third shows that the removal stops at the
// selection. The result is checked on disk, in the trash, in the registry store, in a new
// program's list and in the window's own list.
TEST(FontManagementEndToEnd, TwoOfThreeInstalledFontsGoToTheTrash) {
    SealedEnvironment& sealed = SealedEnvironment::instance();
    const QString programFolder = sealed.makeFolder(QStringLiteral("manage-remove")) + "/";
    // The fonts have to be in place before the window is built, since nothing below asks it to
    // reload before select() looks for their entries.
    const QString one = installFont(QStringLiteral("Glyt RemoveOne"), QStringLiteral("one.ttf"));
    const QString two = installFont(QStringLiteral("Glyt RemoveTwo"), QStringLiteral("two.ttf"));
    const QString three =
        installFont(QStringLiteral("Glyt RemoveThree"), QStringLiteral("three.ttf"));
    const NoCupsServer noCups;  // the built-in PDF printer is the current printer
    Window w(programFolder);
    w.select({QStringLiteral("Glyt RemoveOne"), QStringLiteral("Glyt RemoveTwo")});
    // The answer is queued before the key press because the question opens and is answered while
    // keyClick is still running.
    w.messages.answer({true});

    w.list().setFocus();
    QTest::keyClick(&w.list(), Qt::Key_Delete);  // as File, Remove Installed Fonts... does

    // Fatal, because the next lines index the first message. That message has to name both files
    // by their full paths.
    ASSERT_EQ(w.messages.shown().size(), 2u) << w.messages.texts().join("|").toStdString();
    EXPECT_TRUE(w.messages.shown()[0].text.contains(one));
    EXPECT_TRUE(w.messages.shown()[0].text.contains(two));
    EXPECT_FALSE(QFileInfo::exists(one));
    EXPECT_FALSE(QFileInfo::exists(two));
    const QString trash = sealed.dataHome() + "/Trash";
    // A freedesktop trash keeps a file below files/ and its description below info/ under the same
    // name plus ".trashinfo", so one.ttf needs files/one.ttf and info/one.ttf.trashinfo. A trash
    // does not overwrite its entries, so these exact names also need a trash without an earlier
    // file of the same name.
    for (const char* name : {"one.ttf", "two.ttf"}) {
        EXPECT_TRUE(QFileInfo::exists(trash + "/files/" + name)) << name;
        EXPECT_TRUE(QFileInfo::exists(trash + "/info/" + QString(name) + ".trashinfo")) << name;
    }
    // Opened after the removal, so it cannot hold values read before it.
    const RegistryStore registry(RegistryStore::defaultPath());
    EXPECT_FALSE(registry.valueExists(kHkeyLocalMachine, kNtFontsKey,
                                      installedFontValueName("Glyt RemoveOne Regular")));
    EXPECT_FALSE(registry.valueExists(kHkeyLocalMachine, kNtFontsKey,
                                      installedFontValueName("Glyt RemoveTwo Regular")));
    EXPECT_TRUE(registry.valueExists(kHkeyLocalMachine, kNtFontsKey,
                                     installedFontValueName("Glyt RemoveThree Regular")));
    const QString listed = fcList();
    EXPECT_FALSE(listed.contains("Glyt RemoveOne"));
    EXPECT_FALSE(listed.contains("Glyt RemoveTwo"));
    EXPECT_TRUE(listed.contains("Glyt RemoveThree"));
    EXPECT_EQ(w.entry("Glyt RemoveOne"), nullptr) << "the list is rebuilt";
    EXPECT_NE(w.entry("Glyt RemoveThree"), nullptr);
    // The sealed home is shared by the tests of this program, so a font left behind would turn up
    // in the lists of later ones.
    QFile::remove(three);
}

// Takes one system font through off and on, and checks after each step what a new program lists,
// what is recorded and what the window shows. Snapshots of three folders show that turning it off
// touches neither the font file nor any configuration file but one.
TEST(FontManagementEndToEnd, ASystemFontTurnedOffIsGoneForNewProgramsUntilTurnedOn) {
    SealedEnvironment& sealed = SealedEnvironment::instance();
    const QString programFolder = sealed.makeFolder(QStringLiteral("manage-off")) + "/";
    const QString family = QStringLiteral("DejaVu Sans Mono");
    const QString file = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf");
    if (!QFileInfo::exists(file)) {
        GTEST_SKIP() << "no " << file.toStdString();
    }
    // Had the font not been listed to begin with, its absence after the command would prove
    // nothing.
    ASSERT_TRUE(fcList().contains(file));
    const NoCupsServer noCups;  // the built-in PDF printer is the current printer
    Window w(programFolder);
    // Taken once the window exists, so that files written while it starts up are not counted as
    // changes made by the command.
    const std::map<QString, QString> configBefore = filesBelow(sealed.configHome());
    const std::map<QString, QString> dataBefore = filesBelow(sealed.dataHome());
    const std::map<QString, QString> systemBefore = filesBelow("/usr/share/fonts/truetype/dejavu");
    w.select({family});

    w.window.TurnFontsOff1->trigger();

    EXPECT_FALSE(fcList().contains(file));
    std::map<QString, QString> configAfter = filesBelow(sealed.configHome());
    // erase returns the number of entries removed, so 1 proves that the file now exists. It also
    // takes that file out of the map, and what remains must equal the earlier snapshot; a conf
    // file that was there before would therefore fail the next check.
    ASSERT_EQ(configAfter.erase(turnedOffFontsPath()), 1u) << "the conf file is written";
    EXPECT_EQ(configAfter, configBefore) << "the conf file is the only file changed";
    EXPECT_EQ(filesBelow(sealed.dataHome()), dataBefore);
    EXPECT_EQ(filesBelow("/usr/share/fonts/truetype/dejavu"), systemBefore);
    QListWidgetItem* off = w.entry(family);
    ASSERT_NE(off, nullptr) << "a turned-off font stays in the list";
    // Compared with the palette's text colour and not with a fixed one, so the check holds under
    // any theme that marks the entry differently.
    EXPECT_NE(off->foreground().color(), w.list().palette().color(QPalette::Text));
    w.list().setCurrentItem(off);
    EXPECT_EQ(w.detail("lblSample"), "Sample: " + family + " (off)");
    // The equality also demands that no other family is off, so a test that leaves a font turned
    // off would break this one.
    EXPECT_EQ(w.shownWith(QStringLiteral("off")), QStringList{family});

    // Filling and emptying the find field may have rebuilt the list, so the entry is selected by
    // name again and the pointer `off` is not used any more.
    w.select({family});
    w.window.TurnFontsOn1->trigger();

    EXPECT_TRUE(fcList().contains(file));
    EXPECT_TRUE(readTurnedOffFonts().empty());
    EXPECT_TRUE(w.shownWith(QStringLiteral("off")).isEmpty());
    ASSERT_NE(w.entry(family), nullptr);
    w.list().setCurrentItem(w.entry(family));
    EXPECT_EQ(w.detail("lblSample"), "Sample: " + family);
}

// Two files supply the same family and style. The test follows the list of duplicate files as it
// appears, lets one file be turned off by itself, and disappears when no style has two files left.
TEST(FontManagementEndToEnd, AFamilyFromTwoFilesShowsBothWithTheirVersionsAndOneGoesOff) {
    SealedEnvironment& sealed = SealedEnvironment::instance();
    const QString programFolder = sealed.makeFolder(QStringLiteral("manage-twice")) + "/";
    TestFontSpec older{QStringLiteral("Glyt Twice"), QStringLiteral("Regular")};
    older.version = QStringLiteral("Version 1.000");
    TestFontSpec newer = older;
    newer.version = QStringLiteral("Version 2.500");
    // The revision is a 16.16 fixed-point number: the upper half 0x0002 is 2 and the lower half
    // 0x8000 of 0x10000 is one half, which gives the "revision 2.500" expected below.
    newer.fontRevision = 0x00028000;
    const QString first = writeTestFont(sealed.testFontsFolder() + "/twice-old.ttf", older);
    const QString second = installFont(QStringLiteral("Glyt Twice"), QStringLiteral("twice.ttf"));
    // Overwrites the file that installFont has just written. The record stays valid because the
    // family, style and file name are unchanged; only the version and revision differ.
    writeTestFont(second, newer);
    const NoCupsServer noCups;  // the built-in PDF printer is the current printer
    Window w(programFolder);

    w.list().setCurrentItem(w.entry(QStringLiteral("Glyt Twice")));
    QCoreApplication::processEvents();  // the versions are read once the font is shown

    QListWidget& duplicates = *control<QListWidget>(*w.window.tabMain, "lstDuplicates");
    EXPECT_FALSE(duplicates.isHidden());
    QStringList lines;
    for (int i = 0; i < duplicates.count(); ++i) {
        lines << duplicates.item(i)->text();
    }
    // The heading is item 0 and the files follow as items 1 and 2. Choosing the older file by its
    // index further down depends on this order.
    EXPECT_EQ(lines, (QStringList{"Regular comes from 2 files:",
                                  "  " + first + " (Version 1.000, revision 1.000)",
                                  "  " + second + " (Version 2.500, revision 2.500)"}));
    // `dup` finds the families whose files the list names: this one among the sealed fonts.
    EXPECT_TRUE(w.shownWith(QStringLiteral("dup")).contains(QStringLiteral("Glyt Twice")));
    // Both terms have to match, so families of the machine that also come from several files do
    // not disturb the exact comparison.
    EXPECT_TRUE(w.shownWith(QStringLiteral("dup glyt")) == QStringList{"Glyt Twice"});

    // The older file alone, chosen in the list, is turned off; the family stays.
    duplicates.item(1)->setSelected(true);
    // With a line chosen in the duplicates list the command acts on that file alone, although the
    // whole family is the current entry of the main list.
    w.window.TurnFontsOff1->trigger();

    const QString listed = fcList();
    EXPECT_FALSE(listed.contains(first)) << listed.toStdString();
    EXPECT_TRUE(listed.contains(second));
    const std::vector<TurnedOffFont> off = {{first, QStringLiteral("Glyt Twice")}};
    EXPECT_EQ(readTurnedOffFonts(), off);
    ASSERT_NE(w.entry(QStringLiteral("Glyt Twice")), nullptr);
    // With one file off, the family has neither two files in use nor all its files off, so it
    // matches neither `dup` nor `off`.
    EXPECT_TRUE(w.shownWith(QStringLiteral("dup glyt")).isEmpty());
    EXPECT_TRUE(w.shownWith(QStringLiteral("off glyt")).isEmpty()) << "a file of it is on";
    w.select({QStringLiteral("Glyt Twice")});
    EXPECT_EQ(w.detail("lblSample"), "Sample: Glyt Twice") << "not off: one file is left";
    EXPECT_TRUE(duplicates.isHidden()) << "no style comes from two files now";
    // No single file is chosen this time: the family is selected, and its turned-off file comes
    // back.
    w.window.TurnFontsOn1->trigger();
    EXPECT_TRUE(fcList().contains(first));

    // The family has two files again at this point, so moving to another one has to hide the list.
    w.list().setCurrentItem(w.entry(QStringLiteral("DejaVu Sans")));
    EXPECT_TRUE(duplicates.isHidden());
    QFile::remove(first);
    QFile::remove(second);
}

// The same full name is offered from a second file while the first lies outside the user's fonts
// folder. The question must describe both files, and Skip must leave that folder as it was.
TEST(FontManagementEndToEnd, InstallingAFullNameInstalledFromElsewhereAsksAndSkipChangesNothing) {
    SealedEnvironment& sealed = SealedEnvironment::instance();
    const QString programFolder = sealed.makeFolder(QStringLiteral("manage-clash")) + "/";
    const QString previewFolder = sealed.makeFolder(QStringLiteral("manage-clash-preview"));
    TestFontSpec installedSpec{QStringLiteral("Glyt Clash"), QStringLiteral("Regular")};
    TestFontSpec newSpec = installedSpec;
    newSpec.version = QStringLiteral("Version 3.000");
    // In 16.16 fixed point 0x00030000 is 3.000, against the 1.000 of the installed file, so the
    // question can tell the two apart.
    newSpec.fontRevision = 0x00030000;
    const QString installed = writeTestFont(sealed.testFontsFolder() + "/clash.ttf", installedSpec);
    const QString offered = writeTestFont(previewFolder + "/clash-new.ttf", newSpec);
    QDir().mkpath(RegistryStore::userFontsFolder());
    const std::map<QString, QString> fontsBefore = filesBelow(RegistryStore::userFontsFolder());
    const NoCupsServer noCups;  // the built-in PDF printer is the current printer
    Window w(programFolder);
    QWidget& page = *w.window.tabInstall;
    w.window.PageControl1->setCurrentWidget(&page);
    control<DirectoryListBox>(page, "Dir1")->setDirectory(previewFolder);
    control<QPushButton>(page, "cmdPreview")->click();
    // Exactly one entry makes sure that adding all selects just the clashing font, and so leads to
    // a single question.
    ASSERT_EQ(control<PreviewListBox>(page, "lstPreview")->entries().count(), 1);
    control<QToolButton>(page, "cmdAddAll")->click();
    // Queued before the click, since the question opens inside it. The number is an index into the
    // answers offered, which are compared with conflictAnswers() below.
    w.messages.choose({1});  // Skip

    control<QPushButton>(page, "cmdInstall")->click();

    ASSERT_EQ(w.messages.offered().size(), 1u) << w.messages.texts().join("|").toStdString();
    EXPECT_EQ(w.messages.offered()[0], conflictAnswers());
    const QString question = w.messages.shown().front().text;
    EXPECT_TRUE(question.contains(installed + " (Version 1.000, revision 1.000)"))
        << question.toStdString();
    EXPECT_TRUE(question.contains(offered + " (Version 3.000, revision 3.000)"))
        << question.toStdString();
    // Dropping the question leaves the closing report, which has to be the one remaining message
    // and to count 0 installed fonts.
    EXPECT_EQ(w.messages.texts().mid(1), QStringList{installedFontsMessage(0)});
    EXPECT_EQ(filesBelow(RegistryStore::userFontsFolder()), fontsBefore);
    w.window.PageControl1->setCurrentWidget(w.window.tabMain);
    QFile::remove(installed);
}

}  // namespace
}  // namespace glyphora::test
