// The main window from its creation to its first showing, on fakes.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>

#include "app/ui/glyphora_application.h"
#include "app/ui/program_windows.h"
#include "catalogue/ui/detail_pane.h"
#include "catalogue/ui/main_page.h"
#include "controls/design_geometry.h"
#include "controls/file_controls.h"
#include "controls/page_control.h"
#include "controls/paint_box.h"
#include "controls/scroll_box.h"
#include "controls/spin_edit.h"
#include "install/ui/install_page_controls.h"
#include "settings/ui/edit_sample_text_page.h"
#include "support/mainform_fixture.h"
#include "support/named_controls.h"
#include "support/sealed_environment.h"
#include "system/registry_store.h"
#include "views/ui/font_map_page.h"
#include "views/ui/large_sample_page.h"
#include "views/ui/show_all_page.h"

namespace glyphora::test {
namespace {

// Drives a main window, built by a fixture, through its start and compares its controls, its state
// and the files on disk with exact values. Tests that need a special start prepare the fixture
// first, because f.start() reads what it holds; then they reach a page through an accessor such as
// editPage() or by a click on its tab, and look its controls up by name. Messages are collected in
// f.messages, so an empty list means a start without complaint. fileText opens without text
// translation, which keeps \r\n visible, and returns an empty text after a failed open.
QString fileText(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

TEST(MainformStartTest, FirstStartWritesTheDefaultsAndShowsTheFirstFont) {
    MainformFixture f;
    TfrmMain& w = f.start();
    const MainformState& s = w.state();

    EXPECT_TRUE(f.messages.shown().empty()) << f.messages.texts().join("|").toStdString();
    const QString ini = fileText(f.programFolder + "GLYPHORA.INI");
    // Pins the section, the first key and the \r\n line ends in one comparison, so a change in the
    // order of the keys or in the line ends shows here.
    EXPECT_TRUE(ini.startsWith("[Glyphora]\r\nDef8=This is 8-point type - not easy to read!\r\n"));
    EXPECT_TRUE(ini.endsWith("HeadingFont=Arial\r\n"));
    // The page has to be made before its controls are looked up: until then tabEdit has no
    // children for control() to find.
    w.editPage();
    EXPECT_EQ(control<QLineEdit>(*w.tabEdit, "txtSample")->text(),
              "The quick brown fox jumps over the lazy dog.");
    EXPECT_EQ(s.printing.page.HeadingFontName, "Arial");
    EXPECT_TRUE(control<QLineEdit>(*w.tabEdit, "txtTitle")->text().isEmpty());

    // The queue's fonts, sorted without regard to case, the first one current and shown.
    QListWidget& list = *control<QListWidget>(*w.tabMain, "lstFonts");
    QStringList entries;
    for (int i = 0; i < list.count(); ++i) {
        entries << list.item(i)->text();
    }
    // The order shows the case rule: by character code "beta serif" would come last, because a
    // small b (98) sorts after a capital P (80).
    EXPECT_EQ(entries, (QStringList{"Alpha Sans", "beta serif", "Gamma Mono", "Printer Only"}));
    EXPECT_EQ(s.catalogue.FontCount, 4);
    EXPECT_EQ(control<QLabel>(*w.tabMain, "lblFonts")->text(), "Fonts: 4");
    EXPECT_EQ(control<QLabel>(*w.tabMain, "lblSelected")->text(), "Selected: 1");
    EXPECT_EQ(control<QLabel>(*w.tabMain, "lblSample")->text(), "Sample: Alpha Sans");
    EXPECT_EQ(s.catalogue.CurrentFontName, "Alpha Sans");
    EXPECT_EQ(control<QLabel>(*w.tabMain, "lblFontType")->text(), "Font Type: TrueType");
    // The blank after the last style belongs to the expected text, so trimming the label would
    // break this comparison.
    EXPECT_EQ(control<QLabel>(*w.tabMain, "lblStyles")->text(),
              "Styles: Regular, Bold, Italic, Bold Italic ");
    EXPECT_EQ(control<QPlainTextEdit>(*w.tabMain, "memDispFont")->toPlainText(),
              "ABCDEFGHIJKLMNOPQRSTUVWXYZ\nabcdefghijklmnopqrstuvwxyz1234567890\n"
              "The quick brown fox jumps over the lazy dog.");
    EXPECT_EQ(control<QPlainTextEdit>(*w.tabMain, "memDispFont")->font().pointSize(), 12);

    // The texts that depend on the settings, as the pages made later show them.
    w.largeSamplePage();
    EXPECT_EQ(control<QPlainTextEdit>(*w.tabLargeSample, "memLargeSample")->toPlainText(),
              "ABCDEFGHIJKLMNOPQRSTUVWXYZ\nabcdefghijklmnopqrstuvwxyz\n"
              "1234567890!@#$%^&*()-=+{}[];:'\",.?\n"
              "The quick brown fox jumps over the lazy dog.");
    // The Preview/Install page, made later, starts with the text the window was shown with.
    w.installPage();
    EXPECT_EQ(control<QPlainTextEdit>(*w.tabInstall, "memDispPreview")->toPlainText(),
              "ABCDEFGHIJKLMNOPQRSTUVWXYZ\nabcdefghijklmnopqrstuvwxyz1234567890\n"
              "The quick brown fox jumps over the lazy dog.");
    EXPECT_EQ(
        control<QPlainTextEdit>(*w.tabInstall, "memDispPreview")->palette().color(QPalette::Text),
        QColor(Qt::white));
    EXPECT_EQ(s.printing.SampleLines[0], "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // The length 60 fits the 26 small letters plus the 34 digits and signs of the large sample
    // above. The second line in memDispFont has 36 characters, so the printed line is not a copy
    // of that one.
    EXPECT_EQ(s.printing.SampleLines[1].size(), 60);
    EXPECT_EQ(s.printing.SampleLines[2], "The quick brown fox jumps over the lazy dog.");
    const ShowAllPage& showAll = w.showAllPage();
    // Whole-number arithmetic, multiplied before it is divided: a height of 333 gives 31635 / 100
    // = 316. With 95 / 100 worked out first the step would be 0.
    EXPECT_EQ(showAll.pageScrollStep(),
              control<ScrollBox>(*w.tabShowAll, "ScrollBox1")->height() * 95 / 100);
    w.fontMapPage();
    const QTableWidget& grid = *control<QTableWidget>(*w.tabFontMap, "grdFontMap");
    // The grid has seven rows, so the height less 6 pixels is shared by seven and rounded down: a
    // height of 300 gives 294 / 7 = 42 for a row.
    EXPECT_EQ(grid.verticalHeader()->defaultSectionSize(), (grid.height() - 6) / 7);
    // Making pages through their accessors must not turn to them; the main page is still the
    // active one after five others were made.
    EXPECT_EQ(w.PageControl1->ActivePage(), w.tabMain);
}

TEST(MainformStartTest, TheSplashIsGoneOnceTheMainWindowShowsBeforeItsFirstPaint) {
    MainformFixture f;
    // The test keeps no owner for the splash and does not delete it, so the last check passes only
    // if dismissing it destroys the object rather than hiding it.
    auto* splash = new TfrmSplash;
    splash->show();
    // A QPointer becomes null when its object is destroyed, so the test can ask whether the splash
    // still exists without touching freed memory.
    const QPointer<TfrmSplash> watched(splash);
    ProgramWindows windows(f.services());
    windows.dismissSplashWhenShown(splash);
    EXPECT_FALSE(watched.isNull()) << "the splash stays while the windows are made";
    // Showing runs the window's first showing; its paint waits for the event loop.
    windows.frmMain.show();
    // The test runs no event loop between show() and this check, so a deletion that is merely
    // queued for the loop would come too late to pass.
    EXPECT_TRUE(watched.isNull());
}

// A click on the page's tab, as the user enters it.
void clickTabOf(TfrmMain& w, QWidget& page) {
    // The click lands in the middle of the tab's rectangle, in the tab bar's own coordinates. The
    // page must already be in PageControl1: for a stranger indexOf gives -1 and tabRect an empty
    // rectangle, so no tab would be hit.
    QTabBar& bar = *w.PageControl1->tabBar();
    QTest::mouseClick(&bar, Qt::LeftButton, {},
                      bar.tabRect(w.PageControl1->indexOf(&page)).center());
}

TEST(MainformStartTest, ThePreviewInstallPageIsMadeWhenItsTabIsFirstClicked) {
    MainformFixture f;
    TfrmMain& w = f.start();
    // Runs the event loop until the window is on the screen. The page is then made inside a window
    // already shown, which is the case under test, and the tab bar has its final layout for the
    // click.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QWidget& page = *w.tabInstall;
    // The tab sheet itself exists from the start; what is made later is its content. Without this
    // check the test would also pass for a page made at start.
    EXPECT_TRUE(page.findChildren<QWidget*>().isEmpty());

    clickTabOf(w, page);
    ASSERT_EQ(w.PageControl1->currentWidget(), &page);
    // The controls show as on a page made before it was shown (the loading bar and the hidden
    // list stay hidden); the bar keeps its place at the bottom of the page.
    const auto hiddenControls = [](const QWidget& shown) {
        QStringList hidden;
        for (QWidget* control : shown.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // isVisible() is false for a child whose parent is hidden too, so the list means
            // something only for a page that is itself on the screen.
            if (!control->isVisible()) {
                hidden << control->objectName();
            }
        }
        return hidden;
    };
    // The reference page gets its controls before show(), so Qt shows them along with it. Children
    // added to a widget already visible stay hidden until they are shown themselves, which is the
    // difference the comparison would reveal.
    QWidget madeFirst;
    const InstallPageControls madeFirstControls(madeFirst);
    madeFirst.show();
    EXPECT_EQ(hiddenControls(page), hiddenControls(madeFirst));
    // Equality with the reference alone would also hold if both pages hid too much, so the hidden
    // controls are named as well.
    EXPECT_EQ(hiddenControls(page), QStringList({"lstPreview2", "pnlLoading"}));
    // The bar's geometry is given in the page's coordinates, so it can be compared with the page's
    // own rectangle. Both edges follow QRect's rule of top + height - 1, so no correction by one
    // is needed.
    EXPECT_EQ(control<QFrame>(page, "pnlLoading")->geometry().bottom(), page.rect().bottom());
    EXPECT_EQ(control<QFrame>(page, "pnlLoading")->width(), page.width());
    // What the start gives the page: the root folder and the sample text in white.
    EXPECT_EQ(control<DirectoryListBox>(page, "Dir1")->Directory(), "/");
    EXPECT_EQ(control<QPlainTextEdit>(page, "memDispPreview")->toPlainText(),
              "ABCDEFGHIJKLMNOPQRSTUVWXYZ\nabcdefghijklmnopqrstuvwxyz1234567890\n"
              "The quick brown fox jumps over the lazy dog.");
    EXPECT_EQ(control<QPlainTextEdit>(page, "memDispPreview")->palette().color(QPalette::Text),
              QColor(Qt::white));
    EXPECT_EQ(control<QPlainTextEdit>(page, "memDispPreview")->font().pointSize(), 12);
    EXPECT_TRUE(f.messages.shown().empty());
}

TEST(MainformStartTest, TheFontMapPageIsMadeWhenItsTabIsFirstClicked) {
    MainformFixture f;
    TfrmMain& w = f.start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QWidget& page = *w.tabFontMap;
    EXPECT_TRUE(page.findChildren<QWidget*>().isEmpty());

    clickTabOf(w, page);
    ASSERT_EQ(w.PageControl1->currentWidget(), &page);
    QTableWidget* grid = control<QTableWidget>(page, "grdFontMap");
    // Stops the test here when the grid is missing, because the lines below use the pointer.
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->isVisible());
    for (QWidget* control : page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        EXPECT_TRUE(control->isVisible()) << control->objectName().toStdString();
    }
    EXPECT_EQ(grid->item(1, 1)->text(), "A");
    // The Tab key reaches the grid first, then the check boxes; the captions lead to it.
    const auto nextTabStop = [](QWidget* from) {
        QWidget* next = from->nextInFocusChain();
        // The focus chain is a ring through the window and also holds labels and hidden widgets,
        // which are skipped here. The search ends because the starting control itself qualifies
        // and is met again after one full round.
        while (!(next->focusPolicy() & Qt::TabFocus) || !next->isVisible()) {
            next = next->nextInFocusChain();
        }
        return next;
    };
    QCheckBox* bold = control<QCheckBox>(page, "chkGridBold");
    EXPECT_EQ(nextTabStop(grid), bold);
    EXPECT_EQ(nextTabStop(bold), control<QCheckBox>(page, "chkGridItalic"));
    EXPECT_EQ(control<QLabel>(page, "lblCurrChar")->buddy(), grid);
    EXPECT_EQ(control<QLabel>(page, "pnlCurrChar")->buddy(), grid);
    EXPECT_TRUE(f.messages.shown().empty());
}

TEST(MainformStartTest, TheShowAllSelectedPageIsMadeWhenItsTabIsFirstClicked) {
    MainformFixture f;
    TfrmMain& w = f.start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QWidget& page = *w.tabShowAll;
    EXPECT_TRUE(page.findChildren<QWidget*>().isEmpty());
    // The window's keys reach no page until it is made.
    w.FormKeyDown(Qt::Key_PageDown);
    EXPECT_TRUE(page.findChildren<QWidget*>().isEmpty());

    // Qt reports a focus widget only while one of the program's windows is active, so the window
    // is activated and waited for before the focus is examined.
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // Puts the focus on a known control of the main page first, so the later check shows that
    // turning the page moved it to the size box.
    control<QListWidget>(*w.tabMain, "lstFonts")->setFocus();
    clickTabOf(w, page);
    ASSERT_EQ(w.PageControl1->currentWidget(), &page);
    for (QWidget* control : page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        EXPECT_TRUE(control->isVisible()) << control->objectName().toStdString();
    }
    // The size box takes the focus, as the page's one control that takes it.
    SpinEdit* size = control<SpinEdit>(page, "spnSelected");
    EXPECT_EQ(QApplication::focusWidget(), size);
    EXPECT_EQ(control<QLabel>(page, "Label3")->buddy(), size);
    const ScrollBox& box = *control<ScrollBox>(page, "ScrollBox1");
    EXPECT_EQ(box.widget(), control<PaintBox>(page, "pbxSelected"));
    EXPECT_EQ(w.showAllPage().pageScrollStep(), box.height() * 95 / 100);
    EXPECT_TRUE(f.messages.shown().empty());
}

TEST(MainformStartTest, TheEditSampleTextPageIsMadeWhenItsTabIsFirstClicked) {
    MainformFixture f;
    TfrmMain& w = f.start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QWidget& sheet = *w.tabEdit;
    EXPECT_TRUE(sheet.findChildren<QWidget*>().isEmpty());
    // The texts loaded at start are read before the page exists.
    EXPECT_EQ(w.sampleTexts().sample(), "The quick brown fox jumps over the lazy dog.");
    EXPECT_EQ(w.sampleTexts().fieldText(0), "This is 8-point type - not easy to read!");

    clickTabOf(w, sheet);
    ASSERT_EQ(w.PageControl1->currentWidget(), &sheet);
    QLineEdit* sample = control<QLineEdit>(sheet, "txtSample");
    ASSERT_NE(sample, nullptr);
    for (int i = 0; i < kSampleTextFieldCount; ++i) {
        // The page's fields and sampleTextKeys() are matched by index, so a new text has to take
        // the same position in both.
        EXPECT_EQ(w.editPage().fieldText(i), sampleTextKeys()[i].defaultText) << i;
    }
    for (QWidget* control : sheet.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        EXPECT_TRUE(control->isVisible()) << control->objectName().toStdString();
    }
    // What is typed in the shown page is what the detail pane shows at its next font.
    sample->setFocus();
    // With the whole text selected, the first key typed replaces it; otherwise the new letters
    // would be added to the default sentence.
    sample->selectAll();
    QTest::keyClicks(sample, "Typed here");
    w.PageControl1->setActivePage(w.tabMain);
    // The pane is asked to show the font again because it takes up the typed text at that moment.
    // The sample is the last line of the pane, hence the check on the ending.
    w.mainPage().showCurrentFont();
    EXPECT_TRUE(
        control<QPlainTextEdit>(*w.tabMain, "memDispFont")->toPlainText().endsWith("Typed here"));
    EXPECT_TRUE(f.messages.shown().empty());
}

TEST(MainformStartTest, PagesMenusAndControlsCarryTheirNamesAndCaptions) {
    MainformFixture f;
    TfrmMain& w = f.start();
    const QStringList captions{
        "&Main",           "&Large Sample", "F&ont Map", "Show &All Selected", "&Edit Sample Text",
        "Preview/&Install"};
    const QStringList names{"tabMain",    "tabLargeSample", "tabFontMap",
                            "tabShowAll", "tabEdit",        "tabInstall"};
    // The loop below asks for six pages by index, so a wrong count has to end the test before it
    // uses a page that is not there.
    ASSERT_EQ(w.PageControl1->count(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(w.PageControl1->tabText(i), captions[i]);
        EXPECT_EQ(w.PageControl1->widget(i)->objectName(), names[i]);
    }
    EXPECT_EQ(w.File2->title(), "&File");
    EXPECT_EQ(w.Exit1->text(), "E&xit");
    EXPECT_EQ(w.Help1->title(), "&Help");
    EXPECT_EQ(w.UsingGlyphora1->text(), "&Using Glyphora");
    EXPECT_TRUE(w.N1->isSeparator());
    EXPECT_EQ(w.About1->text(), "&About");
    for (const QAction* item : {w.Exit1, w.UsingGlyphora1, w.About1}) {
        // The ampersands in the captions give menu letters, not shortcuts; this keeps key
        // combinations from being attached to the items unnoticed.
        EXPECT_TRUE(item->shortcut().isEmpty());
    }
    EXPECT_EQ(w.windowTitle(), "Glyphora");
    // Pages are made on demand, and findChild searches only widgets that exist, so the pages
    // holding the names below are made first.
    w.largeSamplePage();
    w.fontMapPage();
    w.showAllPage();
    w.editPage();
    for (const char* name :
         {"lstFonts",       "memDispFont",  "spnPointSize",   "chkSampleBold",  "chkSampleItalic",
          "cmdHeadingFont", "cmdSelectAll", "cmdPrintSetup",  "cmdPrint",       "chkSample",
          "spnSampleSize",  "chkCharChart", "chkFullPage",    "chkPara",        "chkPara75",
          "chkPara14",      "txt8Pt",       "txt18pt",        "txt60pt",        "txtSample",
          "txtTitle",       "txtPara",      "cmdSaveText",    "grdFontMap",     "pnlCurrChar",
          "ScrollBox1",     "pbxSelected",  "memLargeSample", "spnLargeSample", "spnSelected"}) {
        EXPECT_NE(w.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    }
}

// The print options group keeps its rows where they always stood; Compare Fonts has the free
// place at the right of the group's title, overlapping nothing, its caption whole.
TEST(MainformStartTest, ThePrintOptionsKeepTheirPlacesAndCompareFontsFitsBesideThem) {
    MainformFixture f;
    TfrmMain& w = f.start();
    const auto& panel = *control<QWidget>(*w.tabMain, "Panel3");
    const struct {
        const char* name;
        QPoint design;
    } places[] = {{"Label5", {8, 6}},       {"chkBold", {12, 28}},      {"chkItalic", {120, 28}},
                  {"chkSample", {12, 52}},   {"Label6", {146, 54}},      {"spnSampleSize", {178, 50}},
                  {"chkCharChart", {12, 76}}, {"chkFullPage", {12, 100}}, {"chkPara", {12, 124}},
                  {"GroupBox3", {8, 150}}};
    for (const auto& place : places) {
        const QWidget& widget = *control<QWidget>(panel, QString::fromLatin1(place.name));
        // The table holds design units, and both coordinates pass through designToScreen, so the
        // check follows the screen's scale instead of fixed pixels.
        EXPECT_EQ(widget.pos(), QPoint(designToScreen(place.design.x()),
                                       designToScreen(place.design.y())))
            << place.name;
    }
    const auto& compare = *control<QCheckBox>(panel, "chkCompare");
    EXPECT_EQ(compare.text(), "Co&mpare Fonts");
    EXPECT_EQ(compare.pos(), QPoint(designToScreen(104), designToScreen(4)));
    EXPECT_TRUE(panel.rect().contains(compare.geometry()));
    for (const auto* box : panel.findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
        // sizeHint() is the width the button needs for its mark and text. A narrower button would
        // cut the caption, for instance after a longer wording or a wider font.
        EXPECT_LE(box->sizeHint().width(), box->width())
            << box->objectName().toStdString() << " cuts its caption";
    }
    // Direct children only, because geometry() is relative to the parent: the controls inside
    // GroupBox3 are measured from that box, and comparing them with chkCompare would be
    // meaningless.
    for (const QWidget* other : panel.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other != &compare) {
            EXPECT_FALSE(other->geometry().intersects(compare.geometry()))
                << other->objectName().toStdString();
        }
    }
}

TEST(MainformStartTest, ParagraphSizesAndTheCharacterGrid) {
    MainformFixture f;
    TfrmMain& w = f.start();
    const std::array<float, 13> sizes{7, 7.5, 8, 8.5, 9, 9.5, 10, 10.5, 11, 11.5, 12, 13, 14};
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        // Whole and half sizes have exact binary values, so comparing floats for equality is sound
        // here.
        EXPECT_EQ(w.state().printing.ParaPointSizes[i].PointSize, sizes[i]);
        // The control's name is the size without its point: 7.5 gives "75" and so chkPara75, 10.5
        // gives chkPara105, and 14 gives chkPara14.
        const QString name = QStringLiteral("chkPara") + QString::number(sizes[i]).remove(u'.');
        // Checked at start are the whole sizes from 9 up: 9, 10, 11, 12, 13 and 14. Sizes below 9
        // and the halves start unchecked.
        EXPECT_EQ(control<QCheckBox>(*w.tabMain, name)->isChecked(),
                  sizes[i] >= 9 && sizes[i] != 9.5f && sizes[i] != 10.5f && sizes[i] != 11.5f)
            << sizes[i];
    }
    for (const QCheckBox* box : w.tabMain->findChildren<QCheckBox*>()) {
        // The size boxes share the prefix chkPara with the option chkPara itself, so that one is
        // let back in by its full name and must start unchecked like the other options.
        if (!box->objectName().startsWith("chkPara") || box->objectName() == "chkPara") {
            EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
        }
    }
    w.fontMapPage();
    const QTableWidget& grid = *control<QTableWidget>(*w.tabFontMap, "grdFontMap");
    // A cell stands for the code 32 + 32 * row + column. Cell (0, 0) is 32, the blank; (1, 1) is
    // 32 + 32 + 1 = 65, "A"; (6, 31) is 32 + 192 + 31 = 255, the last.
    EXPECT_EQ(grid.item(0, 0)->text(), " ");
    EXPECT_EQ(grid.item(1, 1)->text(), "A");
    EXPECT_EQ(grid.item(6, 31)->text(), QString(QChar(0xFF)));
    EXPECT_EQ(grid.item(3, 0)->text(), QString(QChar(0x20AC)));  // code 128, the euro sign
}

TEST(MainformStartTest, NarrowScreensPutTheWindowInTheCorner) {
    // The two widths stand on either side of the limit: 800 still puts the window in the corner,
    // 801 is the first width that does not.
    for (const auto& [width, expected] :
         {std::pair{800, QPoint(0, 0)}, std::pair{801, QPoint(133, 87)}}) {
        MainformFixture f;
        // The width has to be set before start(), which places the window; each width therefore
        // gets a fixture of its own.
        f.screenWidth = width;
        EXPECT_EQ(f.start().pos(), expected) << width;
    }
}

// Points XDG_CONFIG_HOME at another folder for one test and removes the settings file the
// test made there.
class ConfigHome {
  public:
    // saved_ is filled before the body runs, so it holds the value from before the change.
    explicit ConfigHome(const QString& folder) : saved_(qgetenv("XDG_CONFIG_HOME")) {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder));
    }
    ~ConfigHome() {
        // The file goes first, while the variable still names the test's folder. After the
        // variable is restored, settingsFile() would give a path in the earlier folder, and the
        // wrong file would be removed.
        QFile::remove(settingsFile());
        qputenv("XDG_CONFIG_HOME", saved_);
    }
    static QString settingsFile() {
        // The path is worked out from the environment at each call, so it names the test's file
        // only while a ConfigHome is alive.
        return QFile::decodeName(qgetenv("XDG_CONFIG_HOME")) + "/glyphora/GLYPHORA.INI";
    }

