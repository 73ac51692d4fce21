/*
 * Builds the main window, connects its pages, menus and dialogs, and takes it from creation to
 * closing. The constructor makes the sheets, menus and page switching, connects the signals and
 * then runs FormCreate; the first show event runs FormShow, which loads the settings, and the
 * close event runs FormClose. Pages other than Main, and the dialogs, are made on first use, so
 * code here either calls an accessor that makes the object or tests its pointer to leave it
 * unmade. The pages, print runs and font commands work on the same state_, sampleTexts_ and
 * services_, which the window owns. Menu and page signals go through handle(), which runs their
 * handlers inside the error report.
 */
#include "app/ui/mainform.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QListWidget>
#include <QMap>
#include <QMenuBar>
#include <QTabBar>

#include "app/program_files.h"
#include "app/registry_start.h"
#include "app/ui/about.h"
#include "catalogue/detail_texts.h"
#include "catalogue/ui/main_page.h"
#include "controls/control_factory.h"
#include "controls/design_geometry.h"
#include "controls/error_report.h"
#include "controls/page_control.h"
#include "controls/window_style.h"
#include "fontinfo/restricted_fonts.h"
#include "fontinfo/ui/font_information_window.h"
#include "install/truetype_names.h"
#include "install/preview_list.h"
#include "install/font_installation.h"
#include "install/font_management.h"
#include "install/preview_printout.h"
#include "install/ui/install_page.h"
#include "install/ui/installing_dialog.h"
#include "printing/page_parts.h"
#include "printing/ui/print_controls.h"
#include "printing/ui/print_options_panel.h"
#include "platform/charset_coverage.h"
#include "platform/freetype_face_information.h"
#include "printing/ui/printing_dialog.h"
#include "settings/print_run_settings.h"
#include "settings/ui/edit_sample_text_page.h"
#include "system/glyphora_error.h"
#include "system/ini_file.h"
#include "system/memo_lines.h"
#include "system/mounted_volumes.h"
#include "system/registry_store.h"
#include "system/user_folders.h"
#include "views/ui/font_map_page.h"
#include "views/ui/large_sample_page.h"
#include "views/ui/page_switching.h"
#include "views/ui/show_all_page.h"

