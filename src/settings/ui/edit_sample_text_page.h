#pragma once
// The Edit Sample Text page: the fields that hold the working copy of the sample texts once the
// page is made (see WorkingSampleTexts), and Save, which stores them in the settings file. Made
// on its tab's sheet when the page is first entered.

#include <QObject>
#include <QString>
#include <array>
#include <functional>

#include "settings/sample_text_settings.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace glyphora {

// A multi-line field that takes at most `maxLength` characters of typing; a longer text set
// by the program is shown whole.
class LimitedTextEdit;
class MessageBoxes;
class OwnScriptSamples;

class EditSampleTextPage {
  public:
    // Makes the page's controls on `sheet` and connects Save to its handler, which runs inside
    // the default error report of `messages`: Save stores `texts` (the fields, as the working
    // texts read them once they are moved into the page) in `settingsFile` and loads them back.
    // The check box chkOwnScriptSamples shows whether `ownScript` is on; changing it turns the
    // rule on or off at once, runs `ownScriptChanged` (the window shows the current font again)
    // and writes OwnScriptSamples to the settings file (a write that fails is said; the choice
    // holds for the run all the same).
    EditSampleTextPage(QWidget& sheet, QString settingsFile, SampleTextFields& texts,
                       MessageBoxes& messages, OwnScriptSamples* ownScript = nullptr,
                       std::function<void()> ownScriptChanged = {});

    // A field's text as the settings file sees it (`index` in the order of sampleTextKeys()):
    // the paragraph's line breaks are CR LF.
    QString fieldText(int index) const;
    void setFieldText(int index, const QString& text);
    // txtTitle: the page heading of the sample printouts.
    QString title() const;


  private:
    // The controls at their design places; the sheet takes the page's font.
    struct Controls {
        explicit Controls(QWidget& sheet);

        // txt8Pt to txt60pt and txtSample, top to bottom, in the order of the settings keys.
        std::array<QLineEdit*, kDefSampleIndex + 1> lineFields{};
        QLineEdit* txtTitle = nullptr;
        LimitedTextEdit* txtPara = nullptr;
        QPlainTextEdit* Memo1 = nullptr;
        QPushButton* cmdSaveText = nullptr;
        QCheckBox* chkOwnScriptSamples = nullptr;
    };

    void cmdSaveTextClick();
    void chkOwnScriptSamplesClick();

    Controls controls_;
    QString settingsFile_;
    SampleTextFields& texts_;
    OwnScriptSamples* ownScript_;
    std::function<void()> ownScriptChanged_;
    // Receives the controls' signals for as long as the page lives.
    QObject receiver_;
};

}  // namespace glyphora
