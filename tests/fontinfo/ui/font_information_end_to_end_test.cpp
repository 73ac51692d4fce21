// Font Information and the restricted-licence question in the main window, on the machine's
// real font services and the real reader: File, Font Information (Ctrl+I) for the Main page's
// current font and for an entry of the Preview/Install lists, their context menu, and the one
// question before Install and before a print to PDF of a font whose fsType is a restricted
// licence (No stops the run, Yes lets it go on). The File menu's new entry has an access key
// that no other entry of the menu and no tab has.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "app/ui/mainform.h"
#include "controls/file_controls.h"
#include "controls/page_control.h"
#include "fontinfo/ui/font_information_window.h"
#include "install/font_installation.h"
#include "install/ui/preview_list_box.h"
#include "platform/cups_printer_services.h"
#include "platform/fontconfig_font_services.h"
#include "support/fake_face_information.h"
#include "support/fake_printer_device.h"
#include "support/mainform_fixture.h"
#include "support/named_controls.h"
#include "support/private_cupsd.h"
#include "support/real_services_window.h"
#include "support/scripted_messages.h"
#include "support/scripted_print_setup_dialog.h"
#include "support/sealed_environment.h"
#include "support/test_fonts.h"
#include "system/registry_store.h"

namespace glyphora::test {
namespace {

// How long a test waits for the window to read its faces on its thread: generous, for a
// loaded machine.
constexpr int kReadingWait = 10000;

// The main window on the machine's real services with no CUPS server (the PDF printer is the
// current printer), a folder holding a restricted and an installable test font.
class FontInformationInWindow : public ::testing::Test {
  protected:
    // Builds the state in the order it depends on: the folders, then the two font files, then the
    // window. The process number and the test's name in the folder names keep tests that run side
    // by side out of each other's files.
    void SetUp() override {
        SealedEnvironment& sealed = SealedEnvironment::instance();
        const QString unique = QString::number(QCoreApplication::applicationPid()) + "-" +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        folder = sealed.makeFolder("info-preview-" + unique);
        programFolder = sealed.makeFolder("info-program-" + unique) + "/";
        writeTestFont(folder + "/glytlocked.ttf",
                      {.family = "Glyt Locked", .subfamily = "Regular", .fsType = 0x0002});
        writeTestFont(folder + "/glytopen.ttf", {.family = "Glyt Open", .subfamily = "Regular"});
        real = std::make_unique<RealServicesWindow>(programFolder);
        window = &real->window;
        // messages() reaches through `real`, so this cannot come before the window is made. It
        // drops what the start may have shown, so that a test counts its own messages alone.
        messages().clear();
    }

    // Leaves the Install page in front with both test fonts listed, Glyt Locked in row 0 and Glyt
    // Open in row 1. The folder has to be set before Preview is clicked, since the click lists
    // what that folder holds.
    void previewFolder() {
        QWidget& page = *window->tabInstall;
        window->PageControl1->setCurrentWidget(&page);
        control<DirectoryListBox>(page, "Dir1")->setDirectory(folder);
        control<QPushButton>(page, "cmdPreview")->click();
        ASSERT_EQ(control<PreviewListBox>(page, "lstPreview")->entries().count(), 2);
    }

    // Opens the list's context menu on its first entry and chooses Font Information there.
    void chooseFontInformationFromMenu(PreviewListBox& list) {
        bool chosen = false;
        // The timer is set before the signal is sent, because the menu runs its own event loop
        // inside the emit: the lambda fires there, and `chosen` is already true when the emit
        // returns. A failed ASSERT leaves the lambda alone, so `chosen` stays false and the check
        // after the emit fails too.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            ASSERT_EQ(menu->actions().size(), 1);
            EXPECT_EQ(menu->actions()[0]->text(), QStringLiteral("Font I&nformation..."));
            menu->actions()[0]->trigger();
            // Triggering an action from code does not close the menu, and the emit returns only
            // once the menu's loop has ended.
            menu->close();
            chosen = true;
        });
        emit list.customContextMenuRequested(list.visualRect(list.model()->index(0, 0)).center());
        EXPECT_TRUE(chosen);
    }

    // Declared before `real`, so it is constructed first and destroyed last: the window does not
    // outlive the state without a CUPS server.
    const NoCupsServer noCups;
    std::unique_ptr<RealServicesWindow> real;
    TfrmMain* window = nullptr;
    ScriptedMessageBoxes& messages() { return real->messages; }
    QString folder;
    QString programFolder;
};

