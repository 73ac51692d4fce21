#pragma once
// The Edit Sample Text page: the fields that hold the working copy of the sample texts.

#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace glyphora {

// A multi-line field that takes at most `maxLength` characters of typing; a longer text set
// by the program is shown whole.
class LimitedTextEdit;

class EditSampleTextPage : public QWidget {
    Q_OBJECT
public:
    explicit EditSampleTextPage(QWidget* parent = nullptr);

    // txt8Pt to txt60pt, txtSample and txtTitle, top to bottom.
    std::array<QLineEdit*, 14> lineFields;
    QLineEdit* txtSample;
    QLineEdit* txtTitle;
    LimitedTextEdit* txtPara;
    QPlainTextEdit* Memo1;
    QPushButton* cmdSaveText;
};

}  // namespace glyphora
