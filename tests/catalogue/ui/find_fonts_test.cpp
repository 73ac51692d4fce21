// The find field of the Main page: the list shows what matches, the count says how many of
// all, the selection and the current font follow what is shown; Escape and Ctrl+F.

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "catalogue/ui/font_catalogue.h"
#include "controls/page_control.h"
#include "support/mainform_fixture.h"
#include "system/registry_store.h"
#include "system/turned_off_fonts.h"
#include "support/named_controls.h"
#include "support/qstring_printer.h"

namespace glyphora::test {
namespace {

// Takes in the rows whether they are hidden or not, so the tests that use it expect the find field
// to take rows out of the list and not merely hide them.
QStringList entries(const QListWidget& list) {
    QStringList names;
    for (int i = 0; i < list.count(); ++i) {
        names << list.item(i)->text();
    }
    return names;
}

// Goes through the rows from the top, so the result is in list order, whatever the order of the
// clicks was.
QStringList selected(const QListWidget& list) {
    QStringList names;
    for (int i = 0; i < list.count(); ++i) {
        if (list.item(i)->isSelected()) {
            names << list.item(i)->text();
        }
    }
    return names;
}

// Sends a real mouse click, as the list's own handling of Ctrl and of the current entry is part of
// what is tested.
void clickEntry(QListWidget& list, const QString& name,
                Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // value(0) gives a null pointer when nothing is found, which the next line reports.
    QListWidgetItem* item = list.findItems(name, Qt::MatchExactly).value(0);
    ASSERT_NE(item, nullptr) << name.toStdString();
    // The click goes to a point in the viewport, so the entry has to be scrolled into it first.
    list.scrollToItem(item);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers,
                      list.visualItemRect(item).center());
}

// Builds a list of five families: three from the fixture, one with the same style in two files,
// and one that the printer alone has.
class FindField : public ::testing::Test {
  protected:
    void SetUp() override {
        FaceInfo twin;
        twin.family = QStringLiteral("Twin");
        twin.styleName = QStringLiteral("Regular");
        twin.fullName = QStringLiteral("Twin Regular");
        twin.pitchAndFamily = TMPF_TRUETYPE | TMPF_VECTOR;
        twin.file = QStringLiteral("/fonts/twin-1.ttf");
        f.fonts.addFace(twin);
        // The same record is added again with another path, which makes the style a duplicate.
        // From here on twin.file names the second file, and the coverage below is set for that
        // one.
        twin.file = QStringLiteral("/fonts/twin-2.ttf");
        f.fonts.addFace(twin);
        // Cyrillic in the second file's face alone.
        f.fonts.setCoverage(twin.file, 0, {{0x20, 0x7e}, {0x410, 0x44f}});
        // Gamma Mono has a fixed pitch and covers Greek.
        FaceFindKeys gamma;
        // Starts from the face the table already holds, so that the keys belong to that face and
        // only the find values are new.
        gamma.face = f.fonts.enumerateFamily(QStringLiteral("Gamma Mono")).at(0);
        gamma.format = QStringLiteral("TrueType");
        gamma.fixedPitch = true;
        gamma.languages = QStringList{QStringLiteral("el"), QStringLiteral("en")};
        f.fonts.setFindKeys(gamma);
        QStringList queueFonts = f.fonts.scalableFamilies();
        // No face is added under this name, so the list has an entry without any screen font
        // behind it.
        queueFonts << QStringLiteral("Printer Only");
        f.printers->setPrinterFonts(0, queueFonts);
        f.printers->setPrinterIndex(0);
        // Everything above must be in place by now, since the window fills its list from these
        // fonts and printers when it starts.
        window = &f.start();
        list = control<QListWidget>(*window->tabMain, "lstFonts");
        field = control<QLineEdit>(*window->tabMain, "edtFind");
    }
    QString label(const char* name) const {
        return control<QLabel>(*window->tabMain, name)->text();
    }
    // Typed key by key; characters beyond ASCII, which the test keyboard lacks, put in as an
    // input method does.
    void type(const QString& text) {
        // Emptying the field first brings the whole list back, so each text is matched from the
        // same state. With an empty text this is all that happens.
        field->clear();
        for (QChar c : text) {
            if (c.unicode() < 0x80) {
                QTest::keyClick(field, c.toLatin1());
            } else {
                field->insert(QString(c));
            }
        }
    }

