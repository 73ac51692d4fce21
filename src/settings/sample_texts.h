#pragma once
// The sample texts as the pages and the printouts read them: the fields of the Edit Sample Text
// page, the sample text among them, and the sample title.

#include <QString>

#include "settings/sample_text_settings.h"

namespace glyphora {

class SampleTexts {
  public:
    virtual ~SampleTexts() = default;
    // Field `index` in the order of sampleTextKeys().
    virtual QString fieldText(int index) const = 0;
    // txtTitle: the page heading of the sample printouts; empty until the user types one.
    virtual QString title() const = 0;
    // txtSample: the screen's sample and the Sample Text printout's.
    QString sample() const { return fieldText(kDefSampleIndex); }
};

}  // namespace glyphora
