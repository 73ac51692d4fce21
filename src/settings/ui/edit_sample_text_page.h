#pragma once
// The Edit Sample Text page: the fields that hold the working copy of the sample texts once the
// page is made (see WorkingSampleTexts).

#include <QWidget>
#include <array>

#include "settings/sample_text_settings.h"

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
    // An empty sheet; its controls are made by makeControls.
    explicit EditSampleTextPage(QWidget* parent = nullptr);
    void makeControls();

    // A field's text as the settings file sees it (`index` in the order of sampleTextKeys()):
    // the paragraph's line breaks are CR LF.
    QString fieldText(int index) const;
    void setFieldText(int index, const QString& text);
    // What fieldText gives back for a text set with setFieldText: a line field keeps at most
    // kLineFieldMaxLength characters, the paragraph keeps its text as a text document does.
    static QString fieldKeeps(int index, const QString& text);
    static constexpr int kLineFieldMaxLength = 32767;

    // txt8Pt to txt60pt and txtSample, top to bottom, in the order of the settings keys.
    std::array<QLineEdit*, kDefSampleIndex + 1> lineFields{};
    QLineEdit* txtSample = nullptr;
    QLineEdit* txtTitle = nullptr;
    LimitedTextEdit* txtPara = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* cmdSaveText = nullptr;
};

}  // namespace glyphora
