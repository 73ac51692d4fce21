#pragma once
// The working copy of the sample texts: the fourteen fields of the settings file, the sample
// title, and the heading font's face name.
//
// The fields are those of the Edit Sample Text page, which is made when it is first entered.
// Until then the texts are kept here and read back as the page's fields would give them back;
// once the page is made, its fields are given the kept texts and hold them from then on, so
// that what the user types is what the rest of the program reads.

#include <QString>
#include <array>

#include "settings/sample_text_settings.h"
#include "settings/sample_texts.h"

namespace glyphora {

class EditSampleTextPage;

// The longest text a line field of the Edit Sample Text page keeps.
inline constexpr int kLineFieldMaxLength = 32767;

// What a field of the Edit Sample Text page gives back for a text it was given: a line field
// keeps at most kLineFieldMaxLength characters, the paragraph keeps its text as a text document
// does, its line breaks read back as CR LF.
QString fieldKeeps(int index, const QString& text);

// A paragraph's plain text with the CR LF line breaks of the settings file.
QString withCrLf(QString plainText);

class WorkingSampleTexts : public SampleTextFields, public SampleTexts {
  public:
    explicit WorkingSampleTexts(QString& headingFontName) : headingFontName_(headingFontName) {}

    // From now on the page's fields hold the texts; they are given those kept so far.
    void moveInto(EditSampleTextPage& page);

    QString fieldText(int index) const override;
    void setFieldText(int index, const QString& text) override;
    QString headingFontName() const override { return headingFontName_; }
    void setHeadingFontName(const QString& name) override { headingFontName_ = name; }

    QString title() const override;

  private:
    QString& headingFontName_;
    EditSampleTextPage* page_ = nullptr;
    std::array<QString, kSampleTextFieldCount> kept_;
};

}  // namespace glyphora
