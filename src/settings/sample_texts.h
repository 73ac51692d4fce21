#pragma once
// The sample texts as the pages and the printouts read them: the fields of the Edit Sample Text
// page, the sample text among them, and the sample title.

#include <QString>

#include "settings/sample_text_settings.h"
#include "system/script_samples.h"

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

    // `text` as a sample surface shows it in the face `faceName`: a line of the face's own
    // script where it lacks the text's letters (OwnScriptSamples), the text as it is when no
    // rule is given.
    ShownSample shownIn(const QString& faceName, const QString& text) const {
        return ownScript_ != nullptr ? ownScript_->shownIn(faceName, text) : ShownSample{text, {}};
    }
    const OwnScriptSamples* ownScriptSamples() const { return ownScript_; }
    void useOwnScriptSamples(const OwnScriptSamples* ownScript) { ownScript_ = ownScript; }

  private:
    const OwnScriptSamples* ownScript_ = nullptr;
};

}  // namespace glyphora
