// A user's installation from start to end, on the machine's real services in a sealed home:
// preview a folder, select a font, install it, leave the page; the font is then in the fonts
// folder, in the registry store, in what a program started afterwards lists, and in the main
// font list as a screen font.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRawFont>
#include <QToolButton>

#include "app/ui/mainform.h"
#include "catalogue/ui/main_page.h"
#include "controls/file_controls.h"
#include "controls/page_control.h"
#include "install/font_installation.h"
#include "install/font_records.h"
#include "install/ui/preview_list_box.h"
#include "platform/cups_printer_services.h"
#include "platform/fontconfig_font_services.h"
#include "printing/ui/printing_dialog.h"
#include "support/fake_printer_device.h"
#include "support/named_controls.h"
#include "support/private_cupsd.h"
#include "support/real_services_window.h"
#include "support/scripted_messages.h"
#include "support/scripted_print_setup_dialog.h"
#include "support/sealed_environment.h"
#include "support/test_fonts.h"
#include "system/file_names.h"
#include "system/registry_store.h"

namespace glyphora::test {
namespace {

// Lists family names without their files, as a newly started program sees them. Callers search the
// text for a part of it, so a test font needs a name that no other family contains.
QString fcListFamilies() {
    QProcess process;
    process.start(QStringLiteral("fc-list"), {QStringLiteral(":"), QStringLiteral("family")});
    EXPECT_TRUE(process.waitForFinished(60000));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Follows one font through the whole page and then checks each place that has to know it. The
// checks before the installation matter as much as those after it, because they show that the font
// was unknown until then.
TEST(InstallEndToEnd, AnInstalledFontIsEverywhereAfterThePageIsLeft) {
    const NoCupsServer noCups;  // the built-in PDF printer is the current printer
    SealedEnvironment& sealed = SealedEnvironment::instance();
    const QString previewFolder = sealed.makeFolder(QStringLiteral("e2e-preview"));
    const QString programFolder = sealed.makeFolder(QStringLiteral("e2e-program")) + "/";
    writeTestFont(previewFolder + "/glyendtoend.ttf",
                  {QStringLiteral("Glyt EndToEnd"), QStringLiteral("Regular")});
    ASSERT_FALSE(fcListFamilies().contains(QStringLiteral("Glyt EndToEnd")));

    RealServicesWindow real(programFolder);
    ScriptedMessageBoxes& messages = real.messages;
    TfrmMain& window = real.window;
    // Starting the window must show no message, so that the list of texts compared after the
    // installation holds the report alone.
    ASSERT_TRUE(messages.shown().empty()) << messages.texts().join("|").toStdString();
    ASSERT_TRUE(control<QListWidget>(*window.tabMain, "lstFonts")
                    ->findItems("Glyt EndToEnd", Qt::MatchExactly)
                    .isEmpty());

    QWidget& page = *window.tabInstall;
    window.PageControl1->setCurrentWidget(&page);
    // The folder has to be set before Preview is clicked, because Preview loads the fonts of the
    // folder that is current at that moment.
    control<DirectoryListBox>(page, "Dir1")->setDirectory(previewFolder);
    control<QPushButton>(page, "cmdPreview")->click();
    ASSERT_EQ(control<PreviewListBox>(page, "lstPreview")->entries().count(), 1);
    control<QToolButton>(page, "cmdAddAll")->click();
    // The installation is finished when click() returns: the checks below read its results at
    // once, without waiting.
    control<QPushButton>(page, "cmdInstall")->click();

    EXPECT_EQ(messages.texts(), QStringList{installedFontsMessage(1)});
    const QString installed = RegistryStore::userFontsFolder() + "/glyendtoend.ttf";
    EXPECT_TRUE(QFile::exists(installed));
    const RegistryStore registry(RegistryStore::defaultPath());
    // The value named for "Glyt EndToEnd Regular" holds the bare file name, while the file itself
    // is looked for in the user's fonts folder.
    EXPECT_EQ(registry.readString(kHkeyLocalMachine, kNtFontsKey,
                                  installedFontValueName(QStringLiteral("Glyt EndToEnd Regular"))),
              QStringLiteral("glyendtoend.ttf"));
    EXPECT_TRUE(fcListFamilies().contains(QStringLiteral("Glyt EndToEnd")));

    // Going back to the main page brings the new font into its list. The entry is looked up after
    // the switch, as one fetched earlier could have been deleted by a rebuild.
    window.PageControl1->setCurrentWidget(window.tabMain);
    QListWidget& list = *control<QListWidget>(*window.tabMain, "lstFonts");
    const QList<QListWidgetItem*> found = list.findItems("Glyt EndToEnd", Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    EXPECT_TRUE(window.state().catalogue.ScreenFonts.contains(QStringLiteral("Glyt EndToEnd")));
    list.setCurrentItem(found.front());
    // Read after the entry is made current, because this state and the type label describe the
    // font chosen in the list.
    EXPECT_FALSE(window.state().catalogue.NoScreenFont);
    EXPECT_EQ(control<QLabel>(*window.tabMain, "lblFontType")->text(),
              QStringLiteral("Font Type: TrueType"));
    // Keeps the font out of the lists of later tests that share the sealed home.
    QFile::remove(installed);
}

// A font file whose name is no UTF-8 (bytes FF FE, as old archives have them) is listed with
// replacement marks, previewed, printed and installed under its own bytes.
TEST(InstallEndToEnd, AFileNameThatIsNoUtf8IsListedPreviewedPrintedAndInstalled) {
    const NoCupsServer noCups;
    SealedEnvironment& sealed = SealedEnvironment::instance();
    const QString previewFolder = sealed.makeFolder(QStringLiteral("e2e-badname"));
    const QString programFolder = sealed.makeFolder(QStringLiteral("e2e-badname-program")) + "/";
    // The bytes FF and FE occur nowhere in valid UTF-8. The dot ends the second escape; a
    // hexadecimal digit in its place would be read as part of it.
    const QByteArray fileBytes = "bad-\xff\xfe.ttf";
    // This is the program's own string for the name, used for paths and records. It differs from
    // the text on screen, where the bad bytes become replacement marks.
    const QString fileName = decodeFileName(fileBytes);
    writeTestFont(previewFolder + "/written.ttf",
                  {QStringLiteral("Glyt BadName"), QStringLiteral("Regular")});
    // The font is written under a plain name and renamed with the C call, which takes the bytes as
    // they are, so the name on disk is exactly the one meant.
    ASSERT_EQ(::rename(QFile::encodeName(previewFolder + "/written.ttf").constData(),
                       (QFile::encodeName(previewFolder) + '/' + fileBytes).constData()),
              0);

    RealServicesWindow real(programFolder);
    FontconfigFontServices& fonts = real.fonts;
    ScriptedMessageBoxes& messages = real.messages;
    TfrmMain& window = real.window;
    FakePrinterDevice& printer = real.printer;
    QWidget& page = *window.tabInstall;
    window.PageControl1->setCurrentWidget(&page);

    control<DirectoryListBox>(page, "Dir1")->setDirectory(previewFolder);
    ASSERT_EQ(control<FileListBox>(page, "File1")->count(), 1);
    const QString mark(QChar(0xFFFD));
    // Each bad byte becomes one mark U+FFFD, so the ten bytes of the name show as ten characters:
    // "bad-", two marks and ".ttf".
    EXPECT_EQ(control<FileListBox>(page, "File1")->item(0)->text(), "bad-" + mark + mark + ".ttf");
    EXPECT_EQ(control<FileListBox>(page, "File1")->fileNames(), QStringList{fileName});

    control<QPushButton>(page, "cmdPreview")->click();
    ASSERT_EQ(control<PreviewListBox>(page, "lstPreview")->entries().count(), 1);
    const QString previewed = previewFolder + "/" + fileName;
    EXPECT_EQ(fonts.addedCount(previewed), 1) << "the sample's file was added";
    // The raw font tells which font is really drawn. The widget's font would give back the family
    // asked for even if another one had been substituted.
    EXPECT_EQ(
        QRawFont::fromFont(control<QPlainTextEdit>(page, "memDispPreview")->font()).familyName(),
        QStringLiteral("Glyt BadName"));

    control<QToolButton>(page, "cmdAddAll")->click();
    control<QPushButton>(page, "cmdPreviewPrint")->click();
    // The printout adds the file once more while the sample still holds it, so the count goes from
    // 1 to 2.
    EXPECT_EQ(fonts.addedCount(previewed), 2) << "the printout's file was added too";
    EXPECT_EQ(printer.printedPages().size(), 1u);

    control<QPushButton>(page, "cmdInstall")->click();
    EXPECT_EQ(messages.texts(), QStringList{installedFontsMessage(1)});
    // Built from bytes and checked with stat, so that no conversion of the name can hide a file
    // installed under a different one.
    const QByteArray installed =
        QFile::encodeName(RegistryStore::userFontsFolder()) + '/' + fileBytes;
    struct stat st {};
    EXPECT_EQ(::stat(installed.constData(), &st), 0) << "installed under its own bytes";
    const RegistryStore registry(RegistryStore::defaultPath());
    // The record must give back the same string as decodeFileName, or the file could not be found
    // again from its record.
    EXPECT_EQ(registry.readString(kHkeyLocalMachine, kNtFontsKey,
                                  installedFontValueName(QStringLiteral("Glyt BadName Regular"))),
              fileName);
    // The installed copy has its own path and so its own count, apart from the two additions of
    // the previewed file.
    EXPECT_EQ(fonts.addedCount(decodeFileName(installed)), 1);
    ::unlink(installed.constData());
}

}  // namespace
}  // namespace glyphora::test