  private:
    QByteArray saved_;
};

// A program folder whose path runs through a file cannot hold the settings file.
void blockProgramFolder(MainformFixture& f) {
    // The blocker is an ordinary file, and no file can be created beneath it. Unlike a folder
    // without write permission, this also holds when the tests run as root.
    QFile blocker(f.programFolder + "blocker");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The closing slash is part of the rule for programFolder: file names are appended to it
    // directly. The change has to be made before start().
    f.programFolder += "blocker/";
}

TEST(MainformStartTest, AnUnwritableProgramFolderKeepsTheSettingsInTheConfigurationFolder) {
    MainformFixture f;
    const ConfigHome config(SealedEnvironment::instance().makeFolder("config-unwritable"));
    blockProgramFolder(f);
    TfrmMain& w = f.start();
    EXPECT_TRUE(f.messages.shown().empty());
    // The window must report the file it really uses, not the one it tried first beside the
    // program.
    EXPECT_EQ(w.settingsFile(), ConfigHome::settingsFile());
    EXPECT_TRUE(fileText(ConfigHome::settingsFile())
                    .contains("DefSample=The quick brown fox jumps over the lazy dog.\r\n"));
    w.editPage();
    EXPECT_EQ(control<QLineEdit>(*w.tabEdit, "txtSample")->text(),
              "The quick brown fox jumps over the lazy dog.");
    EXPECT_EQ(w.state().printing.page.HeadingFontName, "Arial");
}

TEST(MainformStartTest, ASettingsFileThatCanBeWrittenNowhereIsReportedAndTheDefaultsAreUsed) {
    MainformFixture f;
    const QString config = SealedEnvironment::instance().makeFolder("config-blocked");
    // A file named glyphora stands where the settings folder would have to be, so the second place
    // fails as the program folder does.
    QFile configBlocker(config + "/glyphora");
    ASSERT_TRUE(configBlocker.open(QIODevice::WriteOnly));
    configBlocker.close();
    const ConfigHome home(config);
    blockProgramFolder(f);
    TfrmMain& w = f.start();
    // Two places fail but one message is expected, and it names the second. The count is asserted
    // because the lines below read the first message.
    ASSERT_EQ(f.messages.shown().size(), 1u);
    EXPECT_EQ(f.messages.shown()[0].kind, "error");
    EXPECT_EQ(f.messages.shown()[0].text, "Unable to write to " + ConfigHome::settingsFile());
    w.editPage();
    EXPECT_EQ(control<QLineEdit>(*w.tabEdit, "txtSample")->text(),
              "The quick brown fox jumps over the lazy dog.");
    EXPECT_EQ(w.state().printing.page.HeadingFontName, "Arial");
    EXPECT_EQ(w.state().catalogue.CurrentFontName, "Alpha Sans");
}

TEST(MainformStartTest, AnExistingSettingsFileIsLoadedAsItStands) {
    MainformFixture f;
    QFile ini(f.programFolder + "GLYPHORA.INI");
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // Small letters in the section and key, blanks around the equals sign, quotes and a blank at
    // the end: the value is still expected to be read as Courier New.
    ini.write("[glyphora]\r\nheadingfont = 'Courier New' \r\n");
    ini.close();
    TfrmMain& w = f.start();
    EXPECT_EQ(w.state().printing.page.HeadingFontName, "Courier New");
    w.editPage();
    // A key missing from an existing file gives an empty text. The default sentences come in when
    // there is no file, not one by one for missing keys.
    EXPECT_TRUE(control<QLineEdit>(*w.tabEdit, "txtSample")->text().isEmpty());
    // Starting must leave the user's file byte for byte as it was, with nothing added or tidied.
    EXPECT_EQ(fileText(f.programFolder + "GLYPHORA.INI"),
              "[glyphora]\r\nheadingfont = 'Courier New' \r\n");
}

TEST(MainformStartTest, TheFontsFolderAndKeyComeFromTheRegistryStore) {
    MainformFixture f;
    TfrmMain& w = f.start();
    EXPECT_EQ(w.state().install.FontsFolder, RegistryStore::userFontsFolder() + "/");
    EXPECT_EQ(w.state().install.FontsKey, "Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts");
    EXPECT_TRUE(QFile::exists(f.registryStorePath));
}

// A damaged registry store is said once at start, by its path, and left as it was.
TEST(MainformStartTest, ADamagedRegistryStoreIsSaidOnceAndKept) {
    // The first text cannot be parsed at all. The second is valid JSON, so parsing alone does not
    // reveal the damage: its entry A holds a number. In the raw string the double backslash is
    // JSON's escape for one.
    for (const QByteArray& damaged :
         {QByteArray("{ not JSON"), QByteArray(R"({"HKEY_LOCAL_MACHINE\\Fonts": {"A": 1}})")}) {
        MainformFixture f;
        QFile store(f.registryStorePath);
        ASSERT_TRUE(store.open(QIODevice::WriteOnly));
        store.write(damaged);
        store.close();

        TfrmMain& w = f.start();

        ASSERT_EQ(f.messages.shown().size(), 1u) << f.messages.texts().join("|").toStdString();
        EXPECT_EQ(f.messages.shown()[0].kind, "warning");
        EXPECT_EQ(f.messages.shown()[0].text,
                  "The registry store " + f.registryStorePath +
                      " is damaged. It is kept unchanged, and installed fonts cannot be recorded "
                      "until it is mended or removed.");
        EXPECT_EQ(fileText(f.registryStorePath), QString::fromUtf8(damaged));
        // The fonts folder does not depend on a readable store, so the damage must not leave it
        // empty.
        EXPECT_EQ(w.state().install.FontsFolder, RegistryStore::userFontsFolder() + "/");
    }
}

TEST(MainformSaveTest, SaveStoresTheFieldsAndShowsWhatTheFileNowHolds) {
    MainformFixture f;
    TfrmMain& w = f.start();
    w.editPage();
    // The blanks tell the file from the screen: they are written to the file as typed but dropped
    // on reading, so "spaced out" in the field proves that it was filled again from the file.
    control<QLineEdit>(*w.tabEdit, "txtSample")->setText("  spaced out  ");
    control<QLineEdit>(*w.tabEdit, "txtTitle")->setText("My title");
    control<QPlainTextEdit>(*w.tabEdit, "txtPara")->setPlainText("first line\nsecond line");
    // Changes the state alone. The file keeps Arial and the save reads it back, so the change must
    // be gone afterwards.
    w.state().printing.page.HeadingFontName = "Changed";
    control<QPushButton>(*w.tabEdit, "cmdSaveText")->click();
    EXPECT_TRUE(f.messages.shown().empty());
    const QString ini = fileText(f.programFolder + "GLYPHORA.INI");
    EXPECT_TRUE(ini.contains("DefSample=  spaced out  \r\n"));
    EXPECT_TRUE(ini.contains("HeadingFont=Arial\r\n"));
    // The title is a field of the same page but not a stored setting, so saving must leave it out
    // of the file.
    EXPECT_FALSE(ini.contains("My title"));
    EXPECT_EQ(control<QLineEdit>(*w.tabEdit, "txtSample")->text(), "spaced out");
    EXPECT_EQ(control<QPlainTextEdit>(*w.tabEdit, "txtPara")->toPlainText(),
              "first line\nsecond line");
    EXPECT_EQ(w.state().printing.page.HeadingFontName, "Arial");
}

TEST(MainformIconTest, TheProgramIconHasEverySize) {
    const QIcon icon = GlyphoraApplication::programIcon();
    QList<QSize> sizes;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        sizes << QSize(size, size);
    }
    // The lists are compared in order, so the sizes have to be in the icon from the smallest to
    // the largest.
    EXPECT_EQ(icon.availableSizes(), sizes);
    for (const QSize& size : sizes + QList<QSize>{{20, 20}, {512, 512}}) {
        const QImage image = icon.pixmap(size).toImage();
        // A size between the stored ones, 20, is scaled down from a larger picture, while QIcon
        // does not enlarge: asking for 512 gives 256, which boundedTo expresses.
        EXPECT_EQ(image.size(), size.boundedTo({256, 256}));
        // The icon's square is opaque in its middle.
        EXPECT_EQ(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 255) << size.width();
    }
}

