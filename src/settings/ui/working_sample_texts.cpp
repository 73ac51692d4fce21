/*
 * Sends each access to the page once there is one, and to the kept texts before that.
 */
#include "settings/ui/working_sample_texts.h"

#include <QLineEdit>

#include "settings/ui/edit_sample_text_page.h"

namespace glyphora {

void WorkingSampleTexts::moveInto(EditSampleTextPage& page) {
    for (int i = 0; i < kSampleTextFieldCount; ++i) {
        // The page's controls have to exist by now, and the page has to outlive its use here, as
        // only a pointer is kept.
        page.setFieldText(i, kept_.at(i));
        kept_.at(i).clear();
    }
    page_ = &page;
}

QString WorkingSampleTexts::fieldText(int index) const {
    if (page_ != nullptr) {
        return page_->fieldText(index);
    }
    return EditSampleTextPage::fieldKeeps(index, kept_.at(index));
}

void WorkingSampleTexts::setFieldText(int index, const QString& text) {
    if (page_ != nullptr) {
        page_->setFieldText(index, text);
        return;
    }
    // Stored uncut; fieldText applies the field's limits on reading.
    kept_.at(index) = text;
}

QString WorkingSampleTexts::title() const {
    return page_ != nullptr ? page_->txtTitle->text() : QString();
}

}  // namespace glyphora
