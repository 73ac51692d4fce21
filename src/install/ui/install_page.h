#pragma once
// The controls of the Preview/Install page, laid out at their design places: the drive, folder
// and file choosers, the available and selected lists with the buttons between them, the
// sample pane, the Install and Print buttons and the loading bar. Handlers live in the page's
// own classes (folder browsing, preview loading, list moves, the sample pane).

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

    QLabel* Label21;
    QFrame* Bevel1;
    QLabel* Label24;
    DirectoryListBox* Dir1;
    DriveComboBox* Drive1;
    QLabel* lblFontFiles;
    FileListBox* File1;
    FilterComboBox* Filter1;
    QPushButton* cmdPreview;
    QFrame* Bevel4;

    QLabel* lblPAvailable;
    QLabel* lblPSelected;
    PreviewListBox* lstPreview2;
    QFrame* Panel7;
    PreviewListBox* lstPreview;
    QFrame* Panel8;
    PreviewListBox* lstSelected;
    QToolButton* cmdAdd;
    QToolButton* cmdAddAll;
    QToolButton* cmdRemove;
    QToolButton* cmdRemoveAll;

    QLabel* lblPreviewSample;
    QFrame* Panel9;
    QPlainTextEdit* memDispPreview;
    QLabel* Label22;
    SpinEdit* spnPreviewSize;

    QPushButton* cmdInstall;
    QPushButton* cmdPreviewPrint;
    QLabel* Label26;
    SpinEdit* spnPreviewPrintSize;

    QFrame* pnlLoading;
    QLabel* lblLoading;
    Gauge* gaugeLoading;
    QPushButton* cmdPreviewCancel;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void buildFolderArea();
    void buildLists();
    void buildSamplePane();
    void buildCommandButtons();
    void buildLoadingBar();
};

}  // namespace glyphora
