#pragma once
// The Preview/Install page made on a sheet of its own, as the main window makes it on its tab,
// over a font table that logs every file added and removed, scripted message boxes and pump,
// and the volumes a test chooses. Its controls are reached by their names. Font files are
// written into a folder of the test's own.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "controls/design_geometry.h"
#include "controls/file_controls.h"
#include "controls/gauge.h"
#include "controls/page_control.h"
#include "controls/spin_edit.h"
#include "install/install_state.h"
#include "install/name_table_writer.h"
#include "install/preview_entries.h"
#include "install/ui/install_page.h"
#include "install/ui/preview_list_box.h"
#include "support/fake_font_services.h"
#include "support/named_controls.h"
#include "support/scripted_messages.h"
#include "support/test_files.h"

namespace glyphora::test {

// A font table that also keeps, in order, every addition and removal of a file.
class LoggingFontServices : public FakeFontServices {
  public:
    bool addFontFile(const QString& path) override {
        log << QStringLiteral("add ") + path;
        return FakeFontServices::addFontFile(path);
    }
    bool removeFontFile(const QString& path) override {
        log << QStringLiteral("remove ") + path;
        return FakeFontServices::removeFontFile(path);
    }
    QStringList log;
};

// Records each change of the page's leaving rule.
struct RecordedLeaving : PageLeaving {
    void setLeavingAllowed(bool allowed) override { changes << allowed; }
    QList<bool> changes;
};

class InstallPageFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = freshTestFolder();
        makePage({MountedVolume{"/", "/dev/root", "ext4"}});
    }

    // The page made on a fresh sheet with `volumes` in its drive box, the sheet shown at the
    // size of the window's page; the page made before goes with its sheet.
    void makePage(const std::vector<MountedVolume>& volumes) {
        page.reset();
        ownScriptSamples = std::make_unique<OwnScriptSamples>(pageFonts());
        sheet_ = std::make_unique<QWidget>();
        page = std::make_unique<InstallPage>(
            *sheet_,
            InstallPageServices{state, pageFonts(), messages, pump, volumes, leaving,
                                folder + "/registry.json", ownScriptSamples.get()},
            InstallPageSteps{});
        resizeTo(sheet_.get(), 769, 492);
        sheet_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(sheet_.get()));
    }

    // The sheet the page's controls are on.
    QWidget& sheet() const { return *sheet_; }

    // The font services the page works with: the logging table, unless a test brings others.
    virtual FontServices& pageFonts() { return fonts; }

    // Writes a font file with these names into `folder`.
    void writeFont(const QString& fileName, const QString& fullName,
                   const QString& family = QStringLiteral("Family")) {
        writeBytes(QFile::encodeName(folder + "/" + fileName).toStdString(),
                   fontNamed(family.toStdU16String(), fullName.toStdU16String()));
    }
    void writeText(const QString& fileName) {
        writeBytes(QFile::encodeName(folder + "/" + fileName).toStdString(), "not a font\n");
    }

    // Opens `folder` in the folder list, as the user does.
    void openFolder() { control<DirectoryListBox>(sheet(), "Dir1")->setDirectory(folder); }
    // Opens the folder and presses Preview Fonts.
    void loadFolder() {
        openFolder();
        control<QPushButton>(sheet(), "cmdPreview")->click();
    }
    // Fonts "<text>" in files "<text>.ttf", loaded.
    void loadFonts(const QStringList& fullNames) {
        for (const QString& name : fullNames) {
            writeFont(name + ".ttf", name);
        }
        loadFolder();
    }

    QString pathOf(const QString& fileName) const { return folder + "/" + fileName; }
    QString added(const QString& fileName) const { return "add " + pathOf(fileName); }
    QString removed(const QString& fileName) const { return "remove " + pathOf(fileName); }

    // Clicks the entry at `row`, once the list has laid out its entries as on the screen.
    void click(PreviewListBox* list, int row) {
        QCoreApplication::processEvents();
        const QRect rect = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }

    QColor paneTextColour() const {
        return control<QPlainTextEdit>(sheet(), "memDispPreview")->palette().color(QPalette::Text);
    }

    InstallState state;
    LoggingFontServices fonts;
    // As the window gives it: on, over the page's font services (the logging table's faces
    // cover nothing unless a test gives them a coverage).
    std::unique_ptr<OwnScriptSamples> ownScriptSamples;
    ScriptedMessageBoxes messages;
    ScriptedPump pump;
    RecordedLeaving leaving;
    QList<bool>& leavingAllowed = leaving.changes;
    QString folder;
    std::unique_ptr<QWidget> sheet_;
    // Goes before its sheet, so that no signal of a control being destroyed reaches a handler.
    std::unique_ptr<InstallPage> page;
};

}  // namespace glyphora::test