namespace glyphora {
namespace {

constexpr int kClientWidth = 773;
constexpr int kFindRowHeight = 36;
// With the row of the Main page's find field above the controls of the design and the row of
// its duplicate files below them.
constexpr int kClientHeight = 521 + kFindRowHeight + kDuplicatesRowHeight;
// The start position on screens wider than kNarrowScreenWidth. From left 133 the 773 wide client
// area reaches to 906, which an 800 wide screen could not show, so FormCreate uses the corner 0, 0
// there.
constexpr int kDesignLeft = 133;
constexpr int kDesignTop = 87;
constexpr int kNarrowScreenWidth = 800;

// The large sample's fixed lines, each ended by a line break.
QString largeSampleLines() {
    // The break after the last line matters: FormShow appends the user's sample text directly to
    // this string, and the sample then begins on a fourth line of its own.
    return QStringLiteral(
        "ABCDEFGHIJKLMNOPQRSTUVWXYZ\r\n"
        "abcdefghijklmnopqrstuvwxyz\r\n"
        "1234567890!@#$%^&*()-=+{}[];:'\",.?\r\n");
}

}  // namespace

template <typename Sender, typename Signal>
void TfrmMain::handle(Sender* sender, Signal signal, std::function<void()> handler) {
    connectGuarded(services_.messages, sender, signal, this, std::move(handler));
}

// The type_identity_t keeps the handler out of template deduction, so Arg comes from the signal
// alone and a lambda can still convert to std::function. The lambda's own parameters choose
// between the two overloads: one without parameters takes the first, even for QAction::triggered,
// which carries a bool, while the Changing handler, which takes a QWidget*, takes this one.
template <typename Sender, typename Arg>
void TfrmMain::handle(Sender* sender, void (Sender::*signal)(Arg),
                      std::type_identity_t<std::function<void(Arg)>> handler) {
    connectGuarded(services_.messages, sender, signal, this, std::move(handler));
}

// ownFaceReader_ has to stay declared before faceReader_ in the class, since members are
// initialised in declaration order and the second takes its pointer from the first.
TfrmMain::TfrmMain(MainformServices services, QWidget* parent)
    : QMainWindow(parent),
      services_(std::move(services)),
      ownFaceReader_(std::make_unique<FreeTypeFaceInformationReader>()),
      faceReader_(ownFaceReader_.get()) {
    setObjectName(QStringLiteral("frmMain"));
    substituteDesignFaces();
    setWindowTitle(QStringLiteral("Glyphora"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(controlFont(true));
    setBackground(this, kSilver);
    // The order of these calls counts. Page switching takes the address of the Main page's font
    // list, the connections need the actions and the page control, and FormCreate uses the Main
    // page, its print options and the page switching.
    buildPages();
    buildMenus();
    buildPageSwitching();
    connectHandlers();
    // Installed on the application and not on the window, because a key press is delivered to the
    // focused control and a filter on the window alone would not see it.
    qApp->installEventFilter(this);
    runGuarded(services_.messages, [this] { FormCreate(); });
}

TfrmMain::~TfrmMain() {
    // The controls go first, while the handlers their signals reach still exist.
    delete takeCentralWidget();
}

void TfrmMain::buildPages() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    resizeTo(client, kClientWidth, kClientHeight);
    client->setFixedSize(client->size());
    setCentralWidget(client);

    PageControl1 = new PageControl(client);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // The page control is 4 units wider than the client area (777 against 773), so its right edge
    // is clipped by its parent.
    placeAt(PageControl1, 0, 0, 777, 520 + kFindRowHeight + kDuplicatesRowHeight);
    PageControl1->setFont(controlFont(false));
    PageControl1->tabBar()->setExpanding(false);

    // The sheets start without a parent and empty; addTab puts them under the page control, which
    // then owns them.
    tabMain = named(new QWidget, "tabMain");
    tabLargeSample = named(new QWidget, "tabLargeSample");
    tabFontMap = named(new QWidget, "tabFontMap");
    tabShowAll = named(new QWidget, "tabShowAll");
    tabEdit = named(new QWidget, "tabEdit");
    tabInstall = named(new QWidget, "tabInstall");
    PageControl1->addTab(tabMain, QStringLiteral("&Main"));
    PageControl1->addTab(tabLargeSample, QStringLiteral("&Large Sample"));
    PageControl1->addTab(tabFontMap, QStringLiteral("F&ont Map"));
    PageControl1->addTab(tabShowAll, QStringLiteral("Show &All Selected"));
    PageControl1->addTab(tabEdit, QStringLiteral("&Edit Sample Text"));
    PageControl1->addTab(tabInstall, QStringLiteral("Preview/&Install"));
    for (int i = 0; i < PageControl1->count(); ++i) {
        setBackground(PageControl1->widget(i), kSilver);
    }
    // printOptions_ is filled by the callback that receives a sheet, and FormCreate uses it
    // without a null check, so the Main page has to have run that callback before FormCreate
    // starts.
    main_ = std::make_unique<MainPage>(
        *tabMain, state_.catalogue,
        MainPageServices{services_.printers, services_.printSetup, services_.fonts,
                         services_.messages,
                         [this] {
                             // The key and the folder are read from state_ when the function is
                             // called, not when the page is made; FormCreate fills them in only
                             // later.
                             const RegistryStore registry(services_.registryStorePath);
                             return installedFonts(registry, state_.install.FontsKey,
                                                   state_.install.FontsFolder);
                         }},
        sampleTexts_,
        [this](QWidget& sheet) { printOptions_ = std::make_unique<PrintOptionsPanel>(sheet); },
        MainPageCommands{[this] { cmdPrintClick(); }, [this] { cmdHeadingFontClick(); },
                         [this](bool oneFile) { WritePrintRunOneFile(settingsFile(), oneFile); },
                         [this] { RemoveFonts1Click(); }});
    PageControl1->setBorderlessPages(designToScreen(128) - 8, 2, 4);
    // Every page but Main is made on its tab's sheet when it is first entered, or first asked
    // for (largeSamplePage() and the like): a start makes the Main page alone.
    PageControl1->makeWhenFirstEntered(tabLargeSample, [this] {
        largeSample_ =
            std::make_unique<LargeSamplePage>(*tabLargeSample, state_.catalogue, services_.fonts,
                                              services_.messages, &ownScriptSamples_);
        // Gives the new page the text that showLargeSampleText kept while there was no page to
        // show it.
        largeSample_->setText(largeSampleText_);
    });
    PageControl1->makeWhenFirstEntered(tabFontMap, [this] {
        // "Fonts with this character" looks through the Main page's list and makes a font
        // current there without touching the list's selection.
        FontMapSteps steps{&main_->fontList(), [this](const QString& font) {
                               QListWidget& list = main_->fontList();
                               const QList<QListWidgetItem*> found =
                                   list.findItems(font, Qt::MatchExactly);
                               if (!found.isEmpty()) {
                                   // NoUpdate moves the current entry and leaves the selection
                                   // alone. A plain setCurrentItem could replace the user's
                                   // selected fonts, which printing and the font commands work on.
                                   // A name that is not in the list changes nothing.
                                   list.setCurrentItem(found.front(),
                                                       QItemSelectionModel::NoUpdate);
                                   list.scrollToItem(found.front());
                                   main_->showCurrentFont();
                               }
                           }};
        fontMap_ = std::make_unique<FontMapPage>(*tabFontMap, state_.catalogue, services_.fonts,
                                                 services_.messages, std::move(steps));
    });
    PageControl1->makeWhenFirstEntered(tabShowAll, [this] {
        // The sample style is handed over as a function, so the page can ask the Main page for the
        // style in force at that moment instead of keeping the one it was made with.
        showAll_ = std::make_unique<ShowAllPage>(
            *tabShowAll, state_.catalogue, main_->fontList(),
            [this] { return main_->sampleStyle(); }, sampleTexts_,
            state_.printing.page.HeadingFontName, *PageControl1, services_.fonts,
            services_.messages);
    });
    PageControl1->makeWhenFirstEntered(tabEdit, [this] { makeEditPage(); });
    PageControl1->makeWhenFirstEntered(tabInstall, [this] { makeInstallPage(); });
}

// makePage runs the function registered in buildPages if the page is not there yet, and that
// function fills the pointer returned here. The other page accessors work the same way. Where a
// page must not be made just to be asked something, test its pointer instead, as FormClose and
// FormKeyDown do.
LargeSamplePage& TfrmMain::largeSamplePage() {
    PageControl1->makePage(tabLargeSample);
    return *largeSample_;
}

FontMapPage& TfrmMain::fontMapPage() {
    PageControl1->makePage(tabFontMap);
    return *fontMap_;
}

ShowAllPage& TfrmMain::showAllPage() {
    PageControl1->makePage(tabShowAll);
    return *showAll_;
}

EditSampleTextPage& TfrmMain::editPage() {
    PageControl1->makePage(tabEdit);
    return *editPage_;
}

void TfrmMain::makeEditPage() {
    editPage_ = std::make_unique<EditSampleTextPage>(*tabEdit, settingsFile(), sampleTexts_,
                                                     services_.messages, &ownScriptSamples_,
                                                     [this] { main_->showCurrentFont(); });
    // Needs the finished page, so it follows the construction. Callers keep reading sampleTexts_
    // before and after this step and need not know whether the page exists.
    sampleTexts_.moveInto(*editPage_);
}

InstallPage& TfrmMain::installPage() {
    PageControl1->makePage(tabInstall);
    return *installPage_;
}

void TfrmMain::makeInstallPage() {
    // Made before the page because the printSelected step below uses it without a null check.
    // RemovePrintAddedFonts takes a null pointer as a sign that no preview was ever printed.
    previewPrintout_ = std::make_unique<PreviewPrintout>(state_.install, state_.printing,
                                                         services_.fonts, services_.pump);
    InstallPageSteps steps{
        .installProgress = [this]() -> InstallProgress& { return installingDialog(); },
        .markFirstMainFont = [this] { main_->markFirstFont(); },
        .printSelected =
            [this](const PreviewList& selected, int pointSize, bool compare) {
                // The licence question comes before any printing starts; a refusal leaves without
                // opening the printing dialog.
                if (!mayPrintFaces(usedFaces(selected.entries()))) {
                    return;
                }
                previewPrintout_->print(
                    {services_.currentPrinter(), printingDialog()}, selected,
                    {pointSize, sampleTexts_.sample(), sampleTexts_.title(), compare});
            },
        .removePrintAddedFonts = [this] { RemovePrintAddedFonts(); },
        .rebuildFontList = [this] { main_->rebuildFromPrinter(); },
        .showFontInformation = [this](const ListedFontFaces& font) { showListedFontInformation(font); },
        .mayInstall =
            [this](const std::vector<PreviewEntry>& entries) {
                // Install asks about restricted fonts whatever printer is chosen, unlike
                // mayPrintFaces, which asks for a PDF printer alone.
                return mayUseRestrictedFonts(*faceReader_, services_.messages, usedFaces(entries),
                                             RestrictedUse::Install);
            }};
    installPage_ = std::make_unique<InstallPage>(
        *tabInstall,
        InstallPageServices{state_.install, services_.fonts, services_.messages, services_.pump,
                            MountedVolumes(), *PageControl1, services_.registryStorePath,
                            &ownScriptSamples_},
        std::move(steps));
    // The text is unset until FormShow has run. A page made earlier gets it from FormShow, a page
    // made later gets it here.
    if (previewSampleText_) {
        showPreviewSampleText();
    }
    installPage_->openFolder(QStringLiteral("/"));
}

// The text is kept even when the page exists. FormCreate stores the three fixed lines, and
// FormShow replaces them with those lines followed by the user's sample.
void TfrmMain::showLargeSampleText(const QString& text) {
    largeSampleText_ = text;
    if (largeSample_ != nullptr) {
        largeSample_->setText(text);
    }
}

// Both installPage_ and previewSampleText_ must be set. Each caller makes sure of one and tests
// the other: makeInstallPage has the page, FormShow has the text.
void TfrmMain::showPreviewSampleText() {
    installPage_->setSampleText(*previewSampleText_);
}

void TfrmMain::buildPageSwitching() {
    const SwitchedPages pages{tabMain,    tabLargeSample, tabFontMap,
                              tabShowAll, tabInstall,     &main_->fontList()};
    // The steps go through the accessors and not the pointers, so entering a page by any route
    // finds it made. The Edit Sample Text page is not among the switched pages and has no step
    // here.
    PageSteps steps{[this] { largeSamplePage().showCurrentFont(); },
                    [this] { fontMapPage().ShowFontMap(); },
                    [this] { showAllPage().scrollToTop(); }, [this] { LeavePreviewInstall(); }};
    pageSwitching_ = std::make_unique<PageSwitching>(state_.catalogue, *PageControl1, pages,
                                                     std::move(steps), services_.messages);
}

void TfrmMain::buildMenus() {
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    // The menu bar owns its menus and each menu owns its actions, so the raw pointers kept in the
    // class are for reference and must not be deleted.
    File2 = menuBar()->addMenu(QStringLiteral("&File"));
    File2->setObjectName(QStringLiteral("File2"));
    N3 = File2->addSeparator();
    N3->setObjectName(QStringLiteral("N3"));
    FindFonts1 = File2->addAction(QStringLiteral("&Find Fonts"));
    FindFonts1->setObjectName(QStringLiteral("FindFonts1"));
    FindFonts1->setShortcut(QKeySequence::Find);
    N2 = File2->addSeparator();
    N2->setObjectName(QStringLiteral("N2"));
    FontInformation1 = File2->addAction(QStringLiteral("Font I&nformation..."));
    FontInformation1->setObjectName(QStringLiteral("FontInformation1"));
    FontInformation1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    File2->addSeparator();
    RemoveFonts1 = File2->addAction(QStringLiteral("&Remove Installed Fonts..."));
    RemoveFonts1->setObjectName(QStringLiteral("RemoveFonts1"));
    TurnFontsOff1 = File2->addAction(QStringLiteral("Turn Fonts O&ff"));
    TurnFontsOff1->setObjectName(QStringLiteral("TurnFontsOff1"));
    TurnFontsOn1 = File2->addAction(QStringLiteral("Turn Fonts &On"));
    TurnFontsOn1->setObjectName(QStringLiteral("TurnFontsOn1"));
    File2->addSeparator();
    Exit1 = File2->addAction(QStringLiteral("E&xit"));
    Exit1->setObjectName(QStringLiteral("Exit1"));
    Help1 = menuBar()->addMenu(QStringLiteral("&Help"));
    Help1->setObjectName(QStringLiteral("Help1"));
    UsingGlyphora1 = Help1->addAction(QStringLiteral("&Using Glyphora"));
    UsingGlyphora1->setObjectName(QStringLiteral("UsingGlyphora1"));
    N1 = Help1->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    About1 = Help1->addAction(QStringLiteral("&About"));
    About1->setObjectName(QStringLiteral("About1"));
}

void TfrmMain::connectHandlers() {
    handle(FindFonts1, &QAction::triggered, [this] { FindFonts1Click(); });
    handle(FontInformation1, &QAction::triggered, [this] { FontInformation1Click(); });
    handle(RemoveFonts1, &QAction::triggered, [this] { RemoveFonts1Click(); });
    handle(TurnFontsOff1, &QAction::triggered, [this] { TurnFontsOff1Click(); });
    handle(TurnFontsOn1, &QAction::triggered, [this] { TurnFontsOn1Click(); });
    handle(Exit1, &QAction::triggered, [this] { Exit1Click(); });
    handle(UsingGlyphora1, &QAction::triggered, [this] { UsingGlyphora1Click(); });
    handle(About1, &QAction::triggered, [this] { About1Click(); });

    // These two handlers use pageSwitching_ without a null check, so they are connected after
    // buildPageSwitching. The tabs added in buildPages raise no call here, as nothing was
    // connected then.
    handle(PageControl1, &PageControl::Changing,
           [this](QWidget* pageLeft) { pageSwitching_->PageControl1Changing(pageLeft); });
    handle(PageControl1, &PageControl::Change, [this] { pageSwitching_->PageControl1Change(); });
}

QString TfrmMain::helpFile() const {
    // isFile is false for a folder, so a directory that happens to have the document's name is not
    // taken for it.
    return helpDocumentPath(state_.ProgramFolder,
                            [](const QString& path) { return QFileInfo(path).isFile(); });
}

void TfrmMain::FormCreate() {
    main_->fillFontList();

    state_.printing.page.HeadingFontName = QStringLiteral("Arial");
    state_.printing.page.OwnScript = &ownScriptSamples_;
    sampleTexts_.useOwnScriptSamples(&ownScriptSamples_);
    showLargeSampleText(memoLines(largeSampleLines()));
    // Two of the printed sample lines are fixed; the line at index 2 is the user's own sample
    // text, which FormShow fills in once the settings are loaded.
    state_.printing.SampleLines[0] = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    state_.printing.SampleLines[1] =
        QStringLiteral("abcdefghijklmnopqrstuvwxyz1234567890!@#$%^&*()-+=[]{}/:;\",.?");

    // Copies the panel's starting sizes into the printing state by position, so entry i of
    // ParaPointSizes belongs to size i of the panel and the two must keep the same order.
    for (std::size_t i = 0; i < state_.printing.ParaPointSizes.size(); ++i) {
        state_.printing.ParaPointSizes[i].PointSize =
            printOptions_->paraPointSize(static_cast<int>(i));
    }
    printOptions_->checkStartParaSizes();

    // ProgramFolder comes first because the choice of settings file depends on it, and that choice
    // has to be made before FormShow reads or writes the file.
    state_.ProgramFolder = services_.programFolder;
    settingsFile_ = settingsFileFor(state_.ProgramFolder, userConfigFolder());

    PageControl1->setActivePage(tabMain);
    state_.install.PrintAddedFonts.clear();

    RegistryStore registry(services_.registryStorePath);
    // The defaults go in before the Fonts folder and key are read. Both values must be in
    // state_.install before the font commands run, as these take them from there.
    registry.seedDefaults();
    warnOfDamagedRegistry(registry, services_.messages);
    state_.install.FontsFolder = readFontsFolder(registry);
    state_.install.FontsKey = readFontsKey(registry);

    // A width of exactly 800 counts as narrow and puts the window at 0, 0; a width of 1024 puts it
    // at 133, 87.
    if (services_.screenWidth() <= kNarrowScreenWidth) {
        move(0, 0);
    } else {
        move(kDesignLeft, kDesignTop);
    }
}

void TfrmMain::FormShow() {
    // Runs first because the large sample, the preview sample and the third printed line below are
    // all taken from the texts it loads.
    loadSampleTexts();
    services_.printers.setPrintRunOneFile(ReadPrintRunOneFile(settingsFile()));
    showLargeSampleText(memoLines(largeSampleLines() + sampleTexts_.sample()));
    previewSampleText_ = memoLines(alphabetSampleText(sampleTexts_.sample()));
    if (installPage_ != nullptr) {
        showPreviewSampleText();
    }
    state_.printing.SampleLines[2] = sampleTexts_.sample();
    emit splashNoLongerNeeded();
    main_->showCurrentFont();
    main_->fontList().setFocus();
}

void TfrmMain::loadSampleTexts() {
    // On a first start the defaults are written to a new file and then loaded from it like any
    // other settings, so both cases share the reading code at the end.
    if (!QFileInfo::exists(settingsFile())) {
        try {
            // The user's configuration folder may not exist yet.
            QDir().mkpath(QFileInfo(settingsFile()).absolutePath());
            WriteDefaultSettings(settingsFile());
        } catch (const GlyphoraError& e) {
            // The program stays usable: it starts with the default texts, unsaved.
            services_.messages.error(e.text());
            for (int i = 0; i < kSampleTextFieldCount; ++i) {
                sampleTexts_.setFieldText(i, sampleTextKeys()[i].defaultText);
            }
            sampleTexts_.setHeadingFontName(sampleTextKeys()[kHeadingFontIndex].defaultText);
            // There is no file to read, so both loading steps are skipped and ownScriptSamples_
            // keeps the setting it was constructed with. Errors of other types than GlyphoraError
            // are not caught here and end FormShow through the guard in showEvent.
            return;
        }
    }
    LoadSettings(settingsFile(), sampleTexts_);
    ownScriptSamples_.setEnabled(ReadOwnScriptSamples(settingsFile()));
}

TfrmAbout& TfrmMain::aboutBox() {
    if (about_ == nullptr) {
        about_ = std::make_unique<TfrmAbout>();
    }
    return *about_;
}

// The dialog has the window as parent and a unique_ptr as owner. This does not delete it twice:
// the member is destroyed before the window's base class deletes its children, and a deleted child
// leaves its parent's list.
TfrmPrinting& TfrmMain::printingDialog() {
    if (printing_ == nullptr) {
        printing_ = std::make_unique<TfrmPrinting>(this);
        // Connected inside the creation branch so that it happens once; outside it, each call
        // would add another connection. The flag it sets lies in the same state_.printing that
        // cmdPrintClick hands to the print run.
        connect(printing_.get(), &TfrmPrinting::CancelRequested, this,
                [this] { state_.printing.PrintCancelRequested = true; });
    }
    return *printing_;
}

TfrmInstalling& TfrmMain::installingDialog() {
    if (installing_ == nullptr) {
        installing_ = std::make_unique<TfrmInstalling>(state_.install, this);
    }
    return *installing_;
}

void TfrmMain::cmdPrintClick() {
    if (!mayPrintFaces(selectedMainFaces())) {
        return;
    }
    // Declared before the other locals so that it is destroyed last: the lock lasts until the run
    // and its helpers are gone, also when an exception ends the printing.
    const PrintRunLock lock(main_->printRunControls(), *PageControl1, *tabInstall);
    const MainPagePrintOptions options(*printOptions_, sampleTexts_);
    const ListWidgetFontEntries entries(main_->fontList());
    PrintRun run{state_.printing,
                 services_.currentPrinter(),
                 printingDialog(),
                 entries,
                 {state_.catalogue.FontCount, state_.catalogue.SelectedCount},
                 services_.pump};
    // The namespace prefix is needed. Without it the name would find this member function, which
    // takes no arguments, and hide the free function that does the printing.
    glyphora::cmdPrintClick(run, options, services_.messages, fontPagePrintouts());
}

void TfrmMain::RemovePrintAddedFonts() {
    // Preview printing is the Preview/Install page's: before the page, nothing was added.
    if (previewPrintout_ != nullptr) {
        previewPrintout_->RemovePrintAddedFonts();
    }
}

void TfrmMain::cmdHeadingFontClick() {
    // Opened for this click alone. The write function below holds it by reference, so it may be
    // used only during the call and must not be stored. Its result is passed back to the code that
    // asked for the write.
    IniFile settings(settingsFile());
    glyphora::cmdHeadingFontClick(
        state_.printing.page.HeadingFontName, state_.ProgramFolder, services_.messages,
        [this] { return main_->currentEntryText(); },
        [&settings](const QString& section, const QString& key, const QString& value) {
            return settings.writeString(section, key, value);
        });
}

void TfrmMain::FormClose() {
    // Needs a name: an unnamed object would be destroyed at once, and the wait cursor would be
    // gone before the fonts are removed.
    const WaitCursor wait;
    if (installPage_ != nullptr) {
        installPage_->removeSampleFont();
    }
    RemovePrintAddedFonts();
}

void TfrmMain::FindFonts1Click() {
    // The Main page is entered as by its tab, when the current page may be left.
    if (PageControl1->currentWidget() != tabMain) {
        // A disabled Main tab makes the command do nothing, so the menu and its shortcut cannot
        // get round a state in which the user could not click the tab either.
        if (!PageControl1->isTabEnabled(PageControl1->indexOf(tabMain))) {
            return;
        }
        PageControl1->setCurrentWidget(tabMain);
    }
    main_->focusFindField();
}

// The reader is bound when the window is made, so setFaceInformationReader has no effect on a
// window that already exists. fontInformation_ is declared after ownFaceReader_ and is therefore
// destroyed before the reader it uses.
TfrmFontInformation& TfrmMain::fontInformationWindow() {
    if (fontInformation_ == nullptr) {
        // The blocks are read from each face's file on the window's reading thread.
        fontInformation_ = std::make_unique<TfrmFontInformation>(
            *faceReader_,
            [](const FaceInformation& face) { return blockCounts(*fileCoverage(face.file, face.faceIndex)); },
            this);
    }
    return *fontInformation_;
}

void TfrmMain::FontInformation1Click() {
    // On the Preview/Install page the command stays with that page's lists. With no current entry
    // there it asks for one and does not fall back to the Main page's font.
    if (PageControl1->ActivePage() == tabInstall && installPage_ != nullptr) {
        if (const std::optional<ListedFontFaces> font = installPage_->currentListedFont()) {
            showListedFontInformation(*font);
        } else {
            services_.messages.information(
                QStringLiteral("Click a font in one of the lists first; Font Information then shows that font."));
        }
        return;
    }
    showFamilyInformation(state_.catalogue.CurrentFontName);
}

void TfrmMain::showFamilyInformation(const QString& fontName) {
    if (fontName.isEmpty()) {
        services_.messages.information(QStringLiteral("There is no current font to show the information of."));
        return;
    }
    // Every file's faces: a style that two files hold is shown for each, its file named.
    std::vector<FaceToShow> faces = familyFacesToShow(services_.fonts.familyFaces(fontName),
                                                      services_.fonts.enumerateFamily(fontName));
    // An empty result means that the family is known by name but no font file was found for it, so
    // the window is not opened.
    if (faces.empty()) {
        services_.messages.information(
            QStringLiteral("The font \"%1\" has no font file on this computer (it is the printer's own), "
                           "so there is no information to show.").arg(fontName));
        return;
    }
    fontInformationWindow().showFaces(fontName, std::move(faces));
}

void TfrmMain::showListedFontInformation(const ListedFontFaces& font) {
    std::vector<FaceToShow> faces;
    for (const auto& [name, index] : font.faces) {
        faces.push_back({name, font.file, index});
    }
    // The title must be taken before faces is moved into the call below. With faces A and B and
    // current 1 the title is B; with no faces it is the file, and the test also keeps current from
    // indexing an empty vector. Otherwise current has to be a valid index.
    const QString fontName = faces.empty() ? font.file : faces[static_cast<std::size_t>(font.current)].label;
    fontInformationWindow().showFaces(fontName, std::move(faces), font.current);
}

std::vector<UsedFace> TfrmMain::selectedMainFaces() const {
    std::vector<UsedFace> faces;
    for (const QListWidgetItem* item : main_->fontList().selectedItems()) {
        // Adds one entry for each face, not for each font: a selected family with four faces gives
        // four entries, and one without font files gives none.
        for (const FaceInfo& face : services_.fonts.familyFaces(item->text())) {
            faces.push_back({item->text(), face.file, face.index});
        }
    }
    return faces;
}

std::vector<UsedFace> TfrmMain::usedFaces(const std::vector<PreviewEntry>& entries) const {
    std::vector<UsedFace> faces;
    for (const PreviewEntry& entry : entries) {
        // The folder and the file name are joined without a separator, so PreviewFolder has to end
        // with one.
        faces.push_back({trimmedFullName(entry.Text),
                         state_.install.PreviewFolder + entry.Record->FileName,
                         entry.Record->FaceIndex});
    }
    return faces;
}

bool TfrmMain::mayPrintFaces(const std::vector<UsedFace>& faces) {
    // Printing on other printers is allowed at once, without reading the faces' licence
    // information.
    if (!services_.printers.isPdfPrinter(services_.printers.printerIndex())) {
        return true;
    }
    return mayUseRestrictedFonts(*faceReader_, services_.messages, faces, RestrictedUse::PdfPrint);
}

void TfrmMain::Exit1Click() {
    // Goes through closeEvent, so leaving by the menu does the same font cleanup as the window's
    // close button.
    close();
}

// The frame shared by the three font commands, which differ only in the function passed in. The
// command returns whether the list has to be rebuilt; a false result leaves the list and its
// selection as they are.
void TfrmMain::manageFonts(bool (*command)(const QStringList& selected,
                                           FontManagementServices& services)) {
    if (!main_->fontList().isEnabled()) {
        // A print run holds the font list while it works through it.
        services_.messages.information(
            QStringLiteral("The fonts can be removed or turned off or on once printing ends."));
        return;
    }
    FontManagementServices services{
        .registry = RegistryStore(services_.registryStorePath),
        .fontsKey = state_.install.FontsKey,
        .fontsFolder = installationFontsFolder(state_.install.FontsFolder),
        .fonts = services_.fonts,
        .messages = services_.messages};
    // Files chosen among the current font's duplicates are what the command acts on, alone.
    services.onlyFiles = main_->selectedDuplicateFiles();
    // With chosen duplicate files the selection is ignored, because those files belong to the
    // current font. If three fonts are selected and one duplicate file of the current font is
    // chosen, the command gets just the current font's name and that file.
    const QStringList selected = services.onlyFiles.isEmpty()
                                     ? main_->selectedFontNames()
                                     : QStringList{main_->currentEntryText()};
    if (command(selected, services)) {
        main_->rebuildFromPrinter();
    }
}

void TfrmMain::RemoveFonts1Click() { manageFonts(removeInstalledFonts); }

void TfrmMain::TurnFontsOff1Click() { manageFonts(turnFontsOff); }

void TfrmMain::TurnFontsOn1Click() { manageFonts(turnFontsOn); }

void TfrmMain::UsingGlyphora1Click() {
    services_.showHelp(helpFile());
}

void TfrmMain::About1Click() {
    aboutBox().exec();
}

void TfrmMain::FormKeyDown(int key) {
    // Tests the pointer and does not call showAllPage(), which would make the page at the first
    // key pressed anywhere in the window.
    if (showAll_ != nullptr) {
        showAll_->FormKeyDown(key);
    }
}

void TfrmMain::LeavePreviewInstall() {
    installPage().leave();
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
    // A key goes first to the control with the focus (or the window when none has it), then to
    // its parents while they ignore it; the window sees it once, before that control.
    if (event->type() == QEvent::KeyPress) {
        QWidget* receiver = focusWidget() != nullptr ? focusWidget() : this;
        // The filter sees the same key again for each parent it is passed on to. Comparing with
        // the focused control lets only the first delivery through, so a key that a list ignores
        // is not handled a second time for the sheet around it.
        if (watched == receiver) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            runGuarded(services_.messages, [this, key] { FormKeyDown(key); });
        }
    }
    // The key is only observed: the base class decides the result, and the focused control still
    // receives the event.
    return QMainWindow::eventFilter(watched, event);
}

void TfrmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!formShowDone_) {
        // Set before FormShow runs, since show events also come when the window is shown again. A
        // repeat during FormShow, or after it failed, must not load the settings and announce the
        // splash window's end a second time.
        formShowDone_ = true;
        runGuarded(services_.messages, [this] { FormShow(); });
    }
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    runGuarded(services_.messages, [this] { FormClose(); });
    // Accepted whatever FormClose did; an error in removing fonts is reported by the guard and
    // does not keep the window open.
    event->accept();
}

}  // namespace glyphora
