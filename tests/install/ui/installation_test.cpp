// A real installation into the sealed home folder, with fontconfig, the registry store and the
// progress dialog; and the dialog and the control hold on their own.

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <memory>

#include "app/registry_start.h"
#include "controls/control_hold.h"
#include "controls/design_geometry.h"
#include "install/font_installation.h"
#include "install/ui/installing_dialog.h"
#include "platform/fontconfig_font_services.h"
#include "support/scripted_messages.h"
#include "support/test_files.h"
#include "support/test_fonts.h"

namespace glyphora {
namespace {

using test::freshTestFolder;
using test::SealedEnvironment;

// The page around the installation: the selected entries, and nothing else to do.
class SelectedEntries : public InstallHost {
  public:
    // Returned by value, so a caller that has taken the entries keeps them when clearSelected
    // empties the vector here.
    std::vector<PreviewEntry> selectedEntries() const override { return selected; }
    void setInstalling(bool installing) override { held.push_back(installing); }
    void clearSelected() override { selected.clear(); }
    void markFirstMainFont() override {}
    void updatePreviewButtons() override {}

    std::vector<PreviewEntry> selected;
    // The values given to setInstalling in the order of the calls, so that both the hold and its
    // release can be checked.
    std::vector<bool> held;
};

// Asks the fc-list program, a process of its own, so the answer shows what other programs find and
// not what this one has in memory. A program that does not start or takes over a minute fails the
// expectation.
QString fcList(const QStringList& arguments) {
    QProcess process;
    process.start("fc-list", arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    return QString::fromUtf8(process.readAllStandardOutput());
}

bool fontconfigCacheValid(const QString& folder) {
    // cleanPath drops the slash at the end that FontsFolder carries. The array is a named variable
    // because the pointer passed on below is valid only as long as it lives.
    const QByteArray dir = QFile::encodeName(QDir::cleanPath(folder));
    return FcDirCacheValid(reinterpret_cast<const FcChar8*>(dir.constData())) != FcFalse;
}

TEST(RealInstallation, TheFontsAreInTheFoldersTheRegistryFontconfigAndTheRunningProgram) {
    // The slash is needed because paths are made by plain joining: previewFolder +
    // "glyinstalpha.ttf".
    const QString previewFolder = freshTestFolder() + "/";
    const struct {
        const char* family;
        const char* file;
    } fonts[] = {{"Glyphora Install Alpha", "glyinstalpha.ttf"},
                 {"Glyphora Install Beta", "glyinstbeta.ttf"}};
    SelectedEntries host;
    for (const auto& font : fonts) {
        test::writeTestFont(previewFolder + font.file, {font.family, "Regular"});
        const std::optional<PreviewEntry> entry = ReadPreviewEntry(previewFolder, font.file);
        // Fatal, since the optional is dereferenced on the next line.
        ASSERT_TRUE(entry);
        host.selected.push_back(*entry);
    }
    RegistryStore registry(RegistryStore::defaultPath());
    // Seeded before the two reads below, which take the fonts folder and key from this store.
    ASSERT_TRUE(registry.seedDefaults());
    InstallState state;
    state.FontsFolder = readFontsFolder(registry);
    state.FontsKey = readFontsKey(registry);
    state.PreviewFolder = previewFolder;
    // Stops the test before anything is installed if the target is not the fonts folder of the
    // sealed home.
    ASSERT_EQ(state.FontsFolder, SealedEnvironment::instance().dataHome() + "/fonts/");

    FontconfigFontServices services;
    test::ScriptedMessageBoxes messages;
    test::ScriptedPump pump;
    TfrmInstalling frmInstalling(state);
    QStringList seen;
    const auto look = [&] {
        seen << QString("%1 %2 %3")
                    .arg(frmInstalling.isVisible() ? "shown" : "hidden",
                         frmInstalling.lblSelected->text(), frmInstalling.lblInstalled->text());
    };
    // The looks run inside the installation, at its first and second pump call, when 0 and then 1
    // font is installed. They have to be set before the click.
    pump.at(1, look);
    pump.at(2, look);
    FontInstallation installation(state, {registry, services, messages, pump}, host);
    // The dialog is a local declared before the installation, so it outlives the pointer handed
    // over here.
    installation.setProgress(&frmInstalling);

    // Returns when the installation is over, so the results can be checked right away.
    installation.cmdInstallClick();

    EXPECT_EQ(seen, (QStringList{"shown Fonts Selected: 2 Installed: 0",
                                 "shown Fonts Selected: 2 Installed: 1"}));
    EXPECT_FALSE(frmInstalling.isVisible());
    // The second font was counted after the second look, so the label ends at 2 although seen
    // stops at 1.
    EXPECT_EQ(frmInstalling.lblInstalled->text(), "Installed: 2");
    EXPECT_EQ(messages.texts(), QStringList{"Installed 2 fonts"});
    EXPECT_EQ(host.held, (std::vector<bool>{true, false}));
    EXPECT_TRUE(host.selected.empty());
    EXPECT_TRUE(fontconfigCacheValid(state.FontsFolder));
    const QString listed = fcList({":", "family", "file"});
    for (const auto& font : fonts) {
        const QString installed = state.FontsFolder + font.file;
        EXPECT_EQ(test::readBytes(installed), test::readBytes(previewFolder + font.file));
        // The value is named by the face, as in "Glyphora Install Alpha Regular (True Type)", and
        // holds the bare file name without its folder.
        EXPECT_EQ(registry.readString(kHkeyLocalMachine, kNtFontsKey,
                                      QString(font.family) + " Regular (True Type)"),
                  font.file);
        EXPECT_TRUE(listed.contains(installed + ": " + font.family)) << listed.toStdString();
        EXPECT_EQ(services.addedCount(installed), 1);
        // The file lies in a folder fontconfig lists and is also added to the running program; it
        // must still appear as one face, not two.
        EXPECT_EQ(services.enumerateFamily(font.family).size(), 1u) << font.family;
        EXPECT_TRUE(services.lookupFace(QString(font.family) + " Regular").found);
        EXPECT_TRUE(services.scalableFamilies().contains(font.family));
    }
    EXPECT_TRUE(test::folderEntries(state.FontsFolder).filter(QRegularExpression("^\\.")).empty())
        << "no temporary file is left";
}

// Where a control placed at this design rectangle stands on the screen.
QRect designGeometry(const QRect& design) {
    // The expected rectangle comes from placing a throwaway widget with placeAt, so scaling and
    // rounding are those of that function and are not worked out a second time here.
    QWidget probe;
    placeAt(&probe, design.x(), design.y(), design.width(), design.height());
    return probe.geometry();
}

TEST(InstallingDialog, IsAModelessDialogThatStartsHidden) {
    InstallState state;
    TfrmInstalling frmInstalling(state);
    EXPECT_EQ(frmInstalling.objectName(), "frmInstalling");
    EXPECT_EQ(frmInstalling.windowTitle(), "Installing Fonts");
    EXPECT_FALSE(frmInstalling.isVisible());
    EXPECT_FALSE(frmInstalling.isModal());
    EXPECT_EQ(frmInstalling.size(), QSize(designToScreen(292), designToScreen(167)));

    struct Control {
        QWidget* widget;
        const char* name;
        QString caption;
        QRect design;
        bool bold;
    };
    for (const Control& c : {
             Control{frmInstalling.lblSelected,
                     "lblSelected",
                     frmInstalling.lblSelected->text(),
                     {8, 16, 261, 20},
                     false},
             Control{frmInstalling.lblInstalled,
                     "lblInstalled",
                     frmInstalling.lblInstalled->text(),
                     {8, 44, 261, 20},
                     false},
             Control{frmInstalling.cmdCancel,
                     "cmdCancel",
                     frmInstalling.cmdCancel->text(),
                     {100, 88, 89, 33},
                     true},
         }) {
        EXPECT_EQ(c.widget->objectName(), c.name);
        EXPECT_EQ(c.widget->geometry(), designGeometry(c.design)) << c.name;
        EXPECT_EQ(c.widget->font().bold(), c.bold) << c.name;
    }
    EXPECT_EQ(frmInstalling.lblSelected->text(), "Fonts Selected:");
    EXPECT_EQ(frmInstalling.lblInstalled->text(), "Installed:");
    EXPECT_EQ(frmInstalling.cmdCancel->text(), "&Cancel");
    // alignment also carries the vertical flags, so the horizontal one is masked out before
    // comparing.
    EXPECT_EQ(frmInstalling.lblSelected->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    EXPECT_EQ(frmInstalling.lblSelected->font().pixelSize(), designToScreen(17));
}

TEST(InstallingDialog, CountsWithoutBlockingAndCancelSetsTheFlag) {
    // Declared before the dialog, which sets the cancel flag in this very object and so must not
    // outlive it.
    InstallState state;
    QWidget mainWindow;
    mainWindow.show();
    TfrmInstalling frmInstalling(state, &mainWindow);

    frmInstalling.begin(5);
    EXPECT_TRUE(frmInstalling.isVisible());
    // A modal dialog would be returned here; null means the main window still takes input while
    // fonts are counted.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(frmInstalling.lblSelected->text(), "Fonts Selected: 5");
    EXPECT_EQ(frmInstalling.lblInstalled->text(), "Installed: 0");
    frmInstalling.showInstalled(2);
    EXPECT_EQ(frmInstalling.lblInstalled->text(), "Installed: 2");

    // The click leaves a request in the shared state for the installation to find. Hiding the
    // dialog is a separate step, done by end.
    frmInstalling.cmdCancel->click();
    EXPECT_TRUE(state.InstallCancelRequested);
    frmInstalling.end();
    EXPECT_FALSE(frmInstalling.isVisible());
}

TEST(ControlHoldTest, DisablesTheControlsAndGivesBackWhatEachHad) {
    QWidget page;
    auto* enabled = new QPushButton(&page);
    auto* disabled = new QPushButton(&page);
    disabled->setEnabled(false);
    auto* panel = new QWidget(&page);
    auto* inDisabledPanel = new QPushButton(panel);
    // The button inside now reads as disabled only through its panel, while its own state is still
    // enabled. A hold that remembered isEnabled would give back the wrong one.
    panel->setEnabled(false);
    auto* removed = new QPushButton(&page);
    {
        const ControlHold hold({enabled, disabled, inDisabledPanel, removed});
        for (QWidget* control : {enabled, disabled, inDisabledPanel, removed}) {
            EXPECT_FALSE(control->isEnabled());
        }
        // Deleted while held, so the hold must not touch this control when it gives the states
        // back at the closing brace.
        delete removed;
    }
    EXPECT_TRUE(enabled->isEnabled());
    EXPECT_FALSE(disabled->isEnabled());
    // Until the panel is enabled the button reads as disabled in either case; only now does its
    // own state show.
    panel->setEnabled(true);
    EXPECT_TRUE(inDisabledPanel->isEnabled()) << "its own state was enabled";
}

}  // namespace
}  // namespace glyphora
