#pragma once
// Sample text fields for tests: the fourteen texts held in memory, starting with the default
// texts of the settings file.

#include <array>

#include "settings/sample_text_settings.h"

namespace glyphora::test {

class FixedSampleTextFields : public SampleTextFields {
  public:
    FixedSampleTextFields() {
        for (int i = 0; i < kSampleTextFieldCount; ++i) {
            texts_[i] = sampleTextKeys()[i].defaultText;
        }
    }
    QString fieldText(int index) const override { return texts_.at(index); }
    void setFieldText(int index, const QString& text) override { texts_.at(index) = text; }
    QString headingFontName() const override { return headingFontName_; }
    void setHeadingFontName(const QString& name) override { headingFontName_ = name; }

  private:
    std::array<QString, kSampleTextFieldCount> texts_;
    QString headingFontName_;
};

}  // namespace glyphora::test