TEST(MainformHelpTest, HelpOpensTheDocumentBesideTheProgram) {
    MainformFixture f;
    TfrmMain& w = f.start();
    w.UsingGlyphora1->trigger();
    // The whole list is compared, so opening the help twice for one trigger would fail as well as
    // a wrong path.
    EXPECT_EQ(f.helpShown, QStringList{f.programFolder + "GLYPHORA.HTML"});
}

TEST(MainformAccessibilityTest, ControlsWithoutCaptionsHaveAccessibleNames) {
    MainformFixture f;
    TfrmMain& w = f.start();
    // The names below are spread over several pages, and a page not yet made would make findChild
    // return null.
    w.largeSamplePage();
    w.fontMapPage();
    w.showAllPage();
    w.editPage();
    w.installPage();
    for (const char* name : {"lstFonts", "memDispFont", "spnPointSize", "spnSampleSize", "txtPara",
                             "grdFontMap", "pnlCurrChar", "ScrollBox1", "memLargeSample",
                             "spnLargeSample", "spnSelected", "txt8Pt", "memDispPreview"}) {
        const QWidget* control = w.findChild<QWidget*>(QString::fromLatin1(name));
        // Ends the test at a missing control, before its accessible name is read through a null
        // pointer.
        ASSERT_NE(control, nullptr) << name;
        EXPECT_FALSE(control->accessibleName().isEmpty()) << name;
    }
}

}  // namespace
}  // namespace glyphora::test