TEST_F(FontInformationInWindow, TheFileMenusEntryAndItsKeys) {
    const QList<QAction*> entries = window->File2->actions();
    const qsizetype at = entries.indexOf(window->FontInformation1);
    // indexOf gives -1 for an action that is not in the menu, and the next line reads the entry
    // before it, so the position has to be at least 1.
    ASSERT_GE(at, 1);
    EXPECT_TRUE(entries[at - 1]->isSeparator());
    EXPECT_TRUE(entries[at + 1]->isSeparator());
    EXPECT_EQ(entries.back(), window->Exit1);
    EXPECT_EQ(window->FontInformation1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_I));
    const QKeySequence key = QKeySequence::mnemonic(window->FontInformation1->text());
    // An entry or a tab without an access key gives an empty sequence. Were this key empty too,
    // the two would compare equal below, so that is ruled out first.
    ASSERT_FALSE(key.isEmpty());
    for (QAction* other : entries) {
        if (other != window->FontInformation1 && !other->isSeparator()) {
            EXPECT_NE(QKeySequence::mnemonic(other->text()), key) << other->text().toStdString();
        }
    }
    for (int tab = 0; tab < window->PageControl1->count(); ++tab) {
        EXPECT_NE(QKeySequence::mnemonic(window->PageControl1->tabText(tab)), key)
            << window->PageControl1->tabText(tab).toStdString();
    }
}

TEST_F(FontInformationInWindow, CtrlIShowsTheMainPagesCurrentFont) {
    QListWidget& list = *control<QListWidget>(*window->tabMain, "lstFonts");
    const QList<QListWidgetItem*> found = list.findItems("DejaVu Sans", Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty());
    list.setCurrentItem(found.front(), QItemSelectionModel::ClearAndSelect);
    // A shortcut goes to the active window, so the key is pressed only after the activation has
    // come through.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_I, Qt::ControlModifier);

    TfrmFontInformation& info = window->fontInformationWindow();
    // The window is up before its faces are read, with a placeholder text, so visibility alone
    // would let the checks run too early. qWaitFor processes events while it waits, so the window
    // can go on working.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return info.isVisible() && !info.isReading(); }, kReadingWait));
    EXPECT_EQ(info.windowTitle(), QStringLiteral("Font Information - DejaVu Sans"));
    EXPECT_GE(info.cboFace->count(), 2);  // Book, Bold, ...
    EXPECT_TRUE(info.shownText().contains("Family: DejaVu Sans")) << info.shownText().toStdString();
    EXPECT_TRUE(info.shownText().contains("Embedding: installable (fsType 0x0000)"));
    // The block runs from U+0000 to U+007F, 128 places, and the count is that of the printable
    // characters from U+0020 to U+007E: 126 - 32 + 1 = 95.
    EXPECT_TRUE(info.shownText().contains("Basic Latin: 95/128\n"))
        << info.shownText().toStdString();
    EXPECT_TRUE(messages().shown().empty()) << messages().texts().join('|').toStdString();
}

TEST_F(FontInformationInWindow, TheListsContextMenuAndCtrlIShowTheEntrysFont) {
    previewFolder();
    QWidget& page = *window->tabInstall;
    PreviewListBox& available = *control<PreviewListBox>(page, "lstPreview");
    chooseFontInformationFromMenu(available);
    TfrmFontInformation& info = window->fontInformationWindow();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return info.isVisible() && !info.isReading(); }, kReadingWait));
    EXPECT_EQ(info.cboFace->count(), 1);
    EXPECT_TRUE(info.shownText().contains("Family: Glyt Locked\n"))
        << info.shownText().toStdString();
    EXPECT_TRUE(info.shownText().contains("Embedding: restricted licence (fsType 0x0002)"));
    EXPECT_TRUE(info.shownText().contains("File: " + folder + "/glytlocked.ttf\n"));

    // Hidden so that the wait below is met by a new showing and not by the window still open from
    // the first entry.
    info.hide();
    // Unlike the context menu, the File menu's entry is given no position in a list, so the
    // current row and the focus are set first to point at Glyt Open.
    available.setCurrentIndex(available.model()->index(1, 0));
    available.setFocus();
    window->FontInformation1->trigger();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return info.isVisible() && !info.isReading(); }, kReadingWait));
    EXPECT_TRUE(info.shownText().contains("Family: Glyt Open\n")) << info.shownText().toStdString();
    EXPECT_TRUE(messages().shown().empty()) << messages().texts().join('|').toStdString();
}

