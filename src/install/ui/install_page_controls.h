#pragma once
// The controls of the Preview/Install page, laid out at their design places: the drive, folder
// and file choosers, the available and selected lists with the buttons between them, the
// sample pane, the Install and Print buttons and the loading bar. The page (install_page.h)
// makes them on its tab's sheet when it is first needed, and hands them to its handlers.

#include <QWidget>

class QCheckBox;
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

// Made on the page's sheet, which takes the page's font.
struct InstallPageControls {
    explicit InstallPageControls(QWidget& sheet);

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
    QCheckBox* chkPreviewCompare;  // Print makes the comparison sheet instead of sample pages
    QLabel* Label26;
    SpinEdit* spnPreviewPrintSize;

    QFrame* pnlLoading;
    QLabel* lblLoading;
    Gauge* gaugeLoading;
    QPushButton* cmdPreviewCancel;

    // The loading bar keeps to the bottom of the sheet, across its whole width: the page places
    // it again whenever the sheet is resized.
    void placeLoadingBar();

  private:
    void buildFolderArea(QWidget* sheet);
    void buildLists(QWidget* sheet);
    void buildSamplePane(QWidget* sheet);
    void buildCommandButtons(QWidget* sheet);
    void buildLoadingBar(QWidget* sheet);
};

}  // namespace glyphora
