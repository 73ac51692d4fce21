#pragma once
// The Preview/Install page with its handlers, connected as the main window connects them, over
// a font table that logs every file added and removed, scripted message boxes and pump, and the
// volumes a test chooses. Font files are written into a folder of the test's own.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "controls/design_geometry.h"
#include "controls/error_report.h"
#include "controls/file_controls.h"
#include "controls/gauge.h"
#include "controls/page_control.h"
#include "controls/spin_edit.h"
#include "install/install_state.h"
#include "install/name_table_writer.h"
#include "install/preview_entries.h"
#include "install/ui/install_page_controls.h"
#include "install/ui/install_page_handlers.h"
#include "install/ui/preview_list_box.h"
#include "support/fake_font_services.h"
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
        page.makeControls();
        makeHandlers({MountedVolume{"/", "/dev/root", "ext4"}});
        resizeTo(&page, 769, 492);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    }

    void makeHandlers(const std::vector<MountedVolume>& volumes) {
        context = std::make_unique<QObject>();
        handlers = std::make_unique<InstallPageHandlers>(
            state, page, pageFonts(), messages, pump, volumes, leaving);
        handlers->connectEvents(context.get(), [this](const std::function<void()>& handler) {
            runGuarded(messages, handler);
        });
    }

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
    void openFolder() { page.Dir1->setDirectory(folder); }
    // Opens the folder and presses Preview Fonts.
    void loadFolder() {
        openFolder();
        page.cmdPreview->click();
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

    QColor paneTextColour() const { return page.memDispPreview->palette().color(QPalette::Text); }

    InstallState state;
    InstallPage page;
    LoggingFontServices fonts;
    ScriptedMessageBoxes messages;
    ScriptedPump pump;
    RecordedLeaving leaving;
    QList<bool>& leavingAllowed = leaving.changes;
    std::unique_ptr<QObject> context;
    std::unique_ptr<InstallPageHandlers> handlers;
    QString folder;
};

}  // namespace glyphora::test