TEST_F(FontInformationInWindow, InstallAsksOnceBeforeARestrictedFontAndNoStopsIt) {
    previewFolder();
    QWidget& page = *window->tabInstall;
    control<QToolButton>(page, "cmdAddAll")->click();
    const QString installedLocked = RegistryStore::userFontsFolder() + "/glytlocked.ttf";
    const QString installedOpen = RegistryStore::userFontsFolder() + "/glytopen.ttf";

    // The answer has to be queued before the click, because the question is asked and answered
    // inside it.
    messages().answer({false});
    control<QPushButton>(page, "cmdInstall")->click();
    ASSERT_EQ(messages().shown().size(), 1u) << messages().texts().join('|').toStdString();
    EXPECT_EQ(messages().shown()[0].kind, QStringLiteral("confirm"));
    EXPECT_TRUE(messages().shown()[0].text.startsWith("This font has a restricted licence"));
    EXPECT_TRUE(messages().shown()[0].text.contains("\n\nGlyt Locked Regular\n\nInstall anyway?"));
    // No stops the whole run: Glyt Open, which is not restricted and not named in the question, is
    // not installed either.
    EXPECT_FALSE(QFile::exists(installedLocked));
    EXPECT_FALSE(QFile::exists(installedOpen));
    EXPECT_EQ(control<PreviewListBox>(page, "lstSelected")->entries().count(), 2);

    messages().clear();
    messages().answer({true});
    control<QPushButton>(page, "cmdInstall")->click();
    // The first text is compared with itself, the question's wording having been checked in the
    // first run, so this checks that exactly two messages came and that the second reports 2
    // fonts. value(0) gives an empty string for an empty list, which then fails by its length.
    EXPECT_EQ(messages().texts(),
              QStringList({messages().texts().value(0), installedFontsMessage(2)}));
    EXPECT_TRUE(QFile::exists(installedLocked));
    EXPECT_TRUE(QFile::exists(installedOpen));
    // The user's font folder does not carry the test's name, as the fixture's own folders do, so
    // the installed files are taken away again.
    QFile::remove(installedLocked);
    QFile::remove(installedOpen);
}

TEST_F(FontInformationInWindow, PreviewPrintToPdfAsksOnceBeforeARestrictedFont) {
    previewFolder();
    QWidget& page = *window->tabInstall;
    control<QToolButton>(page, "cmdAddAll")->click();
    messages().answer({false});
    control<QPushButton>(page, "cmdPreviewPrint")->click();
    ASSERT_EQ(messages().shown().size(), 1u) << messages().texts().join('|').toStdString();
    EXPECT_TRUE(messages().shown()[0].text.contains(
        "the PDF files of this print embed it.\n\nGlyt Locked Regular\n\nPrint anyway?"));
    // The question comes before the device is told to begin, so No leaves no job started.
    EXPECT_EQ(real->printer.beginCount(), 0);

    messages().clear();
    messages().answer({true});
    control<QPushButton>(page, "cmdPreviewPrint")->click();
    EXPECT_EQ(messages().shown().size(), 1u) << messages().texts().join('|').toStdString();
    EXPECT_GE(real->printer.beginCount(), 1);
}

// The Main page's Print on the fixture's fakes, with a reader of the test's own: the question
// comes on the PDF printer alone, once for the run, and only for a restricted font.
TEST(RestrictedMainPrint, AsksOnceOnThePdfPrinterAlone) {
    MainformFixture f;
    FaceInfo locked;
    locked.family = "Glyt Locked";
    locked.styleName = "Regular";
    locked.fullName = "Glyt Locked Regular";
    locked.pitchAndFamily = TMPF_TRUETYPE | TMPF_VECTOR;
    locked.file = "/f/locked.ttf";
    f.fonts.addFace(locked);
    // The second face shares the family and is restricted as well, so the run also shows that the
    // question names the family once for two restricted faces.
    FaceInfo bold = locked;
    bold.styleName = "Bold";
    bold.bold = true;
    bold.file = "/f/locked-bold.ttf";
    f.fonts.addFace(bold);
    // scalableFamilies() is read here, so the faces have to be added before the printers are made,
    // or Glyt Locked would be missing from both. Index 0 is the office printer and index 1 the PDF
    // printer.
    f.printers = std::make_unique<FakePrinterServices>(std::vector<FakePrinter>{
        {"Office", f.fonts.scalableFamilies()}, {"Glyphora PDF", f.fonts.scalableFamilies()}});
    FakeFaceInformationReader reader;
    reader.files["/f/locked.ttf"] = {{fakeFace("/f/locked.ttf", 0, "Glyt Locked", 0x0002)}, {}};
    reader.files["/f/locked-bold.ttf"] = {
        {fakeFace("/f/locked-bold.ttf", 0, "Glyt Locked", 0x0002)}, {}};
    TfrmMain& w = f.start();
    w.setFaceInformationReader(reader);
    QListWidget& list = *control<QListWidget>(*w.tabMain, "lstFonts");
    // The selection is emptied first, so that the run holds the two fonts chosen below and nothing
    // selected at the start.
    list.clearSelection();
    for (const char* name : {"Alpha Sans", "Glyt Locked"}) {
        list.findItems(name, Qt::MatchExactly).front()->setSelected(true);
    }
    control<QCheckBox>(*w.tabMain, "chkSample")->setChecked(true);

    // The first row, at printer 0, prints with no question although Glyt Locked is restricted. The
    // other two use printer 1: No gives one question and no print, Yes gives one question and a
    // print.
    const struct {
        int printerIndex;
        std::vector<bool> answers;
        int questions;
        bool prints;
    } cases[] = {{0, {}, 0, true}, {1, {false}, 1, false}, {1, {true}, 1, true}};
    for (const auto& c : cases) {
        f.printers->setPrinterIndex(c.printerIndex);
        f.messages.clear();
        for (bool answer : c.answers) {
            f.messages.answer({answer});
        }
        // The device's count runs on over the rows, so a print shows as a rise from this value and
        // not as a fixed number.
        const int before = f.printer->beginCount();
        control<QPushButton>(*w.tabMain, "cmdPrint")->click();
        int questions = 0;
        for (const auto& shown : f.messages.shown()) {
            if (shown.kind == "confirm") {
                ++questions;
                EXPECT_TRUE(shown.text.contains("\n\nGlyt Locked\n\nPrint anyway?"))
                    << shown.text.toStdString();
            }
        }
        EXPECT_EQ(questions, c.questions) << c.printerIndex;
        EXPECT_EQ(f.printer->beginCount() > before, c.prints) << c.printerIndex;
    }
    // One face at each of the two runs on the PDF printer: a font once named is not read again.
    EXPECT_EQ(reader.flagReads, 2);
}

