/*
 * Paints the selected fonts at the size in the spin box and fits the paint box and the scroll
 * range to the height the drawing returns. Paints, size changes and idle work take their data from
 * currentPicture, so they lay out the same rows. Each paint starts a zero-interval timer whose
 * slices load the fonts of neighbouring rows into rowFonts_, the store that painting also uses.
 * The page keys move the scroll box by pageScrollStep_.
 */
#include "views/ui/show_all_page.h"

#include <QCheckBox>
#include <QListWidget>
#include <algorithm>

#include "controls/error_report.h"
#include "controls/page_control.h"
#include "controls/paint_box.h"
#include "controls/scroll_box.h"
#include "controls/spin_edit.h"
#include "platform/painter_text_canvas.h"
#include "settings/sample_texts.h"

namespace glyphora {
namespace {

// The longest a slice of the work ahead spends resolving new faces; it ends with the face that
// was being loaded when the time ran out (one takes a millisecond or two with thousands of
// faces installed), so that key presses wait no longer than a few milliseconds.
constexpr int kResolveAheadSliceMs = 2;

}  // namespace

ShowAllPage::ShowAllPage(QWidget& sheet, const CatalogueState& state, const QListWidget& fontList,
                         std::function<FontStyles()> sampleStyle, const SampleTexts& sampleTexts,
                         const QString& headingFontName, const PageControl& pages,
                         const FontServices& fonts, MessageBoxes& messages)
    : state_(state),
      sampleStyle_(std::move(sampleStyle)),
      sampleTexts_(sampleTexts),
      headingFontName_(headingFontName),
      sheet_(sheet),
      pages_(pages),
      fonts_(fonts),
      shown_(state, fontList),
      rowFonts_(fonts),
      controls_(sheet) {
    // One timeout runs one slice. Starting the timer while it is pending only restarts it, so
    // several paints in a row do not queue up several slices.
    resolveAheadTimer_.setSingleShot(true);
    resolveAheadTimer_.setInterval(0);
    QObject::connect(&resolveAheadTimer_, &QTimer::timeout, [this] { resolveAhead(); });
    connectGuarded(messages, controls_.pbxSelected, &PaintBox::Paint, &receiver_,
                   [this] { pbxSelectedPaint(); });
    connectGuarded(messages, controls_.spnSelected, &SpinEdit::Change, &receiver_,
                   [this] { spnSelectedChange(); });
    // The scroll box's height is fixed by the design.
    takePageScrollStep();
    takeEntryFocus(sheet, *controls_.spnSelected);
}

SelectedFontsPicture ShowAllPage::currentPicture() {
    SelectedFontsPicture picture;
    picture.names = shown_.names();
    picture.headingFontName = headingFontName_;
    picture.sampleText = sampleTexts_.sample();
    picture.ownScript = sampleTexts_.ownScriptSamples();
    const FontStyles style = sampleStyle_();
    picture.sampleBold = style.testFlag(fsBold);
    picture.sampleItalic = style.testFlag(fsItalic);
    picture.ppi = controls_.pbxSelected->logicalDpiY();
    return picture;
}

int ShowAllPage::DrawSelectedFonts(int size) {
    const SelectedFontsPicture picture = currentPicture();
    PaintBox& box = *controls_.pbxSelected;
    if (QPainter* painter = box.Canvas()) {
        PainterTextCanvas canvas(*painter, rowFonts_);
        const QRect area = box.paintRect();
        // QRect's bottom is its last row, so 1 is added to get the end of the band: a paint area
        // with top 100 and height 50 has bottom 149 and gives {100, 150}.
        return drawSelectedFonts(canvas, picture, size, {area.top(), area.bottom() + 1});
    }
    return selectedFontsHeight(static_cast<int>(picture.names.size()),
                               selectedFontsSteps(picture.ppi, size));
}

void ShowAllPage::pbxSelectedPaint() {
    // Without a value in range, nothing is drawn and the height, the scroll range and the timer
    // stay as they are.
    const std::optional<int> size = controls_.spnSelected->valueInRange();
    if (!size) {
        return;
    }
    const int height = DrawSelectedFonts(*size);
    controls_.pbxSelected->resize(controls_.pbxSelected->width(), height);
    controls_.ScrollBox1->setVertRange(scrollRangeAfterPaint(height));
    resolveAheadTimer_.start();
}

// The page and the size are checked again on each slice, as either may have changed since the
// timer was started. Returning here ends the chain of slices until the next paint starts it.
void ShowAllPage::resolveAhead() {
    const std::optional<int> size = controls_.spnSelected->valueInRange();
    if (pages_.ActivePage() != &sheet_ || !size) {
        return;
    }
    const SelectedFontsPicture picture = currentPicture();
    const ScrollBox& box = *controls_.ScrollBox1;
    const int top = box.VertPosition();
    const int seen = box.visibleHeight();
    // This canvas shares rowFonts_ with the painting one, so running the same drawing code on it
    // gets the fonts ready that a later paint of those rows needs.
    ResolvingTextCanvas canvas(rowFonts_, *controls_.pbxSelected,
                               QDeadlineTimer(kResolveAheadSliceMs, Qt::PreciseTimer));
    // What Page Down shows first, then what Page Up shows.
    for (const int bandTop : {top + pageScrollStep_, top - pageScrollStep_}) {
        // A band wholly above the top is skipped and a partial one is cut at 0. With a step of 285
        // and 300 visible, top 0 gives the bands 285 to 585 and -285 to 15, the second cut to 0 to
        // 15.
        if (bandTop + seen > 0) {
            drawSelectedFonts(canvas, picture, *size, {std::max(0, bandTop), bandTop + seen});
        }
    }
    // Going on through the timer instead of a loop lets key presses and paints in between slices.
    // The next slice reads the scroll position and the size afresh.
    if (!canvas.finished()) {
        resolveAheadTimer_.start();
    }
}

// repaint runs the paint handler at once if the box is visible. The second DrawSelectedFonts call
// is outside a paint, so it only measures, and the range set last is the one from
// scrollRangeAfterChange.
void ShowAllPage::spnSelectedChange() {
    controls_.pbxSelected->repaint();
    const int height = DrawSelectedFonts(controls_.spnSelected->Value());
    controls_.pbxSelected->resize(controls_.pbxSelected->width(), height);
    controls_.ScrollBox1->setVertRange(scrollRangeAfterChange(height));
}

// Both directions are clamped. With a range of 1000 and a step of 285, Page Down from 900 stops at
// 1000 and Page Up from 100 stops at 0.
void ShowAllPage::FormKeyDown(int key) {
    if (pages_.ActivePage() != &sheet_) {
        return;
    }
    ScrollBox& box = *controls_.ScrollBox1;
    const int position = box.VertPosition();
    const int range = box.VertRange();
    switch (key) {
        case Qt::Key_PageUp:
            box.setVertPosition(std::max(0, position - pageScrollStep_));
            break;
        case Qt::Key_PageDown:
            box.setVertPosition(std::min(range, position + pageScrollStep_));
            break;
        case Qt::Key_Home:
            box.setVertPosition(0);
            break;
        case Qt::Key_End:
            box.setVertPosition(range);
            break;
        default:
            break;
    }
}

void ShowAllPage::scrollToTop() {
    controls_.ScrollBox1->setVertPosition(0);
}

// Integer arithmetic rounds down: a height of 300 gives 285, and 310 gives 294. The remainder
// keeps a strip of the old view in sight after a page step.
void ShowAllPage::takePageScrollStep() {
    pageScrollStep_ = (controls_.ScrollBox1->height() * 95) / 100;
}

}  // namespace glyphora
