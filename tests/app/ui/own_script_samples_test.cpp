// Samples in a face's own script on the main window: the detail pane, Large Sample and the
// Sample Text printout show an Arabic face and a Han face in their scripts, marked after their
// names, and a Latin face as before; the check box of Edit Sample Text turns it off and on, and
// the settings file keeps the choice once it is changed.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "controls/page_control.h"
#include "settings/sample_text_settings.h"
#include "support/mainform_fixture.h"
#include "support/named_controls.h"
#include "support/own_script_fonts.h"
#include "support/test_files.h"

namespace glyphora::test {
namespace {

// The access key of a caption: the letter after its "&", lower case; empty for none.
QString accessKeyOf(const QString& caption) {
    // Stopping one short of the end keeps caption[i + 1] in range, so a lone "&" as the last
    // character gives no key.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] == u'&') {
            if (caption[i + 1] != u'&') {
                return caption.mid(i + 1, 1).toLower();
            }
            // A doubled "&&" stands for a literal ampersand. Both characters are passed over,
            // otherwise the second would be read as a mark: "A && &B" gives "b", not a space.
            ++i;
        }
    }
    return {};
}

// The adjacent literals join into three lines. The digits follow the lower-case letters without a
// break, and the tests compare the whole text, line breaks included.
const QString kAlphabetSample = QStringLiteral(
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ\nabcdefghijklmnopqrstuvwxyz1234567890\nThe quick brown fox "
    "jumps over the lazy dog.");