    // Owns the window; the three pointers below borrow from it.
    MainformFixture f;
    TfrmMain* window = nullptr;
    QListWidget* list = nullptr;
    QLineEdit* field = nullptr;
};

TEST_F(FindField, IsNamedForTheUserAndStandsAboveTheList) {
    EXPECT_EQ(field->placeholderText(), "Find fonts");
    EXPECT_EQ(field->accessibleName(), "Find fonts");
    EXPECT_TRUE(field->text().isEmpty());
    const QWidget* panel = list->parentWidget();
    // These positions are compared directly, which needs the field, the label and the panel around
    // the list to share one parent.
    EXPECT_LT(field->geometry().bottom(), panel->geometry().top());
    EXPECT_LT(field->geometry().bottom(), control<QLabel>(*window->tabMain, "lblFonts")->y());
}

TEST_F(FindField, TheListShowsWhatMatchesAndTheCountSaysOfHowMany) {
    struct Case {
        const char* typed;
        QStringList shown;
        const char* count;
        const char* note;
    };
    // Sorted without regard to case, which puts "beta serif" between "Alpha Sans" and "Gamma
    // Mono".
    const QStringList all{"Alpha Sans", "beta serif", "Gamma Mono", "Printer Only", "Twin"};
    // Each word may stand anywhere in the name: "a s" finds beta serif by the "a" of the first
    // word and the "s" of the second. The Cyrillic letters Ж and ж lie within the range U+0410 to
    // U+044F that Twin covers, and Җ, U+0496, lies outside it. As long as no term is complete, the
    // count stays "Fonts: 5" without an "of".
    const Case cases[] = {
        {"ALPHA", {"Alpha Sans"}, "Fonts: 1 of 5", ""},
        {"a s", {"Alpha Sans", "beta serif"}, "Fonts: 2 of 5", ""},
        {"printer", {"Printer Only"}, "Fonts: 1 of 5", ""},
        {"style:bold", {"Alpha Sans", "Gamma Mono"}, "Fonts: 2 of 5", ""},
        {"style:bold printer", {}, "Fonts: 0 of 5", ""},
        {"dup", {"Twin"}, "Fonts: 1 of 5", ""},
        {"lang:el mono", {"Gamma Mono"}, "Fonts: 1 of 5", ""},
        {"mono", {"Gamma Mono"}, "Fonts: 1 of 5", ""},
        {"lang:ru", {}, "Fonts: 0 of 5", ""},
        {":Жж", {"Twin"}, "Fonts: 1 of 5", ""},
        {"U+0416 twin", {"Twin"}, "Fonts: 1 of 5", ""},
        {":Җ", {}, "Fonts: 0 of 5", ""},
        {"lnag:el alpha", {"Alpha Sans"}, "Fonts: 1 of 5", "Not understood, ignored: lnag:el"},
        {"lang: U+04", all, "Fonts: 5", ""},
        {"", all, "Fonts: 5", ""},
    };
    for (const Case& c : cases) {
        type(QString::fromUtf8(c.typed));
        EXPECT_EQ(entries(*list), c.shown) << c.typed;
        EXPECT_EQ(label("lblFonts"), c.count) << c.typed;
        // The window's own count follows what is shown, not the total.
        EXPECT_EQ(window->state().catalogue.FontCount, c.shown.size()) << c.typed;
        EXPECT_EQ(label("lblFindNote"), c.note) << c.typed;
    }
}

TEST_F(FindField, AHiddenFontIsNoLongerSelectedAndTheCurrentOneStaysWhileItMatches) {
    // The first click selects beta serif, the second adds Gamma Mono and makes it current. The
    // third takes beta serif out of the selection and the fourth puts it back, which leaves both
    // selected with beta serif current.
    clickEntry(*list, "beta serif");
    clickEntry(*list, "Gamma Mono", Qt::ControlModifier);
    clickEntry(*list, "beta serif", Qt::ControlModifier);
    clickEntry(*list, "beta serif", Qt::ControlModifier);
    ASSERT_EQ(selected(*list), (QStringList{"beta serif", "Gamma Mono"}));
    ASSERT_EQ(window->state().catalogue.CurrentFontName, "beta serif");

    type("e");  // beta serif and Printer Only
    // Gamma Mono has no "e", so it leaves the list and loses its selection with it. The current
    // font still matches and must not change.
    EXPECT_EQ(selected(*list), QStringList{"beta serif"});
    EXPECT_EQ(label("lblSelected"), "Selected: 1");
    EXPECT_EQ(window->state().catalogue.SelectedCount, 1);
    EXPECT_EQ(list->currentItem()->text(), "beta serif");
    EXPECT_EQ(window->state().catalogue.CurrentFontName, "beta serif");

    type("printer");  // the current font is hidden: the first match becomes current
    EXPECT_EQ(list->currentItem()->text(), "Printer Only");
    EXPECT_EQ(window->state().catalogue.CurrentFontName, "Printer Only");
    EXPECT_EQ(label("lblSample"), "Sample: Printer Only");
    // There is no screen font of this name, so the detail pane can say no more than that it is in
    // the printer.
    EXPECT_EQ(label("lblFontType"), "Font Type: Printer Resident");
    EXPECT_EQ(selected(*list), QStringList{"Printer Only"});
    EXPECT_EQ(label("lblSelected"), "Selected: 1");

    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_TRUE(field->text().isEmpty());
    // Clearing the field brings back all the entries but not the earlier selection. Printer Only
    // stays current, although beta serif was current before it was hidden.
    EXPECT_EQ(list->count(), 5);
    EXPECT_EQ(label("lblFonts"), "Fonts: 5");
    EXPECT_EQ(selected(*list), QStringList{"Printer Only"}) << "hidden fonts came back unselected";
    EXPECT_EQ(window->state().catalogue.CurrentFontName, "Printer Only");
}

TEST_F(FindField, SelectAllSelectsWhatIsShown) {
    type("a");  // Alpha Sans, beta serif, Gamma Mono
    control<QPushButton>(*window->tabMain, "cmdSelectAll")->click();
    EXPECT_EQ(label("lblSelected"), "Selected: 3");
    // The entries that come back, Printer Only and Twin, must not join the selection made while
    // they were hidden.
    type("");
    EXPECT_EQ(selected(*list), (QStringList{"Alpha Sans", "beta serif", "Gamma Mono"}));
    EXPECT_EQ(label("lblSelected"), "Selected: 3");
}

TEST_F(FindField, MineIsWhatTheRegistryRecordsAsInstalled) {
    // A second store on the file the window uses. It is written after the window has started, so
    // the installed fonts have to be read later than that for the term to find them.
    RegistryStore registry(f.registryStorePath);
    // The type in brackets is no part of the font's name; what is left, "Alpha Sans Bold", is the
    // full name of one face, and that is enough for its family to be shown.
    ASSERT_TRUE(registry.writeString(kHkeyLocalMachine, window->state().install.FontsKey,
                                     "Alpha Sans Bold (True Type)", "alpha-bold.ttf"));
    type("mine");
    EXPECT_EQ(entries(*list), QStringList{"Alpha Sans"});
}

// The files of each line of lstDuplicates, the style's headings left out.
QStringList duplicateFiles(const QListWidget& duplicates) {
    QStringList files;
    for (int i = 0; i < duplicates.count(); ++i) {
        // The path of a file is kept in the item's user data. A heading has none there and gives
        // an empty string.
        const QString file = duplicates.item(i)->data(Qt::UserRole).toString();
        if (!file.isEmpty()) {
            files << file;
        }
    }
    return files;
}

TEST_F(FindField, DupShowsTheFamiliesWhoseFilesTheDetailPaneNames) {
    const auto& duplicates = *control<QListWidget>(*window->tabMain, "lstDuplicates");
    const QStringList twinFiles{"/fonts/twin-1.ttf", "/fonts/twin-2.ttf"};
    type("dup");
    // The single match becomes the current font by itself, so the detail pane has to name its
    // files without a click.
    ASSERT_EQ(entries(*list), QStringList{"Twin"});
    EXPECT_EQ(window->state().catalogue.CurrentFontName, "Twin");
    // isHidden() tells whether the list itself was hidden, whatever page is in front.
    EXPECT_FALSE(duplicates.isHidden());
    EXPECT_EQ(duplicateFiles(duplicates), twinFiles);
    type("");
    clickEntry(*list, "Alpha Sans");
    EXPECT_TRUE(duplicates.isHidden());
    clickEntry(*list, "Twin");
    EXPECT_FALSE(duplicates.isHidden()) << "shown with or without dup";
    EXPECT_EQ(duplicateFiles(duplicates), twinFiles);
}

TEST_F(FindField, CtrlFShowsTheMainPageWithTheFieldFocusedFromEveryPage) {
    auto* findFonts = window->findChild<QAction*>("FindFonts1");
    ASSERT_NE(findFonts, nullptr);
    // Checks the shortcut on the action itself, so that a wrong key is told apart from a wrong
    // page or focus below.
    EXPECT_EQ(findFonts->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
    type("alpha");
    window->activateWindow();
    // Shortcuts are handled for the active window only, so the key presses below would have no
    // effect before this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // Main comes last, to show that the shortcut also works when its page is already in front.
    for (QWidget* page : {window->tabLargeSample, window->tabFontMap, window->tabShowAll,
                          window->tabEdit, window->tabMain}) {
        window->PageControl1->setCurrentWidget(page);
        // Takes the focus off the field, so that it cannot pass merely because it was left there
        // by the round before.
        list->setFocus();
        QTest::keyClick(window, Qt::Key_F, Qt::ControlModifier);
        EXPECT_EQ(window->PageControl1->currentWidget(), window->tabMain);
        EXPECT_EQ(window->focusWidget(), field);
        // All of the text is selected, not just the cursor placed in it.
        EXPECT_EQ(field->selectedText(), "alpha") << "typing replaces the terms";
    }
}

// `off` shows the families the list draws grey: turned off, with no file left that the font
// system lists.
TEST(FindFieldOff, ShowsTheFamiliesTurnedOff) {
    MainformFixture f;
    const QString conf = turnedOffFontsPath();
    // The test writes this file and removes it at its end, so it does not go on where one already
    // exists.
    ASSERT_FALSE(QFileInfo::exists(conf));
    // Alpha Sans has a file still on, so it is listed as it is, and is not off.
    ASSERT_TRUE(changeTurnedOffFonts({{QStringLiteral("/gone/gone-away.ttf"), QStringLiteral("Gone Away")},
                                      {QStringLiteral("/fonts/alpha-old.ttf"), QStringLiteral("Alpha Sans")}},
                                     {})
                    .changed);
    // Its destructor removes the file however the test ends, also when an ASSERT leaves it early.
    const struct Removal {
        QString path;
        ~Removal() { QFile::remove(path); }
    } removal{conf};
    // Started after the file is written, so that the window finds the fonts turned off when it
    // first fills its list.
    TfrmMain& window = f.start();
    auto* list = control<QListWidget>(*window.tabMain, "lstFonts");
    auto* field = control<QLineEdit>(*window.tabMain, "edtFind");
    struct Case {
        const char* typed;
        QStringList shown;
    };
    // "off alpha" finds nothing, since another file of Alpha Sans is still on. "away" shows that a
    // family turned off is also found by its name, without the keyword.
    const Case cases[] = {
        {"off", {"Gone Away"}},
        {"OFF gone", {"Gone Away"}},
        {"off alpha", {}},
        {"away", {"Gone Away"}},
    };
    for (const Case& c : cases) {
        // Sets the text in one step; the list has to follow any change of the text, not just key
        // presses.
        field->setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(entries(*list), c.shown) << c.typed;
        for (int i = 0; i < list->count(); ++i) {
            // Whatever is shown has to carry the mark that the list draws grey. For the case
            // without a match this loop has nothing to check, and the comparison above decides.
            EXPECT_TRUE(isTurnedOffEntry(*list->item(i))) << c.typed;
        }
    }
}

}  // namespace
}  // namespace glyphora::test
