#pragma once
// The main window: its six pages, its menus and its life from creation to closing.

#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include "app/mainform_state.h"
#include "app/ui/mainform_services.h"
#include "printing/print_run.h"
#include "settings/ui/working_sample_texts.h"

class QAction;
class QMenu;

namespace glyphora {

class EditSampleTextPage;
struct FontManagementServices;
class FontMapPage;
class InstallPage;
class LargeSamplePage;
class MainPage;
class PageControl;
class PageSwitching;
class PreviewPrintout;
class PrintOptionsPanel;
class ShowAllPage;
class TfrmAbout;
class TfrmPrinting;
class TfrmInstalling;
class TfrmFontInformation;
class FaceInformationReader;
struct ListedFontFaces;
struct PreviewEntry;
struct UsedFace;

class TfrmMain : public QMainWindow {
    Q_OBJECT
  public:
    explicit TfrmMain(MainformServices services, QWidget* parent = nullptr);
    ~TfrmMain() override;

    // The dialogs, each made when it is first needed: the About box that Help, About shows; the
    // progress dialog that print runs show, whose Cancel asks the running print run to stop; the
    // progress dialog that Install on the Preview/Install page shows.
    TfrmAbout& aboutBox();
    TfrmPrinting& printingDialog();
    TfrmInstalling& installingDialog();
    // The Font Information window, made when it is first needed.
    TfrmFontInformation& fontInformationWindow();
    // The reader of the faces' information that the window, printing and Install ask; the
    // font layer's unless a test sets another.
    void setFaceInformationReader(const FaceInformationReader& reader) { faceReader_ = &reader; }

    MainformState& state() { return state_; }
    const MainformServices& services() const { return services_; }

    PageControl* PageControl1;
    QWidget* tabMain;
    QWidget* tabLargeSample;
    QWidget* tabFontMap;
    QWidget* tabShowAll;
    QWidget* tabEdit;
    QWidget* tabInstall;

    QMenu* File2;
    QAction* N3;
    QAction* FindFonts1;
    QAction* N2;
    QAction* FontInformation1;
    QAction* RemoveFonts1;
    QAction* TurnFontsOff1;
    QAction* TurnFontsOn1;
    QAction* Exit1;
    QMenu* Help1;
    QAction* UsingGlyphora1;
    QAction* N1;
    QAction* About1;

    MainPage& mainPage() { return *main_; }
    const WorkingSampleTexts& sampleTexts() const { return sampleTexts_; }
    // The Large Sample, Font Map, Show All Selected, Edit Sample Text and Preview/Install pages
    // with their controls, made now if the page has not been entered.
    LargeSamplePage& largeSamplePage();
    FontMapPage& fontMapPage();
    ShowAllPage& showAllPage();
    EditSampleTextPage& editPage();
    InstallPage& installPage();

    // The help document beside the program, else the one of the installation.
    QString helpFile() const;

    // The settings file: beside the program, or in the user's configuration folder for an
    // installed program; chosen once, when the window is created.
    QString settingsFile() const { return settingsFile_; }

    void FormCreate();
    void FormShow();
    void FormClose();
    void FindFonts1Click();
    void Exit1Click();
    // Remove Installed Fonts, Turn Fonts Off and Turn Fonts On on the Main page's selected
    // fonts (install/font_management.h); the font list is rebuilt when the fonts changed.
    void RemoveFonts1Click();
    void TurnFontsOff1Click();
    void TurnFontsOn1Click();
    void UsingGlyphora1Click();
    void About1Click();
    // File, Font Information: the current entry of the Preview/Install lists on that page, else
    // the Main page's current font.
    void FontInformation1Click();
    // Sees every key pressed in the window before the control with the focus does.
    void FormKeyDown(int key);
    // The leaving steps of the Preview/Install page, run before any other page is entered.
    void LeavePreviewInstall();
    void cmdPrintClick();
    void cmdHeadingFontClick();
    // Removes the font files that preview printing added; for leaving the Preview/Install page
    // and for closing the window.
    void RemovePrintAddedFonts();

    // The printouts that give each selected font a page, as the print run calls them
    // (mainform_printouts.cpp).
    FontPagePrintouts fontPagePrintouts();

  signals:
    // Raised once while the window is first shown, when the splash window may go.
    void splashNoLongerNeeded();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void manageFonts(bool (*command)(const QStringList& selected,
                                     FontManagementServices& services));
    // Writes the default settings file when there is none, then loads it into the fields.
    void loadSampleTexts();
    void buildPages();
    void buildMenus();
    void buildPageSwitching();
    void connectHandlers();
    // The Edit Sample Text page, which the working texts move into.
    void makeEditPage();
    // The Preview/Install page with its controls and handlers, with the texts and the folder that
    // the start gives it.
    void makeInstallPage();
    // The Large Sample memo's text, now if the page is made, else when it is.
    void showLargeSampleText(const QString& text);
    // The preview sample's text and colour, from the sample text that the window was shown with.
    void showPreviewSampleText();
    void showFamilyInformation(const QString& fontName);
    void showListedFontInformation(const ListedFontFaces& font);
    // The faces of the font list's selected fonts, and whether they may be printed: on the PDF
    // printer, which embeds them, the question about restricted licences is asked.
    std::vector<UsedFace> selectedMainFaces() const;
    // The faces of entries of the Preview/Install lists, in the previewed folder.
    std::vector<UsedFace> usedFaces(const std::vector<PreviewEntry>& entries) const;
    bool mayPrintFaces(const std::vector<UsedFace>& faces);
    // Connects a signal to a handler that runs inside the default error report.
    template <typename Sender, typename Signal>
    void handle(Sender* sender, Signal signal, std::function<void()> handler);
    // The same for a signal with one argument, which the handler is given.
    template <typename Sender, typename Arg>
    void handle(Sender* sender, void (Sender::*signal)(Arg),
                std::type_identity_t<std::function<void(Arg)>> handler);

    MainformServices services_;
    MainformState state_;
    // The one rule of every sample surface: a face's own script where it lacks the sample's
    // letters.
    OwnScriptSamples ownScriptSamples_{services_.fonts};
    WorkingSampleTexts sampleTexts_{state_.printing.page.HeadingFontName};
    std::unique_ptr<TfrmAbout> about_;
    std::unique_ptr<TfrmPrinting> printing_;
    std::unique_ptr<TfrmInstalling> installing_;
    std::unique_ptr<EditSampleTextPage> editPage_;
    std::unique_ptr<PrintOptionsPanel> printOptions_;
    std::unique_ptr<MainPage> main_;
    std::unique_ptr<LargeSamplePage> largeSample_;
    std::unique_ptr<FontMapPage> fontMap_;
    std::unique_ptr<ShowAllPage> showAll_;
    std::unique_ptr<PageSwitching> pageSwitching_;
    std::unique_ptr<InstallPage> installPage_;
    std::unique_ptr<PreviewPrintout> previewPrintout_;
    std::unique_ptr<FaceInformationReader> ownFaceReader_;
    const FaceInformationReader* faceReader_ = nullptr;
    std::unique_ptr<TfrmFontInformation> fontInformation_;
    QString settingsFile_;
    // The texts that the Large Sample memo and the preview sample are given when their pages
    // are made: what the window was created and shown with.
    QString largeSampleText_;
    std::optional<QString> previewSampleText_;
    bool formShowDone_ = false;
};

}  // namespace glyphora
