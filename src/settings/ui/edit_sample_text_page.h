#pragma once
// The Edit Sample Text page: the fields that hold the working copy of the sample texts.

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
    explicit EditSampleTextPage(QWidget* parent = nullptr);

    // txt8Pt to txt60pt and txtSample, top to bottom, in the order of the settings keys.
    std::array<QLineEdit*, kDefSampleIndex + 1> lineFields;
    QLineEdit* txtSample;
    QLineEdit* txtTitle;
    LimitedTextEdit* txtPara;
    QPlainTextEdit* Memo1;
    QPushButton* cmdSaveText;
};

// The page's fields and the heading font's face name as the settings file sees them.
class EditSampleTextFields : public SampleTextFields {
public:
    EditSampleTextFields(EditSampleTextPage& page, QString& headingFontName);
    QString fieldText(int index) const override;
    void setFieldText(int index, const QString& text) override;
    QString headingFontName() const override { return headingFontName_; }
    void setHeadingFontName(const QString& name) override { headingFontName_ = name; }

private:
    EditSampleTextPage& page_;
    QString& headingFontName_;
};

}  // namespace glyphora
