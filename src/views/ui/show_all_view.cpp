/*
 * Draws the selected fonts on the paint box of a page it is given, and keeps that box's height and
 * the scroll range in step with the drawing. A paint draws the exposed band, stores the height and
 * starts the idle timer; resolveAhead then fills rowFonts_ for the rows a page step away. The
 * constructor connects only that timer, so the paint, change and key handlers run when called from
 * outside. takePageScrollStep has to run before the page keys and the idle work can use the step.
 */
#include "views/ui/show_all_view.h"

#include <QCheckBox>
#include <QListWidget>
#include <algorithm>

#include "controls/page_control.h"
#include "controls/paint_box.h"
#include "controls/scroll_box.h"
#include "controls/spin_edit.h"
#include "platform/painter_text_canvas.h"
#include "settings/sample_texts.h"
#include "views/ui/view_pages.h"

namespace glyphora {
namespace {

// The longest a slice of the work ahead spends resolving new faces; it ends with the face that
// was being loaded when the time ran out (one takes a millisecond or two with thousands of
// faces installed), so that key presses wait no longer than a few milliseconds.
constexpr int kResolveAheadSliceMs = 2;

}  // namespace

ShowAllView::ShowAllView(const CatalogueState& state, const QListWidget& fontList,
                         std::function<FontStyles()> sampleStyle, const SampleTexts& sampleTexts,
                         const QString& headingFontName, ShowAllPage& page,
                         const PageControl& pages, const FontServices& fonts)
    : state_(state),
      sampleStyle_(std::move(sampleStyle)),
      sampleTexts_(sampleTexts),
      headingFontName_(headingFontName),
      page_(page),
      pages_(pages),
      fonts_(fonts),
      shown_(state, fontList),
      rowFonts_(fonts) {
    resolveAheadTimer_.setSingleShot(true);
    resolveAheadTimer_.setInterval(0);
    QObject::connect(&resolveAheadTimer_, &QTimer::timeout, [this] { resolveAhead(); });
}

// The names, texts and style are gathered anew for each drawing, so a change in any of them shows
// at the next paint without a notice to this class. Only the names come from a cache, which shown_
// keeps current.
SelectedFontsPicture ShowAllView::currentPicture() {
    SelectedFontsPicture picture;
    picture.names = shown_.names();
    picture.headingFontName = headingFontName_;
    picture.sampleText = sampleTexts_.sample();
    const FontStyles style = sampleStyle_();
    picture.sampleBold = style.testFlag(fsBold);
    picture.sampleItalic = style.testFlag(fsItalic);
    picture.ppi = page_.pbxSelected->logicalDpiY();
    return picture;
}

int ShowAllView::DrawSelectedFonts(int size) {
    const SelectedFontsPicture picture = currentPicture();
    PaintBox& box = *page_.pbxSelected;
    // A canvas exists only during a paint request. Then just the band being painted is passed on,
    // with 1 added because QRect's bottom is inclusive: rows 0 to 49 become {0, 50}. Otherwise the
    // height is computed from the number of names and the steps for this resolution and size.
    if (QPainter* painter = box.Canvas()) {
        PainterTextCanvas canvas(*painter, rowFonts_);
        const QRect area = box.paintRect();
        return drawSelectedFonts(canvas, picture, size, {area.top(), area.bottom() + 1});
    }
    return selectedFontsHeight(static_cast<int>(picture.names.size()),
                               selectedFontsSteps(picture.ppi, size));
}

void ShowAllView::pbxSelectedPaint() {
    const std::optional<int> size = page_.spnSelected->valueInRange();
    if (!size) {
        return;
    }
    const int height = DrawSelectedFonts(*size);
    page_.pbxSelected->resize(page_.pbxSelected->width(), height);
    page_.ScrollBox1->setVertRange(scrollRangeAfterPaint(height));
    // Started after the drawing, so the rows in view get their fonts before the rows around them.
    resolveAheadTimer_.start();
}

void ShowAllView::resolveAhead() {
    const std::optional<int> size = page_.spnSelected->valueInRange();
    // The timer can fire after the user has gone to another page or while the size box holds no
    // usable value; the work then stops, and the next paint takes it up again.
    if (pages_.ActivePage() != &page_ || !size) {
        return;
    }
    const SelectedFontsPicture picture = currentPicture();
    const ScrollBox& box = *page_.ScrollBox1;
    const int top = box.VertPosition();
    const int seen = box.visibleHeight();
    ResolvingTextCanvas canvas(rowFonts_, *page_.pbxSelected,
                               QDeadlineTimer(kResolveAheadSliceMs, Qt::PreciseTimer));
    // What Page Down shows first, then what Page Up shows.
    for (const int bandTop : {top + pageScrollStep_, top - pageScrollStep_}) {
        // At top 600 with a step of 285 and 300 visible, the bands are 885 to 1185 and 315 to 615.
        // Near the top the upper band may end at or before 0 and is then left out.
        if (bandTop + seen > 0) {
            drawSelectedFonts(canvas, picture, *size, {std::max(0, bandTop), bandTop + seen});
        }
    }
    // An unfinished slice asks for another timeout, so waiting events get their turn first.
    if (!canvas.finished()) {
        resolveAheadTimer_.start();
    }
}

// The order matters: the repaint may set the range through the paint handler, and the measured
// height then sets it again by the rule for a size change.
void ShowAllView::spnSelectedChange() {
    page_.pbxSelected->repaint();
    const int height = DrawSelectedFonts(page_.spnSelected->Value());
    page_.pbxSelected->resize(page_.pbxSelected->width(), height);
    page_.ScrollBox1->setVertRange(scrollRangeAfterChange(height));
}

void ShowAllView::FormKeyDown(int key) {
    if (pages_.ActivePage() != &page_) {
        return;
    }
    ScrollBox& box = *page_.ScrollBox1;
    const int position = box.VertPosition();
    const int range = box.VertRange();
    switch (key) {
        case Qt::Key_PageUp:
            box.setVertPosition(std::max(0, position - pageScrollStep_));
            break;
        case Qt::Key_PageDown:
            // The target is held within 0 and the range, so a step near either end becomes a
            // shorter one, and End goes to the same limit.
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

void ShowAllView::scrollToTop() {
    page_.ScrollBox1->setVertPosition(0);
}

// The step is a stored number and does not follow the scroll box, so it has to be taken again if
// the box's height changes. A height of 400 gives 380.
void ShowAllView::takePageScrollStep() {
    pageScrollStep_ = (page_.ScrollBox1->height() * 95) / 100;
}

}  // namespace glyphora
