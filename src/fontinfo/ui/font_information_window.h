#pragma once
// The Font Information window: every name, version, licence, embedding permission, language and
// feature of the faces of one font (a family of the Main page, or an entry of the
// Preview/Install lists with the other faces of its collection), one face at a time through
// the face chooser, as text that can be selected and copied; Copy All copies every face's text.
// The faces are read on a thread of their own, so a big collection never holds the window up.

#include <QDialog>
#include <QThread>
#include <cstdint>
#include <memory>
#include <vector>

#include "fontinfo/face_information_text.h"
#include "fontinfo/faces_to_show.h"
#include "system/face_information.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTextBrowser;

namespace glyphora {

// A face to show: the chooser's entry and where the face is.
class TfrmFontInformation : public QDialog {
    Q_OBJECT
public:
    // `blocksOf`, when given, gives each face's Unicode blocks; it runs on the reading thread.
    explicit TfrmFontInformation(const FaceInformationReader& reader, BlocksOf blocksOf = {},
                                 QWidget* parent = nullptr);
    ~TfrmFontInformation() override;

    // Shows the window for `faces` of the font `fontName`, the chooser on `current`, and starts
    // reading them; what an earlier call was still reading is dropped.
    void showFaces(const QString& fontName, std::vector<FaceToShow> faces, int current = 0);

    // Whether the faces are still being read.
    bool isReading() const { return reading_ != nullptr; }
    // The text that Copy All puts on the clipboard: every face read, one after the other.
    QString allText() const;
    // The text shown for the chosen face.
    QString shownText() const;

    QLabel* lblFace;
    QComboBox* cboFace;
    QTextBrowser* txtInformation;
    QPushButton* cmdCopyAll;
    QPushButton* cmdClose;

signals:
    // All faces of the latest showFaces have been read and the chosen one is shown.
    void facesRead();

private:
    struct ReadJob;

    void showChosenFace();
    void cmdCopyAllClick();
    // Stops the reading under way (between two faces) and waits for its thread.
    void stopReading();
    void finishReading();

    const FaceInformationReader& reader_;
    BlocksOf blocksOf_;
    QString fontName_;
    std::vector<FaceToShow> faces_;
    std::vector<FaceInformationResult> results_;  // one per face, once read
    std::vector<std::vector<BlockCount>> blocks_;  // the blocks of each face read
    std::shared_ptr<ReadJob> job_;
    std::unique_ptr<QThread> reading_;
};

}  // namespace glyphora