// A style that two files hold is in the face chooser once for each file, the file named.
TEST(FontInformationOfAFamily, EveryFilesFaceWithTheFileOfATwinStyle) {
    MainformFixture f;
    // The two faces are alike in all but the file, so nothing else can tell their labels apart.
    for (const char* file : {"/f/twin-a.ttf", "/f/twin-b.ttf"}) {
        FaceInfo face;
        face.family = "Glyt Twin";
        face.styleName = "Regular";
        face.fullName = "Glyt Twin Regular";
        face.pitchAndFamily = TMPF_TRUETYPE | TMPF_VECTOR;
        face.file = file;
        f.fonts.addFace(face);
    }
    f.printers = std::make_unique<FakePrinterServices>(
        std::vector<FakePrinter>{{"Office", f.fonts.scalableFamilies()}});
    FakeFaceInformationReader reader;
    reader.files["/f/twin-a.ttf"] = {{fakeFace("/f/twin-a.ttf", 0, "Glyt Twin")}, {}};
    reader.files["/f/twin-b.ttf"] = {{fakeFace("/f/twin-b.ttf", 0, "Glyt Twin")}, {}};
    TfrmMain& w = f.start();
    w.setFaceInformationReader(reader);
    QListWidget& list = *control<QListWidget>(*w.tabMain, "lstFonts");
    list.setCurrentItem(list.findItems("Glyt Twin", Qt::MatchExactly).front(),
                        QItemSelectionModel::ClearAndSelect);
    w.FontInformation1->trigger();
    TfrmFontInformation& info = w.fontInformationWindow();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return info.isVisible() && !info.isReading(); }, kReadingWait));
    ASSERT_EQ(info.cboFace->count(), 2);
    // The file is named without its folder, and the faces keep the order they were added in.
    EXPECT_EQ(info.cboFace->itemText(0), QStringLiteral("Regular (twin-a.ttf)"));
    EXPECT_EQ(info.cboFace->itemText(1), QStringLiteral("Regular (twin-b.ttf)"));
    EXPECT_TRUE(info.shownText().contains("File: /f/twin-a.ttf\n"));
}

// A printer's own font has no file to read: Font Information says so and opens no window.
TEST(FontInformationOfAPrinterFont, SaysThereIsNoFile) {
    MainformFixture f;
    TfrmMain& w = f.start();
    QListWidget& list = *control<QListWidget>(*w.tabMain, "lstFonts");
    list.setCurrentItem(list.findItems("Printer Only", Qt::MatchExactly).front(),
                        QItemSelectionModel::ClearAndSelect);
    // Messages from the start are dropped, because the comparison below is with the whole list and
    // would fail on one more.
    f.messages.clear();
    w.FontInformation1->trigger();
    EXPECT_EQ(f.messages.texts(), QStringList{"The font \"Printer Only\" has no font file on this "
                                              "computer (it is the printer's own), "
                                              "so there is no information to show."});
    EXPECT_FALSE(w.fontInformationWindow().isVisible());
}

}  // namespace
}  // namespace glyphora::test
