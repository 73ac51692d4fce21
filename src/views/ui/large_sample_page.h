#pragma once
// The Large Sample page: the current font in an editable memo at 4 to 60 points, bold and
// italic as the page's boxes say. Made on its tab's sheet when the page is first entered.

#include <QObject>

#include <optional>
#include "catalogue/catalogue_state.h"

#include "system/font_services.h"
#include "system/script_samples.h"
#include "views/ui/view_pages.h"

namespace glyphora {

class MessageBoxes;

class LargeSamplePage {
  public:
    // Makes the page's controls on `sheet` and connects them to the page's handlers, which run
    // inside the default error report of `messages`.
    LargeSamplePage(QWidget& sheet, const CatalogueState& state, const FontServices& fonts,
                    MessageBoxes& messages, const OwnScriptSamples* ownScript = nullptr);

    // Entry step: the heading and the memo take the current font at the box's size; the memo's
    // text and style stay, but where the font lacks the text's letters the memo shows its own
    // script's line instead (marked after the heading), and the text again at the next font
    // that covers it unless the user changed the line.
    void showCurrentFont();
    // The memo's text.
    void setText(const QString& text);

  private:
    void spnLargeSampleChange();
    void chkLargeBoldClick();
    void chkLargeItalicClick();

    const CatalogueState& state_;
    const FontServices& fonts_;
    const OwnScriptSamples* ownScript_;
    LargeSampleControls controls_;
    // The memo's text as the user left it, and the own script's line shown in its place.
    QString userText_;
    std::optional<QString> ownLine_;
    // Receives the controls' signals for as long as the page lives.
    QObject receiver_;
};

}  // namespace glyphora
