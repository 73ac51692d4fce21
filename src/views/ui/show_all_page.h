#pragma once
// The Show All Selected page: every selected font that has a screen font, its name and the
// sample text in it, on a paint box in a scroll box that the page keys scroll.

#include <QTimer>
#include <functional>

#include "catalogue/catalogue_state.h"
#include "platform/painter_text_canvas.h"
#include "system/printer_canvas.h"
#include "system/font_services.h"
#include "views/selected_fonts_layout.h"
#include "views/ui/shown_fonts.h"
#include "views/ui/view_pages.h"

class QListWidget;

namespace glyphora {

class MessageBoxes;
class SampleTexts;
class PageControl;

class ShowAllPage {
  public:
    // Makes the page's controls on its tab's `sheet` of `pages` when the page is first entered,
    // and connects them to its handlers, which run inside the default error report of
    // `messages`. `fontList` is the main font list, `sampleStyle` gives the style the detail
    // pane's sample asks for, `sampleTexts` the sample text (txtSample), `headingFontName` the
    // face of the names.
    ShowAllPage(QWidget& sheet, const CatalogueState& state, const QListWidget& fontList,
                std::function<FontStyles()> sampleStyle, const SampleTexts& sampleTexts,
                const QString& headingFontName, const PageControl& pages, const FontServices& fonts,
                MessageBoxes& messages);

    // The main window's key handler: the page keys scroll the view while its page is active.
    void FormKeyDown(int key);
    // Entry step: the view shows its top.
    void scrollToTop();
    // Takes the distance of a page key's step from the scroll box's height: 95 per cent of it.
    // The page takes it when it is made.
    void takePageScrollStep();
    int pageScrollStep() const { return pageScrollStep_; }

    // What a drawing reads now.
    SelectedFontsPicture currentPicture();
    // The rows' fonts kept so far.
    const ResolvedFaceFonts& rowFonts() const { return rowFonts_; }

  private:
    // Draws the view at `size` points while the paint box is being painted, and returns the
    // height the drawing needs; outside a paint request it only measures.
    int DrawSelectedFonts(int size);
    void pbxSelectedPaint();
    void spnSelectedChange();
    // One slice of the idle work that resolves the fonts of the rows a page step below and
    // above the view; it asks for the next slice while some are left.
    void resolveAhead();

    const CatalogueState& state_;
    std::function<FontStyles()> sampleStyle_;
    const SampleTexts& sampleTexts_;
    const QString& headingFontName_;
    QWidget& sheet_;
    const PageControl& pages_;
    const FontServices& fonts_;
    int pageScrollStep_ = 0;
    ShownFonts shown_;
    // Each row's fonts, kept from paint to paint: a step of the scrolling resolves only the
    // faces it shows for the first time.
    ResolvedFaceFonts rowFonts_;
    // Runs resolveAhead once the window's events are done.
    QTimer resolveAheadTimer_;
    ShowAllControls controls_;
    // Receives the controls' signals for as long as the page lives.
    QObject receiver_;
};

}  // namespace glyphora