// SetUp() only prepares the fonts and the printer. Each test calls start() itself, so that one of
// them can start a second window on the same fixture and settings file.
class OwnScriptSamplesOnTheWindow : public testing::Test {
  protected:
    void SetUp() override {
        addOwnScriptFaces(f.fonts);
        // The printer takes its font list here, once, so the own-script faces have to be added
        // before this line to be among the fonts it offers.
        f.printers = std::make_unique<FakePrinterServices>(
            std::vector<FakePrinter>{{QStringLiteral("Office"), f.fonts.scalableFamilies()}});
    }
    // Can be called again after f.window.reset(). Clearing the messages leaves just those that
    // come after the start, which the printout test relies on when it expects none.
    void start() {
        w = &f.start();
        f.messages.clear();
    }
    QListWidget& fontList() const { return *control<QListWidget>(*w->tabMain, "lstFonts"); }
    // Makes the face the current entry, as the panes follow the current font. A failed ASSERT
    // leaves this function alone; the calling test runs on.
    void show(const QString& face) const {
        const QList<QListWidgetItem*> items = fontList().findItems(face, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << face.toStdString();
        fontList().setCurrentItem(items[0]);
    }
    QString detailHeading() const { return control<QLabel>(*w->tabMain, "lblSample")->text(); }
    QString detailText() const {
        return control<QPlainTextEdit>(*w->tabMain, "memDispFont")->toPlainText();
    }
    QCheckBox& ownScriptBox() const {
        return *control<QCheckBox>(*w->tabEdit, "chkOwnScriptSamples");
    }
    // Reads the file from disk on each call, so a test sees what has been written and not what the
    // window holds in memory. The line ends stay as they are in the file.
    QString settings() const {
        return QString::fromUtf8(readBytes(settingsFilePath(f.programFolder)));
    }

    // Owns the window. w merely points to it, and is stale from f.window.reset() until the next
    // start().
    MainformFixture f;
    TfrmMain* w = nullptr;
};

// One window goes through all the faces in turn, so a mark or a line left over from the face
// before would fail the next case.
TEST_F(OwnScriptSamplesOnTheWindow, TheDetailPaneAndLargeSampleShowAFaceInItsOwnScript) {
    start();
    for (const test::OwnScriptFaceCase& c : test::kOwnScriptFaceCases) {
        show(c.face);
        EXPECT_EQ(detailHeading(), QStringLiteral("Sample: ") + c.face + c.mark);
        // An empty line in a case means that the face keeps the ordinary alphabet sample.
        EXPECT_EQ(detailText(), c.line.isEmpty() ? kAlphabetSample : c.line);

        // The page is brought to the front before its label and memo are read, as a user would see
        // them.
        w->PageControl1->setCurrentWidget(w->tabLargeSample);
        EXPECT_EQ(control<QLabel>(*w->tabLargeSample, "lblLargeSample")->text(), c.face + c.mark);
        const QString large =
            control<QPlainTextEdit>(*w->tabLargeSample, "memLargeSample")->toPlainText();
        // For these faces just the beginning and the end of the memo are checked; what stands
        // between them is left open.
        if (c.line.isEmpty()) {
            // The memo's own text comes back whole after the other faces' lines.
            EXPECT_TRUE(large.startsWith(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ\n")));
            EXPECT_TRUE(
                large.endsWith(QStringLiteral("The quick brown fox jumps over the lazy dog.")));
        } else {
            EXPECT_EQ(large, c.line);
        }
        w->PageControl1->setCurrentWidget(w->tabMain);
    }
}

// Once the user has typed over the Arabic line, the text belongs to the user. Going to a Latin
// face, which would otherwise bring back the memo's own text, must not replace it.
TEST_F(OwnScriptSamplesOnTheWindow, TextTypedIntoLargeSampleInPlaceOfTheOwnLineIsKept) {
    start();
    show(kArabicFace);
    w->PageControl1->setCurrentWidget(w->tabLargeSample);
    // The same memo serves every font, so this reference stays good while pages and fonts change.
    auto& memo = *control<QPlainTextEdit>(*w->tabLargeSample, "memLargeSample");
    memo.setPlainText(QStringLiteral("Typed over the line"));
    w->PageControl1->setCurrentWidget(w->tabMain);
    show(kLatinFace);
    w->PageControl1->setCurrentWidget(w->tabLargeSample);
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("Typed over the line"));
}

TEST_F(OwnScriptSamplesOnTheWindow, TheSampleTextPrintoutPrintsTheOwnLineAfterTheMarkedName) {
    start();
    // Drops whatever the window selected at its start, so that the printout holds the faces of the
    // cases and no others.
    fontList().clearSelection();
    for (const test::OwnScriptFaceCase& c : test::kOwnScriptFaceCases) {
        fontList().findItems(c.face, Qt::MatchExactly)[0]->setSelected(true);
    }
    control<QCheckBox>(*w->tabMain, "chkSample")->setChecked(true);
    control<QPushButton>(*w->tabMain, "cmdPrint")->click();
    EXPECT_TRUE(f.messages.shown().empty()) << f.messages.texts().join("|").toStdString();
    // The lookups below read page 0 alone, so all the faces have to fit on a single page. The test
    // stops here if they do not.
    ASSERT_EQ(f.printer->printedPages().size(), 1u);

    QStringList printed;
    // Keeps the texts in the order they were drawn, which lets the position in the list tell what
    // follows a name.
    for (const TextOutCall& text : f.printer->printedTextOuts(0)) {
        printed << text.text;
    }
    for (const test::OwnScriptFaceCase& c : test::kOwnScriptFaceCases) {
        const qsizetype name = printed.indexOf(c.face + c.mark);
        // indexOf() gives -1 for a missing name. Without this stop, name + 1 would be 0 and the
        // first text of the page would be taken for the sample.
        ASSERT_GE(name, 0) << c.face.toStdString() << ": " << printed.join("|").toStdString();
        // The sample is the text drawn right after the name. The alphabet is drawn line by line,
        // so its first line is what stands there. value() gives an empty string past the end, so a
        // name with nothing after it fails the comparison instead of reading out of range.
        EXPECT_EQ(printed.value(name + 1),
                  c.line.isEmpty() ? QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ") : c.line);
    }
}

TEST_F(OwnScriptSamplesOnTheWindow, TheCheckBoxTurnsItOffAndOnAndTheFileKeepsItOnceChanged) {
    start();
    // Kept to measure later by how much the file has grown.
    const QString firstStart = settings();
    EXPECT_FALSE(firstStart.contains(QStringLiteral("OwnScriptSamples")));
    w->PageControl1->setCurrentWidget(w->tabEdit);
    QCheckBox& box = ownScriptBox();
    EXPECT_TRUE(box.isChecked());
    EXPECT_EQ(box.text(),
              QStringLiteral("&Use each font's own\nscript where it lacks\nthe sample's letters"));
    // The same words as the caption, without the access key mark and with spaces for the line
    // breaks, so that a screen reader gets one plain sentence.
    EXPECT_EQ(box.accessibleName(),
              QStringLiteral("Use each font's own script where it lacks the sample's letters"));

    w->PageControl1->setCurrentWidget(w->tabMain);
    show(kArabicFace);
    EXPECT_EQ(detailText(), kArabicLine);
    w->PageControl1->setCurrentWidget(w->tabEdit);
    box.click();
    // The line ends on both sides pin down a whole line; a longer value, or another key that ends
    // in the same letters, would not match. The file is read while the window is still open, so
    // the click itself has to write it.
    EXPECT_TRUE(settings().contains(QStringLiteral("\r\nOwnScriptSamples=0\r\n")));
    // The file may grow by this one line of 20 characters and nothing else. Together with the
    // check above it shows that the change adds the key without lengthening other lines.
    EXPECT_EQ(settings().size(),
              firstStart.size() + QStringLiteral("OwnScriptSamples=0\r\n").size());
    // The font shown takes the change at once.
    w->PageControl1->setCurrentWidget(w->tabMain);
    // show() is not called again after the click, so both the heading and the text must have been
    // refreshed for the font that was already current.
    EXPECT_EQ(detailHeading(), QStringLiteral("Sample: ") + kArabicFace);
    EXPECT_EQ(detailText(), kAlphabetSample);

    // The next start reads the choice.
    f.window.reset();
    // The fixture is the same, and with it the program folder, so the new window reads the
    // settings file the first one wrote.
    start();
    show(kArabicFace);
    EXPECT_EQ(detailText(), kAlphabetSample);
    w->PageControl1->setCurrentWidget(w->tabEdit);
    EXPECT_FALSE(ownScriptBox().isChecked());
    ownScriptBox().click();
    // Turning the choice back on writes a 1; the key is not taken out again, although on is also
    // what a file without the key means.
    EXPECT_TRUE(settings().contains(QStringLiteral("\r\nOwnScriptSamples=1\r\n")));
    w->PageControl1->setCurrentWidget(w->tabMain);
    EXPECT_EQ(detailText(), kArabicLine);
}

TEST_F(OwnScriptSamplesOnTheWindow, TheCheckBoxHasAnAccessKeyOfItsOwn) {
    start();
    w->PageControl1->setCurrentWidget(w->tabEdit);
    QStringList keys;
    // The page tabs are shown together with the controls of the page, so their access keys compete
    // with those of the check box.
    for (int i = 0; i < w->PageControl1->count(); ++i) {
        keys << accessKeyOf(w->PageControl1->tabText(i));
    }
    // The search goes down through nested widgets too. QAbstractButton takes in check boxes, radio
    // buttons and push buttons alike.
    for (const QWidget* widget : w->tabEdit->findChildren<QWidget*>()) {
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            keys << accessKeyOf(button->text());
        } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            keys << accessKeyOf(label->text());
        }
    }
    keys.removeAll(QString());
    // The keys were put in lower case, so "&Use" and a caption marked "&u" would count as two and
    // fail. Zero would mean that the check box has lost its mark.
    EXPECT_EQ(keys.count(QStringLiteral("u")), 1) << keys.join(' ').toStdString();
}

TEST_F(OwnScriptSamplesOnTheWindow, TheCheckBoxLiesOnThePageClearOfTheOtherControlsAndShowsWhole) {
    start();
    w->PageControl1->setCurrentWidget(w->tabEdit);
    const QCheckBox& box = ownScriptBox();
    // geometry() is in the coordinates of the parent, so comparing it with the page's rect() holds
    // as long as the box is a direct child of the page.
    EXPECT_TRUE(w->tabEdit->rect().contains(box.geometry())) << box.geometry().bottom();
    // Direct children share the box's coordinates; the geometry of deeper ones could not be
    // compared with it.
    for (const QWidget* other : w->tabEdit->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // isVisible() is true only on the page in front, hence the page change above. A hidden
        // control may share the place of the box.
        if (other != &box && other->isVisible()) {
            EXPECT_FALSE(other->geometry().intersects(box.geometry()))
                << other->objectName().toStdString();
        }
    }
    // The size hint is the room the caption needs with all its lines; a smaller box would cut the
    // text off.
    EXPECT_GE(box.width(), box.sizeHint().width());
    EXPECT_GE(box.height(), box.sizeHint().height());
    // With the variable unset or empty no picture is taken. The picture is for looking at, and no
    // check depends on it.
    if (const QString folder = qEnvironmentVariable("GLYPHORA_SCREENSHOTS"); !folder.isEmpty()) {
        w->grab().save(folder + QStringLiteral("/edit-sample-text.png"));
    }
}

}  // namespace
}  // namespace glyphora::test
