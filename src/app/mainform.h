#pragma once
// The main window: its six pages, its menus and its life from creation to closing.

#include <QMainWindow>
#include <memory>

#include "app/mainform_services.h"
#include "app/mainform_state.h"
#include "printing/print_run.h"

class QAction;
class QMenu;

namespace glyphora {

class DetailPane;
class EditSampleTextPage;
class FontCatalogue;
class FontMapPage;
class InstallPage;
class LargeSamplePage;
class MainPage;
class PageControl;
class ShowAllPage;
class TfrmAbout;
class TfrmPrinting;

class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmMain(MainformServices services, QWidget* parent = nullptr);
    ~TfrmMain() override;

    // The About box that Help, About shows.
    void setAboutBox(TfrmAbout* about) { about_ = about; }
    // The progress dialog that print runs show.
    void setPrintingDialog(TfrmPrinting* printing) { printing_ = printing; }

    MainformState& state() { return state_; }
    const MainformServices& services() const { return services_; }

    PageControl* PageControl1;
    MainPage* tabMain;
    LargeSamplePage* tabLargeSample;
    FontMapPage* tabFontMap;
    ShowAllPage* tabShowAll;
    EditSampleTextPage* tabEdit;
    InstallPage* tabInstall;

    QMenu* File2;
    QAction* Exit1;
    QMenu* Help1;
    QAction* UsingGlyphora1;
    QAction* N1;
    QAction* About1;

    FontCatalogue& catalogue() { return *catalogue_; }
    DetailPane& detailPane() { return *detailPane_; }

    // The help document beside the program.
    QString helpFile() const;

    // The settings file beside the program.
    QString settingsFile() const;

    void FormCreate();
    void FormShow();
    void FormClose();
    void Exit1Click();
    void UsingGlyphora1Click();
    void About1Click();
    void cmdSaveTextClick();
    void cmdPrintClick();
    void cmdHeadingFontClick();

    // The printouts that give each selected font a page, as the print run calls them
    // (mainform_printouts.cpp).
    FontPagePrintouts fontPagePrintouts();

signals:
    // Raised once while the window is first shown, when the splash window may go.
    void splashNoLongerNeeded();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Writes the default settings file when there is none, then loads it into the fields.
    void loadSampleTexts();
    void buildPages();
    void buildMenus();
    void connectHandlers();
    // Connects a signal to a handler that runs inside the default error report.
    template <typename Sender, typename Signal>
    void handle(Sender* sender, Signal signal, std::function<void()> handler);

    MainformServices services_;
    MainformState state_;
    TfrmAbout* about_ = nullptr;
    TfrmPrinting* printing_ = nullptr;
    std::unique_ptr<FontCatalogue> catalogue_;
    std::unique_ptr<DetailPane> detailPane_;
    bool formShowDone_ = false;
};

}  // namespace glyphora
