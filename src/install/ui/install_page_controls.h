#pragma once
// The controls of the Preview/Install page, laid out at their design places: the drive, folder
// and file choosers, the available and selected lists with the buttons between them, the
// sample pane, the Install and Print buttons and the loading bar. Handlers live in the page's
// own classes (folder browsing, preview loading, list moves, the sample pane). The page is made
// as an empty sheet; its controls are made by makeControls, when the page is first needed.

#include <QWidget>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace glyphora {

class DirectoryListBox;
class DriveComboBox;
class FileListBox;
class FilterComboBox;
class Gauge;
class PreviewListBox;
class SpinEdit;

class InstallPage : public QWidget {
    Q_OBJECT
  public:
    explicit InstallPage(QWidget* parent = nullptr);

    // Makes the controls; until then every control below is null.
    void makeControls();

    QLabel* Label21 = nullptr;
    QFrame* Bevel1 = nullptr;
    QLabel* Label24 = nullptr;
    DirectoryListBox* Dir1 = nullptr;
    DriveComboBox* Drive1 = nullptr;
    QLabel* lblFontFiles = nullptr;
    FileListBox* File1 = nullptr;
    FilterComboBox* Filter1 = nullptr;
    QPushButton* cmdPreview = nullptr;
    QFrame* Bevel4 = nullptr;

    QLabel* lblPAvailable = nullptr;
    QLabel* lblPSelected = nullptr;
    PreviewListBox* lstPreview2 = nullptr;
    QFrame* Panel7 = nullptr;
    PreviewListBox* lstPreview = nullptr;
    QFrame* Panel8 = nullptr;
    PreviewListBox* lstSelected = nullptr;
    QToolButton* cmdAdd = nullptr;
    QToolButton* cmdAddAll = nullptr;
    QToolButton* cmdRemove = nullptr;
    QToolButton* cmdRemoveAll = nullptr;

    QLabel* lblPreviewSample = nullptr;
    QFrame* Panel9 = nullptr;
    QPlainTextEdit* memDispPreview = nullptr;
    QLabel* Label22 = nullptr;
    SpinEdit* spnPreviewSize = nullptr;

    QPushButton* cmdInstall = nullptr;
    QPushButton* cmdPreviewPrint = nullptr;
    QLabel* Label26 = nullptr;
    SpinEdit* spnPreviewPrintSize = nullptr;

    QFrame* pnlLoading = nullptr;
    QLabel* lblLoading = nullptr;
    Gauge* gaugeLoading = nullptr;
    QPushButton* cmdPreviewCancel = nullptr;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void buildFolderArea();
    void buildLists();
    void buildSamplePane();
    void buildCommandButtons();
    void buildLoadingBar();
    void placeLoadingBar();
};

}  // namespace glyphora
