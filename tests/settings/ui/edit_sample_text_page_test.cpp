// Save on the Edit Sample Text page: the fields go to the settings file and come back as the
// file now holds them; a settings file that cannot be written is said in an error message and
// the fields keep what was typed.
#include "settings/ui/edit_sample_text_page.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "settings/ui/working_sample_texts.h"
#include "support/named_controls.h"
#include "support/null_font_services.h"
#include "support/scripted_messages.h"
#include "support/test_files.h"

namespace glyphora::test {
namespace {

class EditSampleTextPageSave : public testing::Test {
  protected:
    // The page on a sheet of its own, as the window makes it, over the file at `path`.
    void makePage(const QString& path) {
        page_ = std::make_unique<EditSampleTextPage>(sheet, path, texts, messages, &ownScript,
                                                     [this] { ++ownScriptChanges; });
        texts.moveInto(*page_);
    }
    // Types `text` over the sample field and clicks Save.
    void typeSampleAndSave(const QString& text) {
        QLineEdit* sample = control<QLineEdit>(sheet, "txtSample");
        sample->selectAll();
        QTest::keyClicks(sample, text);
        control<QPushButton>(sheet, "cmdSaveText")->click();
    }

    QString heading = QStringLiteral("Changed in memory");
    WorkingSampleTexts texts{heading};
    QWidget sheet;
    ScriptedMessageBoxes messages;
    NullFontServices fonts;
    OwnScriptSamples ownScript{fonts};
    int ownScriptChanges = 0;

  private:
    std::unique_ptr<EditSampleTextPage> page_;
};

TEST_F(EditSampleTextPageSave, StoresTheFieldsAndShowsWhatTheFileNowHolds) {
    const QString path = settingsFilePath(freshTestFolder() + u'/');
    WriteDefaultSettings(path);
    makePage(path);
    typeSampleAndSave(QStringLiteral("  spaced out  "));

    EXPECT_TRUE(messages.shown().empty()) << messages.texts().join("|").toStdString();
    EXPECT_TRUE(readBytes(path).contains("\r\nDefSample=  spaced out  \r\n"));
    EXPECT_EQ(texts.sample(), "spaced out");
    EXPECT_EQ(heading, "Arial");
}

TEST_F(EditSampleTextPageSave, AFileThatCannotBeWrittenIsSaidAndTheTypedTextStays) {
    const QString folder = freshTestFolder();
    const QString path = settingsFilePath(folder + u'/');
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("GLYPHORA.INI")));
    makePage(path);
    typeSampleAndSave(QStringLiteral("typed"));

    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].kind, "error");
    EXPECT_EQ(messages.shown()[0].text, "Unable to write to " + path);
    EXPECT_EQ(texts.sample(), "typed");
    EXPECT_EQ(heading, "Changed in memory");
}

TEST_F(EditSampleTextPageSave, TheOwnScriptBoxTurnsTheRuleOffEvenWhenTheFileCannotBeWritten) {
    const QString folder = freshTestFolder();
    const QString path = settingsFilePath(folder + u'/');
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("GLYPHORA.INI")));
    makePage(path);
    auto* box = control<QCheckBox>(sheet, "chkOwnScriptSamples");
    ASSERT_TRUE(box->isChecked());
    box->click();

    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].kind, "error");
    EXPECT_EQ(messages.shown()[0].text, "Unable to write to " + path);
    // The choice holds for the run all the same, and the window was told.
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(ownScript.enabled());
    EXPECT_EQ(ownScriptChanges, 1);
}

}  // namespace
}  // namespace glyphora::test
