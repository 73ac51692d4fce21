/*
 * Loads the fonts of the listed files into lstPreview2 while a loading bar shows, then copies them
 * to lstPreview as the available fonts. The load runs with a message pump, so Cancel can arrive in
 * the middle of it and is passed on through PreviewCancelRequested in the shared state. A
 * cancelled load is finished like a complete one: whatever lstPreview2 holds by then is listed.
 */
#include "install/ui/preview_loader.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "controls/control_hold.h"
#include "controls/file_controls.h"
#include "controls/gauge.h"
#include "controls/window_style.h"
#include "install/preview_load.h"
#include "install/ui/install_page_controls.h"
#include "install/ui/preview_list_box.h"
#include "install/ui/preview_page_updates.h"
#include "install/ui/preview_sample.h"

namespace glyphora {
namespace {

// Passes the load's percentages to the gauge, so that the load loop needs no knowledge of the
// page.
class GaugeDisplay : public PreviewLoadDisplay {
  public:
    explicit GaugeDisplay(Gauge& gauge) : gauge_(gauge) {}
    void showProgress(int percent) override { gauge_.setProgress(percent); }

  private:
    Gauge& gauge_;
};

}  // namespace

PreviewLoader::PreviewLoader(InstallState& state, InstallPageControls& controls, MessagePump& pump,
                             PreviewSample& sample, PageLeaving& leaving)
    : state_(state), controls_(controls), pump_(pump), sample_(sample), leaving_(leaving) {}

void PreviewLoader::cmdPreviewClick(bool showSample) {
    // Events are handled during a load, so a second call can come in before the first has
    // returned; it is ignored.
    if (loading_) {
        return;
    }
    // A cancel left from an earlier load would stop this one. It is cleared before the bar and its
    // Cancel button show, so no new click is lost.
    state_.PreviewCancelRequested = false;
    const QStringList files = controls_.File1->fileNames();
    controls_.lblLoading->setText(QStringLiteral("Loading %1 fonts").arg(files.size()));
    controls_.lblLoading->adjustSize();
    controls_.gaugeLoading->setProgress(0);
    controls_.pnlLoading->show();
    controls_.pnlLoading->raise();
    // Paints at once, as the load starts before control returns to the event loop.
    controls_.pnlLoading->repaint();
    // The slash is stored because the sample pane appends the bare file name: "/fonts" becomes
    // "/fonts/", which gives "/fonts/a.ttf".
    state_.PreviewFolder = controls_.Dir1->Directory() + QLatin1Char('/');
    loadEntries(files);
    controls_.pnlLoading->hide();
    listLoadedEntries(showSample);
    UpdatePreviewCounts(controls_);
}

void PreviewLoader::loadEntries(const QStringList& files) {
    loading_ = true;
    {
        // The inner block ends the hold, which gives the controls back their earlier states,
        // before any button is set anew. Set inside the block, the new states would be
        // overwritten.
        const ControlHold hold(
            {controls_.Drive1, controls_.Dir1, controls_.cmdPreview, controls_.cmdAdd,
             controls_.cmdAddAll, controls_.cmdRemove, controls_.cmdRemoveAll},
            &leaving_);
        GaugeDisplay display(*controls_.gaugeLoading);
        LoadPreviewEntries(state_.PreviewFolder, files, pump_, state_.PreviewCancelRequested,
                           display, controls_.lstPreview2->entries());
    }
    loading_ = false;
    // The load sets Preview Fonts, ">" and ">>" itself (below); "<" and "<<" follow the selected
    // list, which the load does not touch.
    const bool anySelected = controls_.lstSelected->entries().count() > 0;
    controls_.cmdRemove->setEnabled(anySelected);
    controls_.cmdRemoveAll->setEnabled(anySelected);
}

void PreviewLoader::listLoadedEntries(bool showSample) {
    PreviewList& available = controls_.lstPreview->entries();
    // A copy, not a move: lstPreview2 stays filled while the buttons move entries out of
    // lstPreview, and that tells ShowFontFiles the folder has been previewed.
    available.assign(controls_.lstPreview2->entries().entries());
    const bool found = available.count() > 0;
    setTextColour(controls_.memDispPreview, found ? Qt::black : Qt::white);
    if (found) {
        controls_.lstPreview->setFocus();
        available.select(0);
        if (showSample) {
            // Called directly because a selection made by the program raises no Click.
            sample_.lstPreviewClick();
        }
    }
    controls_.cmdAdd->setEnabled(found);
    controls_.cmdAddAll->setEnabled(found);
    // Stays usable when nothing was found; after a find, a second load would list the same fonts
    // twice.
    controls_.cmdPreview->setEnabled(!found);
}

void PreviewLoader::cmdPreviewCancelClick() {
    state_.PreviewCancelRequested = true;
}

}  // namespace glyphora
