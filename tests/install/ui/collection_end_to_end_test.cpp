// A folder with a real font collection of the machine and an OpenType file, on the real
// services in a sealed home, as a new user goes through it with "All Font Files" chosen: every
// face gets its own entry, the sample shows the face itself, the printout on the built-in PDF
// printer embeds each face's own font, and Install puts the collection's file into the fonts
// folder once, with one registry value per face, so that fc-list lists every face.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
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
#include "platform/current_printer_device.h"
#include "platform/fontconfig_font_services.h"
#include "printing/ui/printing_dialog.h"
#include "support/fake_printer_services.h"
#include "support/named_controls.h"
#include "support/pdf_words.h"
#include "support/private_cupsd.h"
#include "support/scripted_messages.h"
#include "support/scripted_print_setup_dialog.h"
#include "support/sealed_environment.h"
#include "support/test_fonts.h"
#include "system/registry_store.h"

namespace glyphora::test {
namespace {

constexpr char kOpenTypeFile[] = "/usr/share/fonts/opentype/urw-base35/NimbusSans-Bold.otf";

// The first family of every face fontconfig lists from files in `folder`, sorted, joined by "|".
QString fcListOf(const QString& folder) {
    QProcess listing;
    listing.start(QStringLiteral("fc-list"),
                  {QStringLiteral("--format"), QStringLiteral("%{file}\t%{family[0]}\n")});
    EXPECT_TRUE(listing.waitForFinished(60000));
    QStringList families;
    for (const QString& line : QString::fromUtf8(listing.readAllStandardOutput()).split('\n')) {
        if (line.startsWith(folder)) {
            families << line.section('\t', 1);
        }
    }
    families.sort();
    return families.join('|');
}

int entryWithText(const PreviewList& list, const QString& text) {
    for (int i = 0; i < list.count(); ++i) {
        if (list.entry(i).Text == text) {
            return i;
        }
    }
    return -1;
}

TEST(CollectionEndToEnd, EveryFacePreviewsPrintsAndInstallsAsItself) {
    ASSERT_TRUE(QFile::exists(kMachineCollection)) << "font package missing";
    ASSERT_TRUE(QFile::exists(kOpenTypeFile)) << "font package missing";
    const NoCupsServer noCups;
    SealedEnvironment& sealed = SealedEnvironment::instance();
    const QString previewFolder = sealed.makeFolder(QStringLiteral("collection-preview"));
    const QString printFolder = sealed.makeFolder(QStringLiteral("collection-prints"));
    const QString programFolder = sealed.makeFolder(QStringLiteral("collection-program")) + "/";
    ASSERT_TRUE(QFile::copy(kMachineCollection, previewFolder + "/microhei.ttc"));
    ASSERT_TRUE(QFile::copy(kOpenTypeFile, previewFolder + "/sans-bold.otf"));

    FontconfigFontServices fonts;
    ASSERT_TRUE(fonts.enumerateFamily(QStringLiteral("WenQuanYi Micro Hei")).empty())
        << "the collection is installed in the sealed home";
    FakePrinterServices printers({{QStringLiteral("Glyphora PDF"), {}}}, 0);
    CurrentPrinterDevice printer(fonts, printers, printFolder);
    ScriptedPrintSetupDialog setup;
    ScriptedMessageBoxes messages;
    ScriptedPump pump;
    TfrmMain window(MainformServices{fonts, printers, setup, messages, pump, programFolder,
                                     RegistryStore::defaultPath(), [](const QString&) {},
                                     [] { return 1280; },
                                     [&printer]() -> PrinterDevice& { return printer.device(); }});
    window.show();
    window.state().printing.page.HeadingFontName = QStringLiteral("Liberation Sans");

    QWidget& page = *window.tabInstall;
    window.PageControl1->setCurrentWidget(&page);
    control<DirectoryListBox>(page, "Dir1")->setDirectory(previewFolder);
    EXPECT_EQ(control<QLabel>(page, "lblFontFiles")->text(), QStringLiteral("Font Files: 0"));
    control<FilterComboBox>(page, "Filter1")->setCurrentIndex(3);
    EXPECT_EQ(control<FileListBox>(page, "File1")->fileNames(),
              QStringList({"microhei.ttc", "sans-bold.otf"}));
    control<QPushButton>(page, "cmdPreview")->click();

    // One entry per face, the two faces of the collection with their file and index.
    PreviewList& available = control<PreviewListBox>(page, "lstPreview")->entries();
    ASSERT_EQ(available.count(), 3);
    const int regular = entryWithText(available, QStringLiteral("WenQuanYi Micro Hei"));
    const int mono = entryWithText(available, QStringLiteral("WenQuanYi Micro Hei Mono"));
    ASSERT_GE(regular, 0);
    ASSERT_GE(mono, 0);
    EXPECT_EQ(available.entry(regular).Record->FaceIndex, 0);
    EXPECT_EQ(available.entry(mono).Record->FaceIndex, 1);
    EXPECT_EQ(available.entry(mono).Record->FileName, QStringLiteral("microhei.ttc"));
    const PreviewEntry openType = available.entry(3 - regular - mono);
    EXPECT_EQ(openType.Record->FileName, QStringLiteral("sans-bold.otf"));
    EXPECT_FALSE(openType.Record->InCollection);

    // The sample of each face in the face itself, although both faces share a full name.
    for (const auto& [row, family] :
         {std::pair{regular, "WenQuanYi Micro Hei"}, std::pair{mono, "WenQuanYi Micro Hei Mono"}}) {
        available.select(row);
        emit control<PreviewListBox>(page, "lstPreview")->Click();
        EXPECT_EQ(QRawFont::fromFont(control<QPlainTextEdit>(page, "memDispPreview")->font())
                      .familyName(),
                  QString::fromLatin1(family));
        EXPECT_EQ(fonts.addedCount(previewFolder + "/microhei.ttc"), 1);
    }

    // The printout embeds every face's own font.
    control<QToolButton>(page, "cmdAddAll")->click();
    ASSERT_EQ(control<PreviewListBox>(page, "lstSelected")->entries().count(), 3);
    control<QPushButton>(page, "cmdPreviewPrint")->click();
    const QStringList pdfs = QDir(printFolder).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    ASSERT_EQ(pdfs.size(), 1);
    const QString pdf = QDir(printFolder).filePath(pdfs[0]);
    const QStringList pdfFonts = pdfFontNames(pdf);
    for (const char* font : {"WenQuanYiMicroHei", "WenQuanYiMicroHeiMono"}) {
        EXPECT_TRUE(pdfFonts.contains(QString::fromLatin1(font)))
            << font << " in " << pdfFonts.join(' ').toStdString();
    }
    // The OpenType file prints as any file of one font does: in its family's face.
    EXPECT_FALSE(pdfFonts.filter(QStringLiteral("NimbusSans-")).isEmpty())
        << pdfFonts.join(' ').toStdString();
    const std::vector<PdfWord> words = pdfWords(pdf);
    EXPECT_TRUE(findPdfWord(words, QStringLiteral("Mono")));

    // Install: the collection's file once, a value for each face, every face listed.
    control<QPushButton>(page, "cmdInstall")->click();
    EXPECT_EQ(messages.texts(), QStringList{installedFontsMessage(3)});
    const QString fontsFolder = RegistryStore::userFontsFolder();
    EXPECT_EQ(QDir(fontsFolder).entryList(QDir::Files | QDir::Hidden),
              QStringList({"microhei.ttc", "sans-bold.otf"}));
    const RegistryStore registry(RegistryStore::defaultPath());
    for (const char* face : {"WenQuanYi Micro Hei", "WenQuanYi Micro Hei Mono"}) {
        EXPECT_EQ(registry.readString(kHkeyLocalMachine, kNtFontsKey,
                                      installedFontValueName(QString::fromLatin1(face))),
                  QStringLiteral("microhei.ttc"))
            << face;
    }
    EXPECT_EQ(
        registry.readString(kHkeyLocalMachine, kNtFontsKey, installedFontValueName(openType.Text)),
        QStringLiteral("sans-bold.otf"));
    EXPECT_EQ(fcListOf(fontsFolder),
              QStringLiteral("Nimbus Sans|WenQuanYi Micro Hei|WenQuanYi Micro Hei Mono"));

    // Leaving the page chooses TrueType again.
    window.PageControl1->setCurrentWidget(window.tabMain);
    EXPECT_EQ(control<FilterComboBox>(page, "Filter1")->FilterIndex(), 0);
    EXPECT_TRUE(control<FileListBox>(page, "File1")->fileNames().isEmpty());
    EXPECT_EQ(control<QLabel>(page, "lblFontFiles")->text(), QStringLiteral("Font Files: 0"));
    for (const QString& file : QDir(fontsFolder).entryList(QDir::Files)) {
        QFile::remove(QDir(fontsFolder).filePath(file));
    }
}

}  // namespace
}  // namespace glyphora::test
