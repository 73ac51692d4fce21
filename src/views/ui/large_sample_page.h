#pragma once
// The Large Sample page: the current font in an editable memo at 4 to 60 points, bold and
// italic as the page's boxes say. Made on its tab's sheet when the page is first entered.

#include <QObject>

#include "catalogue/catalogue_state.h"
#include "system/font_services.h"
#include "views/ui/view_pages.h"

namespace glyphora {

class MessageBoxes;

class LargeSamplePage {
  public:
    // Makes the page's controls on `sheet` and connects them to the page's handlers, which run
    // inside the default error report of `messages`.
    LargeSamplePage(QWidget& sheet, const CatalogueState& state, const FontServices& fonts,
                    MessageBoxes& messages);

    // Entry step: the heading and the memo take the current font at the box's size; the memo's
    // text and style stay.
    void showCurrentFont();
    // The memo's text.
    void setText(const QString& text);

  private:
    void spnLargeSampleChange();
    void chkLargeBoldClick();
    void chkLargeItalicClick();

    const CatalogueState& state_;
    const FontServices& fonts_;
    LargeSampleControls controls_;
    // Receives the controls' signals for as long as the page lives.
    QObject receiver_;
};

}  // namespace glyphora
